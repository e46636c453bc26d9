// The frames the backend composes itself: played back on a small model of an
// ANSI terminal they show the screen model, and a key's frame carries
// nothing the next one does not need.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "present/cp437.h"
#include "screen/terminal_frames.h"

namespace {

// The strings of the terminals the program is most used on, as their
// descriptions give them.
FrameCodes AnsiCodes(bool colours256, const char* plain) {
    FrameCodes codes;
    // These are terminfo strings: %i makes the first two parameters count from one, so row 1,
    // column 6 as the program counts them become "2;7H" on the wire.
    codes.cursorAddress = "\033[%i%p1%d;%p2%dH";
    codes.columnAddress = "\033[%i%p1%dG";
    codes.rowAddress = "\033[%i%p1%dd";
    codes.right = "\033[%p1%dC";
    codes.left = "\033[%p1%dD";
    codes.rightOne = "\033[C";
    codes.leftOne = "\b";
    codes.carriageReturn = "\r";
    codes.plain = plain;
    codes.bold = "\033[1m";
    codes.blink = "\033[5m";
    codes.reverse = "\033[7m";
    if (colours256) {
        // Three ranges share one string: colour 3 gives "33", 11 takes the second branch and gives
        // "93" (11 - 8 = 3), and 16 or more gives "38;5;n". AnsiTerminal has no case for that last
        // form and reports it as a failure.
        codes.foreground = "\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
        codes.background = "\033[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
    } else {
        codes.foreground = "\033[3%p1%dm";
        codes.background = "\033[4%p1%dm";
    }
    return codes;
}

// One cell as a viewer would see it. A colour of -1 is the terminal's own default, which is also
// what a reset of the pen gives back. The defaulted comparison covers every field, so a stray
// blink or colour fails a cell as surely as a wrong glyph.
struct Shown {
    char32_t glyph = U'?';
    bool bold = false, blink = false, reverse = false;
    int foreground = -1, background = -1;
    bool operator==(const Shown&) const = default;
};

// Just enough of an ANSI terminal for what the frames use.
struct AnsiTerminal {
    Shown cells[ScreenCells];
    Shown pen;
    int row = 0, column = 0;
    // Set once a glyph has been printed in the last column: the cursor stays there, and only the
    // next glyph moves it to the row below.
    bool waitsToWrap = false;

    // Walks the bytes once; Control and Print take the index where their part starts and return
    // the index just after it. This one returns void because the ASSERT macros need that; the
    // other two return an index and so use only EXPECT_ and ADD_FAILURE.
    void Play(const std::string& bytes) {
        for (size_t i = 0; i < bytes.size();) {
            unsigned char byte = static_cast<unsigned char>(bytes[i]);
            if (byte == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
                i = Control(bytes, i + 2);
            } else if (byte == 0x1B) {
                ASSERT_LT(i + 2, bytes.size() + 1);
                EXPECT_TRUE(bytes[i + 1] == '(' && bytes[i + 2] == 'B') << "at " << i;
                i += 3;
            } else if (byte == '\r') {
                column = 0, waitsToWrap = false, ++i;
            } else if (byte == '\b') {
                EXPECT_FALSE(waitsToWrap) << "a move back from the margin, at " << i;
                column = std::max(column - 1, 0), waitsToWrap = false, ++i;
            } else if (byte == 0x0F) {
                ++i; // back to the normal character set
            } else {
                i = Print(bytes, i);
            }
        }
    }

    // Starts just after "ESC [" and reads the parameters up to the final byte. The list begins
    // with one zero, so "ESC [ m" without parameters is a reset like "ESC [ 0 m".
    size_t Control(const std::string& bytes, size_t i) {
        std::vector<int> numbers{0};
        bool any = false;
        for (; i < bytes.size() && (std::isdigit(bytes[i]) || bytes[i] == ';'); ++i) {
            if (bytes[i] == ';') {
                numbers.push_back(0);
            } else {
                numbers.back() = numbers.back() * 10 + (bytes[i] - '0');
                any = true;
            }
        }
        char final = bytes[i];
        int first = any ? numbers[0] : 0;
        // A missing or zero parameter counts as one for the moves: "ESC [ C" goes one column
        // right, and "ESC [ 2;7 H" gives row 1, column 6 counted from zero.
        int count = std::max(first, 1);
        switch (final) {
        case 'H':
            row = count - 1, column = std::max(numbers.size() > 1 ? numbers[1] : 1, 1) - 1;
            break;
        case 'G':
            column = count - 1;
            break;
        case 'd':
            row = count - 1;
            break;
        case 'C':
        case 'D':
            // Terminals differ on where the cursor is while it waits to wrap.
            EXPECT_FALSE(waitsToWrap) << "a move along the row from the margin";
            column = std::clamp(column + (final == 'C' ? count : -count), 0, ScreenColumns - 1);
            break;
        case 'm':
            for (int n : numbers) {
                Rendition(n);
            }
            // Returns before the wait to wrap is cleared: a change of rendition does not move the
            // cursor, so a glyph printed after it must still wrap.
            return i + 1;
        default:
            ADD_FAILURE() << "unexpected control " << final;
        }
        waitsToWrap = false;
        return i + 1;
    }

