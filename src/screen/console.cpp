/*
 * Writes text into the screen model at a cursor that wraps and scrolls inside a window. Position,
 * window and attribute live in the screen's ConsoleState, which the functions here share; the
 * window should be set before text is written to it.
 */
#include "screen/console.h"

#include "screen/backend.h"
#include "screen/screen.h"

namespace {
void ScrollWindowUp(Screen& screen) {
    const ConsoleState& console = screen.console;
    // Going from the top down, each row is read before it is overwritten; the other direction
    // would copy the bottom row everywhere.
    for (int row = console.windowTop; row < console.windowBottom; ++row) {
        for (int column = console.windowLeft; column <= console.windowRight; ++column) {
            CellAt(screen.model, row, column) = CellAt(screen.model, row + 1, column);
        }
    }
    FillArea(screen.model, console.windowBottom, console.windowLeft, 1,
             console.windowRight - console.windowLeft + 1, console.attr, ' ');
}
} // namespace

void SetConsoleWindow(Screen& screen, int top, int left, int bottom, int right) {
    ConsoleState& console = screen.console;
    console.windowTop = top;
    console.windowLeft = left;
    console.windowBottom = bottom;
    console.windowRight = right;
    console.cursorRow = top;
    console.cursorColumn = left;
}

void ConsoleWrite(Screen& screen, const std::string& text) {
    ConsoleState& console = screen.console;
    for (unsigned char ch : text) {
        // The wrap waits for the next character: 80 characters on an 80-column last line leave the
        // cursor at 81 and scroll nothing until another is written. Control characters are stored
        // as cells, not obeyed.
        if (console.cursorColumn > console.windowRight) {
            ConsoleNewLine(screen);
        }
        CellAt(screen.model, console.cursorRow, console.cursorColumn) =
            Cell{ch, static_cast<uint8_t>(console.attr & 0xFF)};
        ++console.cursorColumn;
    }
}

void ConsoleNewLine(Screen& screen) {
    ConsoleState& console = screen.console;
    console.cursorColumn = console.windowLeft;
    if (console.cursorRow < console.windowBottom) {
        ++console.cursorRow;
    } else {
        ScrollWindowUp(screen);
    }
}

void SetConsoleCursor(Screen& screen, int row, int column) {
    screen.console.cursorRow = row;
    screen.console.cursorColumn = column;
    // Writing text moves only the console's cursor; this call moves the model's as well.
    SetCursorPos(screen.model, row, column);
}

void ConsoleClearScreen(Screen& screen) {
    ClearTextScreen(screen.model, screen.console.attr);
    screen.console.cursorRow = screen.console.windowTop;
    screen.console.cursorColumn = screen.console.windowLeft;
}

void ConsoleBell() {
    BackendBell();
}
