#include "screen/keyboard.h"

#include "screen/backend.h"

namespace {
// The one place where what the keyboard reports becomes a key.
Key Decoded(const KeyEvent& event) {
    return event.extended ? ScanCodeKey(event.code) : CharacterKey(event.code);
}
} // namespace

Key ReadKey(const TextScreenRecord& model) {
    return Decoded(BackendWaitKey(model));
}

Key PollKey(const TextScreenRecord& model) {
    KeyEvent event;
    return BackendPollKey(model, event) ? Decoded(event) : Key::None;
}

void FlushKeys() {
    BackendFlushKeys();
}
