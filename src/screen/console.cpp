#include "screen/console.h"

#include "screen/backend.h"
#include "screen/text_screen.h"

uint16_t ConsoleAttr = 15;

namespace {
int windowTop = 1, windowLeft = 1, windowBottom = 25, windowRight = 80;
int cursorRow = 1, cursorColumn = 1;

void ScrollWindowUp() {
    for (int row = windowTop; row < windowBottom; ++row) {
        for (int column = windowLeft; column <= windowRight; ++column) {
            CellAt(row, column) = CellAt(row + 1, column);
        }
    }
    FillArea(windowBottom, windowLeft, 1, windowRight - windowLeft + 1, ConsoleAttr, ' ');
}
} // namespace

void SetConsoleWindow(int top, int left, int bottom, int right) {
    windowTop = top;
    windowLeft = left;
    windowBottom = bottom;
    windowRight = right;
    cursorRow = top;
    cursorColumn = left;
}

void ConsoleWrite(const std::string& text) {
    for (unsigned char ch : text) {
        if (cursorColumn > windowRight) {
            ConsoleNewLine();
        }
        CellAt(cursorRow, cursorColumn) = Cell{ch, static_cast<uint8_t>(ConsoleAttr & 0xFF)};
        ++cursorColumn;
    }
}

void ConsoleNewLine() {
    cursorColumn = windowLeft;
    if (cursorRow < windowBottom) {
        ++cursorRow;
    } else {
        ScrollWindowUp();
    }
}

void SetConsoleCursor(int row, int column) {
    cursorRow = row;
    cursorColumn = column;
    SetCursorPos(row, column);
}

void ConsoleClearScreen() {
    ClearTextScreen(ConsoleAttr);
    cursorRow = windowTop;
    cursorColumn = windowLeft;
}

void ConsoleBell() {
    BackendBell();
}
