// The platform seam: everything that touches the real terminal lives behind
// these functions. The ncursesw backend and the scripted test backend each
// provide all of them; the build links exactly one.
#pragma once

#include <cstdint>

#include "files/interrupted_call.h"

struct BackendDisplayInfo {
    bool hasColour = true;
};

// One key as the keyboard delivers it: a character code, or an extended key
// with its PC scan code (the keyboard decodes it into a Key).
struct KeyEvent {
    bool extended = false;
    uint8_t code = 0;
};

struct TextScreenRecord;

void BackendInit();
BackendDisplayInfo BackendDetectDisplay();

// Makes the terminal show the model (changed cells only).
void BackendPresent(const TextScreenRecord& model);

// Waits for the next key; the model is presented first.
KeyEvent BackendWaitKey(const TextScreenRecord& model);
// Returns true and the key when one is waiting; never waits. The model is
// presented again when the terminal changed size meanwhile.
bool BackendPollKey(const TextScreenRecord& model, KeyEvent& key);
void BackendFlushKeys();

// The bell (message boxes, quit question) and the short low tone of Beep.
void BackendBell();
void BackendTone();

// Leaves full-screen mode; the closing panel (the model) stays on the
// terminal's normal screen with the cursor at (row, column).
void BackendShutdown(const TextScreenRecord& model, int cursorRow, int cursorColumn);
