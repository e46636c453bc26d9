#include "screen/keyboard.h"

#include "screen/backend.h"

int KeyPollStride = 1;
int PollsUntilLook = 0;

namespace {
// The scan code of an extended key whose leading 0 has been delivered.
bool scanPending = false;
uint8_t pendingScan = 0;

uint8_t Deliver(const KeyEvent& key) {
    if (key.extended) {
        scanPending = true;
        pendingScan = key.code;
        return 0;
    }
    return key.code;
}
} // namespace

uint8_t ReadKey() {
    if (scanPending) {
        scanPending = false;
        return pendingScan;
    }
    return Deliver(BackendWaitKey());
}

uint8_t ReadKeyCode() {
    uint8_t key = ReadKey();
    return key == 0 ? ReadKey() : key;
}

uint8_t LookForWaitingKey() {
    if (scanPending) {
        scanPending = false;
        return pendingScan;
    }
    KeyEvent key;
    if (!BackendPollKey(key)) {
        PollsUntilLook = KeyPollStride - 1;
        return NoKey;
    }
    // More keys may be waiting behind this one, and an extended key's scan
    // code comes at the very next poll.
    return Deliver(key);
}

void FlushKeys() {
    scanPending = false;
    BackendFlushKeys();
}
