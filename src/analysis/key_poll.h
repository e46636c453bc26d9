// The keyboard routines shared by the reader, the counters and the dialogs.
#pragma once

#include <cstdint>

#include "screen/keyboard.h"

// Returns a waiting key's code without waiting, or NoKey (0xFF). An extended
// key arrives as two polls: 0, then its scan code.
inline uint8_t PollKey() {
    return TakeWaitingKey();
}
// When none of the next count polls would look at the keyboard, makes them
// (each would answer NoKey) and returns true; otherwise makes none.
inline bool PollsPassUnseen(int count) {
    if (PollsUntilLook >= count) {
        PollsUntilLook -= count;
        return true;
    }
    return false;
}

// Polls count times in a row, as count calls of PollKey would, and returns
// the last poll's answer (NoKey for none); stops at the first Esc (27),
// which it returns.
inline uint8_t PollKeyTimes(int count) {
    if (PollsPassUnseen(count)) {
        return NoKey;
    }
    constexpr uint8_t Esc = 27;
    uint8_t key = NoKey;
    for (int i = 0; i < count && key != Esc; ++i) {
        key = PollKey();
    }
    return key;
}
// Discards every waiting key; never waits.
void FlushKeys();
