// Process-wide plumbing of the ncursesw backend: the signals that end the
// program, the crash restore, and the exit hook.
#pragma once

#include <string>

// Saves the terminal modes the program started with and catches SIGTERM,
// SIGHUP and SIGINT; call before curses starts.
void InstallEndSignals(int terminalFd);
// Catches the crash signals; restoreBytes (the terminal's own strings that
// end full-screen mode) are written before the process dies. Call once
// curses has started.
void InstallCrashRestore(const std::string& restoreBytes);

// The signal that asked the program to end, or 0.
int PendingEndSignal();
// A descriptor that becomes readable when an end signal arrives, so that a
// wait for keys wakes up; DrainSignalWakeups empties it.
int SignalWakeFd();
void DrainSignalWakeups();

// Ends the process with the usual status of the signal. After SIGHUP the
// terminal is gone and nothing is written to it; for the others the screen
// is put back first.
[[noreturn]] void EndBySignal(int signal);
