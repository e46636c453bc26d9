// The keyboard: keys read as the user types them, and polled without waiting
// while work goes on.
#pragma once

#include "screen/keys.h"

struct TextScreenRecord;

// Waits for the next key, with the model shown.
Key ReadKey(const TextScreenRecord& model);
// Takes a waiting key without waiting; Key::None when none is waiting.
Key PollKey(const TextScreenRecord& model);
// Discards every waiting key; never waits.
void FlushKeys();
