// The keyboard routines shared by the reader, the counters and the dialogs.
#pragma once

#include <cstdint>

#include "screen/keyboard.h"

// Returns a waiting key's code without waiting, or NoKey (0xFF). An extended
// key arrives as two polls: 0, then its scan code.
uint8_t PollKey();
// Discards every waiting key; never waits.
void FlushKeys();
