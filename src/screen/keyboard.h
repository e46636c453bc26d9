// The keyboard, read through the platform's read-key operation: a plain key
// gives its character code, an extended key gives 0 and then, on the next
// read, its scan code; and polled without waiting while work goes on.
#pragma once

#include <cstdint>

constexpr uint8_t NoKey = 0xFF;

uint8_t ReadKey();
// Reads one KeyCode: a plain key's code, or an extended key's scan code.
uint8_t ReadKeyCode();

// The reader and the counters poll before every character, word and
// comparison. A platform on which no key can arrive, or on which a look at
// the keyboard costs far more than the work between two polls, lets this
// many polls pass per look; 1, every poll looks, unless it says otherwise.
extern int KeyPollStride;
// Polls still to pass before the next look.
extern int PollsUntilLook;

// Looks at the keyboard: a waiting key byte, or NoKey.
uint8_t LookForWaitingKey();

// Takes a waiting key byte without waiting; NoKey when none is waiting. An
// extended key arrives as two polls: 0, then its scan code.
inline uint8_t PollKey() {
    if (PollsUntilLook > 0) {
        --PollsUntilLook;
        return NoKey;
    }
    return LookForWaitingKey();
}
// Discards every waiting key; never waits.
void FlushKeys();
