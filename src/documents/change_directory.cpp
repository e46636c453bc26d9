#include "documents/change_directory.h"

#include "screen/frames.h"

// Not built yet: the command only sounds the tone.
void ChangeDirectory() {
    Beep();
}
