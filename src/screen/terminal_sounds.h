// The bell and the short low tone of the ncursesw backend, given so that no
// key ever waits behind them: sounds asked for while keys are still waiting
// become one sound once they are all taken, and a visual bell is put on and
// taken off again later instead of the program sleeping in between.
#pragma once

#include <string>

// Call once curses has started; fd is the terminal's input.
void SetUpSounds(int fd);

void RequestBell();
void RequestTone();
// Gives what was asked for since the last call, at most one bell and one
// tone; call when the program is about to wait with no key waiting.
void GiveRequestedSounds();

// Milliseconds until a visual bell on the screen is to be taken off, -1 when
// none is on.
int MillisecondsUntilFlashEnds();
// Takes a visual bell off once its time has come, or at once with `now`.
void EndFlashIfDue(bool now = false);
// What takes a visual bell off, for a restore that cannot ask.
std::string FlashEndBytes();
