#include "documents/view_file.h"

#include "screen/frames.h"

// Not built yet: the command only sounds the tone.
void ViewFile() {
    Beep();
}
