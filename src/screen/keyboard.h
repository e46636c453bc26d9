// The keyboard: keys read as the user types them, and polled without waiting
// while work goes on.
#pragma once

#include "screen/keys.h"

// Waits for the next key.
Key ReadKey();
// Takes a waiting key without waiting; Key::None when none is waiting.
Key PollKey();
// Discards every waiting key; never waits.
void FlushKeys();