    // Changes the pen only; cells already printed keep their look. Whatever is not listed fails
    // the test, including the extended 38 and 48 forms and the bright backgrounds 100 to 107.
    void Rendition(int n) {
        if (n == 0) {
            pen = Shown{};
        } else if (n == 1) {
            pen.bold = true;
        } else if (n == 5) {
            pen.blink = true;
        } else if (n == 7) {
            pen.reverse = true;
        } else if (n >= 30 && n <= 37) {
            pen.foreground = n - 30;
        } else if (n >= 40 && n <= 47) {
            pen.background = n - 40;
        } else if (n >= 90 && n <= 97) {
            // Bright colours are numbered from 8, as the frame codes number them: 93 becomes 11.
            pen.foreground = n - 90 + 8;
        } else {
            ADD_FAILURE() << "unexpected rendition " << n;
        }
    }

    size_t Print(const std::string& bytes, size_t i) {
        unsigned char lead = static_cast<unsigned char>(bytes[i]);
        int size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the payload bits of a UTF-8 lead byte. For the double line E2 95 90 the size is 3
        // and the mask 0x3F >> 2 = 0x0F, leaving 2; the two continuation bytes then make it 0x95
        // and 0x2550.
        char32_t point = size == 1 ? lead : lead & (0x3F >> (size - 1));
        for (int k = 1; k < size; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        if (waitsToWrap) {
            // The wrap put off by the last column happens here. On the bottom row the model stays
            // on that row instead of scrolling.
            row = std::min(row + 1, ScreenRows - 1), column = 0, waitsToWrap = false;
        }
        Shown cell = pen;
        cell.glyph = point;
        cells[row * ScreenColumns + column] = cell;
        if (column == ScreenColumns - 1) {
            // The column is left at the last one, so the bottom right cell can be written without
            // the cursor leaving the screen.
            waitsToWrap = true;
        } else {
            ++column;
        }
        return i + size;
    }
};

// What a cell of the model must look like in the mode.
Shown Expected(const Cell& cell, ColourMode mode) {
    Shown shown;
    shown.glyph = Cp437ToUnicode[cell.ch];
    CellLook look = LookOf(cell.attr, mode);
    shown.bold = (look.attrs & A_BOLD) != 0;
    shown.blink = (look.attrs & A_BLINK) != 0;
    shown.reverse = (look.attrs & A_REVERSE) != 0;
    // In Mono both colours stay at -1, so a frame that sends any colour in that mode fails the
    // comparison.
    if (mode != ColourMode::Mono) {
        PairColours colours = ColoursOfPair(look.pair, mode);
        shown.foreground = colours.foreground;
        shown.background = colours.background;
    }
    return shown;
}

// Rectangles of random glyphs and attributes, some of them over what is
// there already with only the attribute or only the glyph changed.
void Scribble(TextScreenRecord& model, std::mt19937& random) {
    int row = static_cast<int>(random() % ScreenRows);
    int column = static_cast<int>(random() % ScreenColumns);
    int height = 1 + static_cast<int>(random() % 4);
    int width = 1 + static_cast<int>(random() % 30);
    uint8_t attr = static_cast<uint8_t>(random());
    uint8_t ch = static_cast<uint8_t>(random());
    // 0 changes both glyph and attribute, 1 only the glyph, 2 only the attribute.
    int kind = static_cast<int>(random() % 3);
    // The start is on the screen but the far edges may not be, so both loops are clipped to it.
    for (int r = row; r < std::min(row + height, ScreenRows); ++r) {
        for (int c = column; c < std::min(column + width, ScreenColumns); ++c) {
            Cell& cell = model.Cells[r * ScreenColumns + c];
            if (kind != 1) {
                cell.attr = attr;
            }
            if (kind != 2) {
                // The glyph differs from column to column, so a run drawn one cell off shows up.
                // The cast wraps past 255: 250 in column 10 gives 4.
                cell.ch = static_cast<uint8_t>(ch + c);
            }
        }
    }
}

// The terminal, the shown cells and the state live through all 300 frames of a case, so each frame
// builds on what the earlier ones left, and a mistake in the recorded state can surface in a later
// frame.
TEST(Frames, PlayedBackTheyShowTheModelInEveryMode) {
    struct Case {
        const char* name;
        ColourMode mode;
        FrameCodes codes;
    };
    const Case cases[] = {
        {"xterm-256color", ColourMode::Colour16, AnsiCodes(true, "\033(B\033[m")},
        {"xterm", ColourMode::Colour8, AnsiCodes(false, "\033(B\033[m")},
        {"screen", ColourMode::Colour8, AnsiCodes(false, "\033[m\017")},
        {"tmux-256color, no colour", ColourMode::Mono, AnsiCodes(true, "\033[m\017")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixed seed gives each case the same drawing on every run, so the frame number in a
        // failure message can be reproduced.
        std::mt19937 random(7);
        TextScreenRecord model;
        Cell shown[ScreenCells];
        bool rowShown[ScreenRows] = {};
        AnsiTerminal terminal;
        FrameState state;
        for (int frame = 0; frame < 300; ++frame) {
            for (int k = static_cast<int>(random() % 4); k >= 0; --k) {
                Scribble(model, random);
            }
            // True for frames 50, 147 and 244.
            if (frame % 97 == 50) {
                // A redraw of everything from an unknown state, as after a resize.
                std::fill(std::begin(rowShown), std::end(rowShown), false);
                state = FrameState{};
                // The pen is spoilt on purpose: a frame that trusted the old rendition instead of
                // resetting it would print bold, blinking, reversed cells.
                terminal.pen.bold = terminal.pen.blink = terminal.pen.reverse = true;
                terminal.pen.foreground = 3;
            }
            CursorPlace place;
            if (frame % 5 == 0) {
                place.row = static_cast<int>(random() % ScreenRows);
                place.column = static_cast<int>(random() % ScreenColumns);
            }
            std::string bytes;
            AppendFrame(bytes, c.codes, c.mode, shown, rowShown, model, place, state);
            terminal.Play(bytes);
            // From here on the terminal is taken to show the model, which the loop below checks
            // for all cells, not only the changed ones. The next frame is worked out against this
            // copy.
            std::memcpy(shown, model.Cells, sizeof shown);
            std::fill(std::begin(rowShown), std::end(rowShown), true);
            for (int cell = 0; cell < ScreenCells; ++cell) {
                ASSERT_EQ(terminal.cells[cell], Expected(model.Cells[cell], c.mode))
                    << "frame " << frame << ", row " << cell / ScreenColumns + 1 << ", column "
                    << cell % ScreenColumns + 1;
            }
            if (place.row >= 0) {
                ASSERT_EQ(terminal.row, place.row) << "frame " << frame;
                ASSERT_EQ(terminal.column, place.column) << "frame " << frame;
            }
            // A negative row means the state claims no cursor position. When it does claim one it
            // must be exact, since the next frame may move relative to it.
            if (state.row >= 0) {
                ASSERT_EQ(terminal.row, state.row) << "frame " << frame;
                ASSERT_EQ(terminal.column, state.column) << "frame " << frame;
                ASSERT_EQ(terminal.waitsToWrap, state.waitsToWrap) << "frame " << frame;
            }
        }
    }
}

// The bar's highlight moving one item to the right, as the first key after
// the full frame: the changed cells, one change of colour where the look
// changes, and nothing after the last cell.
TEST(Frames, AMoveWritesTheChangedCellsAndNothingAfterThem) {
    TextScreenRecord model;
    for (Cell& cell : model.Cells) {
        cell = Cell{' ', 0x1F};
    }
    auto write = [&model](int column, const char* text, uint8_t attr) {
        for (int i = 0; text[i] != '\0'; ++i) {
            // Writes on the second row, which is row 1 counted from zero.
            model.Cells[ScreenColumns + column + i] = Cell{static_cast<uint8_t>(text[i]), attr};
        }
    };
    write(6, " FILE ", 0x3F);
    write(12, " EVAL ", 0x1E);
    Cell shown[ScreenCells];
    bool rowShown[ScreenRows] = {};
    FrameState state;
    std::string first;
    const FrameCodes codes = AnsiCodes(true, "\033(B\033[m");
    // These bytes are not checked; the call is there to leave the state as a full frame does, with
    // the look 0x1F of the last cell in force.
    AppendFrame(first, codes, ColourMode::Colour16, shown, rowShown, model, {}, state);
    std::memcpy(shown, model.Cells, sizeof shown);
    std::fill(std::begin(rowShown), std::end(rowShown), true);

    write(6, " FILE ", 0x1E);
    write(12, " EVAL ", 0x3F);
    std::string move;
    AppendFrame(move, codes, ColourMode::Colour16, shown, rowShown, model, {}, state);
    // Blue is already the background after the full frame, so 0x1E needs only its foreground, 93.
    // 0x3F differs in both colours, and they share one sequence. The second item starts where the
    // first ends, so no cursor move comes between them.
    EXPECT_EQ(move, "\033[2;7H\033[93m FILE \033[97;46m EVAL ");
    EXPECT_EQ(state.look, 0x3F);
    std::memcpy(shown, model.Cells, sizeof shown);

    // The hidden cursor put back where a frame left it, waiting to wrap.
    std::string again;
    // Nothing in the model has changed, but a cursor can only wait to wrap after a glyph in the
    // last column, so the blank there is printed again. Going from 0x3F to that cell's 0x1F
    // changes only the background.
    AppendFrame(again, codes, ColourMode::Colour16, shown, rowShown, model, {24, 79, true}, state);
    EXPECT_EQ(again, "\033[25;80H\033[44m ");
    EXPECT_TRUE(state.waitsToWrap);
}

} // namespace
