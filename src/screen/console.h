// Console-style output: text written at a console cursor inside an output
// window, in the console's attribute. It writes into the screen model, never
// straight to the terminal.
#pragma once

#include <cstdint>
#include <string>

// The console's attribute, its output window (rows and columns 1-based,
// inclusive) and its cursor.
struct ConsoleState {
    uint16_t attr = 15;
    int windowTop = 1, windowLeft = 1, windowBottom = 25, windowRight = 80;
    int cursorRow = 1, cursorColumn = 1;
};

struct Screen;

// The cursor moves to the window's top-left.
void SetConsoleWindow(Screen& screen, int top, int left, int bottom, int right);
void ConsoleWrite(Screen& screen, const std::string& text);
// Moves the console cursor to the first column of the window's next line,
// scrolling the window up when it is on the last line.
void ConsoleNewLine(Screen& screen);
void SetConsoleCursor(Screen& screen, int row, int column);
void ConsoleClearScreen(Screen& screen);
void ConsoleBell();
