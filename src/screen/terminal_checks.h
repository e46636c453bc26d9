// What the program makes sure of before it touches the terminal.
#pragma once

// Ends the program with a one-line message on standard error and status 1,
// before anything is sent to the terminal or its modes are changed, when
// standard input or standard output is not a terminal, or the terminal's
// type is unknown or cannot place the cursor (a dumb or hard-copy terminal).
void RefuseUnusableTerminal();
