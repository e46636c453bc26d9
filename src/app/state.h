// Program-wide state: the commands' session and the menu bar's.
#pragma once

#include <cstdint>
#include <string>

#include "files/session.h"
#include "screen/text_screen.h"

struct ProgramStateRecord : Session {
    uint8_t MenuBarPos = 0;
    bool QuitRequested = false;
    bool PullDownOpen = false;
    uint16_t SavedTextAttr = 15;
    ScreenBuffer MessageSaveBuffer;
    ScreenBuffer ScreenSaveBuffer;
};

extern ProgramStateRecord ProgramState;

// Resets every field of ProgramState to its start-up value (used by start-up
// and by tests that run the program more than once).
void ResetProgramState();
