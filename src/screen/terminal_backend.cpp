// Placeholder until the ncursesw backend lands.
#include <cstdlib>

#include "screen/backend.h"

void BackendInit() {}
BackendDisplayInfo BackendDetectDisplay() {
    return {};
}
void BackendPresent() {}
KeyEvent BackendWaitKey() {
    std::exit(1);
}
bool BackendPollKey(KeyEvent&) {
    return false;
}
void BackendFlushKeys() {}
void BackendBell() {}
void BackendTone() {}
void BackendShutdown(int, int) {}
