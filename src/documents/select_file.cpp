#include "documents/select_file.h"

#include "screen/frames.h"

// Not built yet: the command only sounds the tone.
void SelectFile() {
    Beep();
}
