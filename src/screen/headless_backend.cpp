// The platform for programs that run without a screen: nothing is shown, no
// key is ever typed, and every wait is answered at once with Esc so that a
// dialog reached by mistake closes instead of hanging a script.
#include "screen/backend.h"

void BackendInit() {}

BackendDisplayInfo BackendDetectDisplay() {
    return BackendDisplayInfo{false};
}

void BackendPresent() {}

KeyEvent BackendWaitKey() {
    return KeyEvent{false, 27};
}

bool BackendPollKey(KeyEvent&) {
    return false;
}

void BackendFlushKeys() {}
void BackendAfterInterruptedCall() {}
void BackendBell() {}
void BackendTone() {}
void BackendShutdown(int, int) {}
