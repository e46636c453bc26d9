// Console-style output: text written at a console cursor inside an output
// window, in ConsoleAttr. It writes into the screen model, never straight to
// the terminal.
#pragma once

#include <cstdint>
#include <string>

extern uint16_t ConsoleAttr;

// Rows and columns 1-based, inclusive; the cursor moves to the window's top-left.
void SetConsoleWindow(int top, int left, int bottom, int right);
void ConsoleWrite(const std::string& text);
// Moves the console cursor to the first column of the window's next line,
// scrolling the window up when it is on the last line.
void ConsoleNewLine();
void SetConsoleCursor(int row, int column);
void ConsoleClearScreen();
void ConsoleBell();
