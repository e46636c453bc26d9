#pragma once

// Asks "Do you want to quit Lexoma?"; sets QuitRequested on a yes.
void ConfirmQuit();
// The closing panel left on the screen when the program ends.
void ShowClosingScreen();

extern const char* const ClosingLines[6];
