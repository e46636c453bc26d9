// Process-wide plumbing of the ncursesw backend: the signals that end the
// program, the crash restore, and the exit hook.
#pragma once

#include <string>

// Saves the modes of the terminal the program draws on, opens a second way
// to it that never blocks, and catches every signal whose default action
// ends the process without a core dump; call before curses starts. A signal
// that was ignored when the program started stays ignored.
void InstallEndSignals(int terminalFd);
// Catches the signals whose default action dumps core (crashes among them);
// restoreBytes (the terminal's own strings that end full-screen mode) are
// written before the process dies. Call once curses has started.
void InstallCrashRestore(const std::string& restoreBytes);

// The signal that asked the program to end, or 0.
int PendingEndSignal();
// A descriptor that becomes readable when an end signal arrives, so that a
// wait for keys wakes up; DrainSignalWakeups empties it.
int SignalWakeFd();
void DrainSignalWakeups();

// Ends the process with the usual status of the signal, after putting the
// terminal back: its modes, its normal screen and a visible cursor. The
// screen is put back with writes that fail at once when the terminal has
// gone away or does not take them, so that nothing can hold up the end.
[[noreturn]] void EndBySignal(int signal);
