// The bytes that bring a terminal from what it shows to the screen model,
// composed by the backend itself where the terminal allows: curses ends
// every update with an attribute reset and a move to its cursor, which the
// next frame does not need and which made one key cost more than its cells.
#pragma once

#include <string>

#include "screen/terminal_backend.h"
#include "screen/text_screen.h"

// The terminal's strings a frame is drawn with, without their padding.
// The moves and colours are terminfo strings with parameters.
struct FrameCodes {
    std::string cursorAddress; // cup: row, column
    std::string columnAddress; // hpa
    std::string rowAddress;    // vpa
    std::string right;         // cuf: columns
    std::string left;          // cub: columns
    std::string rightOne;      // cuf1
    std::string leftOne;       // cub1
    std::string carriageReturn;
    std::string plain; // sgr0
    std::string bold;
    std::string blink;
    std::string reverse;
    std::string foreground; // setaf
    std::string background; // setab
};

// The set-up terminal's strings.
FrameCodes FrameCodesOfTerminal();

// Whether the backend can draw frames itself on the set-up terminal: UTF-8
// glyphs, a cursor address, the colours the mode needs, moves safe with
// attributes on, and nothing that ties attributes to the cells (magic
// cookies, colours that exclude attributes). Otherwise curses draws.
bool CanDrawOwnFrames(const FrameCodes& codes, ColourMode mode, bool utf8);

// What the terminal is known to be in between frames.
struct FrameState {
    int row = -1;    // 0-based cursor row, -1 when not known
    int column = -1; // 0-based cursor column, -1 when not known
    // After the last column the cursor stays on it, waiting to wrap: only a
    // cursor address is sure to move it from there.
    bool waitsToWrap = false;
    int look = -1; // the PC attribute byte whose rendition is on, -1 when not known
};

// Where the cursor goes at the end of a frame: 0-based, row -1 to leave it
// where the last cell left it. waitsToWrap: as after writing the cell at the
// place, which must be in the last column.
struct CursorPlace {
    int row = -1;
    int column = -1;
    bool waitsToWrap = false;
};

// Appends the bytes that turn the terminal's cells into the model's.
// `shown` holds what was sent before, trusted only for the rows whose
// `rowShown` is true. Only cells that differ are written (short stretches of
// equal cells between them when that is shorter than a move); then the cursor
// goes to its place. The state is what the terminal is in before and after.
void AppendFrame(std::string& out, const FrameCodes& codes, ColourMode mode, const Cell* shown,
                 const bool* rowShown, const TextScreenRecord& model, CursorPlace place,
                 FrameState& state);
