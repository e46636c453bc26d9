#include "screen/keyboard.h"

#include "screen/backend.h"

int KeyPollStride = 1;
int PollsUntilLook = 0;

namespace {
// The one place where what the keyboard reports becomes a key.
Key Decoded(const KeyEvent& event) {
    return event.extended ? ScanCodeKey(event.code) : CharacterKey(event.code);
}
} // namespace

Key ReadKey() {
    return Decoded(BackendWaitKey());
}

Key LookForWaitingKey() {
    KeyEvent event;
    if (!BackendPollKey(event)) {
        PollsUntilLook = KeyPollStride - 1;
        return Key::None;
    }
    return Decoded(event);
}

void FlushKeys() {
    BackendFlushKeys();
}
