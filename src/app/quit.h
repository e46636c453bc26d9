#pragma once

#include "app/app.h"

// Asks "Do you want to quit Lexoma?"; asks the bar to end the program on a yes.
void ConfirmQuit(Screen& screen, MenuBarState& bar);
// The closing panel left on the screen when the program ends.
void ShowClosingScreen(Screen& screen);

extern const char* const ClosingLines[6];
