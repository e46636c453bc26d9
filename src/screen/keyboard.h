// The keyboard: keys read as the user types them, and polled without waiting
// while work goes on.
#pragma once

#include "screen/keys.h"

// Waits for the next key.
Key ReadKey();

// The work that polls (the sample reader, the viewer) polls often. A
// platform on which no key can arrive, or on which a look at the keyboard
// costs far more than the work between two polls, lets this many polls pass
// per look; 1, every poll looks, unless it says otherwise.
extern int KeyPollStride;
// Polls still to pass before the next look.
extern int PollsUntilLook;

// Looks at the keyboard: a waiting key, or Key::None.
Key LookForWaitingKey();

// Takes a waiting key without waiting; Key::None when none is waiting.
inline Key PollKey() {
    if (PollsUntilLook > 0) {
        --PollsUntilLook;
        return Key::None;
    }
    return LookForWaitingKey();
}
// Discards every waiting key; never waits.
void FlushKeys();
