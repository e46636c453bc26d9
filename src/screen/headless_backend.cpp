// The platform for programs that run without a screen: nothing is shown, no
// key is ever typed, and every wait is answered at once with Esc so that a
// dialog reached by mistake closes instead of hanging a script.
#include "screen/backend.h"

void BackendInit() {}

BackendDisplayInfo BackendDetectDisplay() {
    return BackendDisplayInfo{false};
}

void BackendPresent(const TextScreenRecord&) {}

KeyEvent BackendWaitKey(const TextScreenRecord&) {
    return KeyEvent{false, 27};
}

bool BackendPollKey(const TextScreenRecord&, KeyEvent&) {
    return false;
}

void BackendFlushKeys() {}
void BackendAfterInterruptedCall() {}
void BackendBell() {}
void BackendTone() {}
void BackendShutdown(const TextScreenRecord&, int, int) {}
