// The picture left on the terminal's normal screen when the program ends.
#include "engine/utf8.h"
#include "present/cp437.h"
#include "screen/terminal_backend.h"
#include "screen/text_screen.h"

namespace {

// tigetstr answers null for a capability the terminal lacks and (char*)-1 for a name that is no
// string capability; neither may be read as text.
bool Present(const char* capability) {
    return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// Padding ("$<5>") is for the terminal's timing, not for its input.
std::string WithoutPadding(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = p + 2;
            while (*end != '\0' && *end != '>') {
                ++end;
            }
            // Only a closed marker is dropped, and the loop's own step then passes the '>'. A "$<"
            // with no end stays in the text as it is.
            if (*end == '>') {
                p = end;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

std::string WithParameters(const char* name, int first, int second = 0) {
    char* capability = tigetstr(name);
    if (!Present(capability)) {
        return {};
    }
    // tiparm fills in the numbers and counts from 1 where the capability asks for it: "cup" with 0
    // and 0 gives ESC [ 1 ; 1 H on an ANSI terminal. A capability with one parameter ignores the
    // second.
    char* text = tiparm(capability, first, second);
    return text == nullptr ? std::string() : WithoutPadding(text);
}

std::string RenditionOf(uint8_t attr, ColourMode mode) {
    CellLook look = LookOf(attr, mode);
    // Starting from sgr0 makes the result independent of what was drawn before. The colours have
    // to come after it, because it resets them too.
    std::string out = TerminalString("sgr0");
    if (look.attrs & A_BOLD) {
        out += TerminalString("bold");
    }
    if (look.attrs & A_REVERSE) {
        out += TerminalString("rev");
    }
    if (look.attrs & A_BLINK) {
        out += TerminalString("blink");
    }
    if (mode != ColourMode::Mono) {
        PairColours colours = ColoursOfPair(look.pair, mode);
        out += WithParameters("setaf", colours.foreground);
        out += WithParameters("setab", colours.background);
    }
    return out;
}

// A blank on black is left to the terminal's own background.
bool IsPlainBlank(const Cell& cell) {
    // The foreground of a blank cannot be seen, so only the high four bits count: a space in 0x0F
    // is plain, one in 0x17 is not.
    return (cell.ch == ' ' || cell.ch == 0) && (cell.attr & 0xF0) == 0;
}

// Curses names a line piece by its VT100 character; the terminal's acsc
// string says which of its own characters draws it. -1 when it has none.
int AlternateCharacter(char piece, const std::string& pairs) {
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == piece) {
            // Read as unsigned, so that a character such as 0xC4 comes back as 196 and cannot be
            // mistaken for the -1 of a missing piece.
            return static_cast<unsigned char>(pairs[i + 1]);
        }
    }
    return -1;
}

struct AlternateSet {
    std::string enter = TerminalString("smacs");
    std::string leave = TerminalString("rmacs");
    std::string pairs = TerminalString("acsc");
};

std::string GlyphText(uint8_t code, bool utf8, const AlternateSet& alternate) {
    if (utf8) {
        return EncodeUtf8(Cp437ToUnicode[code]);
    }
    chtype glyph = NarrowGlyph(code);
    if (!(glyph & A_ALTCHARSET)) {
        return std::string(1, static_cast<char>(glyph & A_CHARTEXT));
    }
    int piece = AlternateCharacter(static_cast<char>(glyph & A_CHARTEXT), alternate.pairs);
    if (piece < 0 || alternate.enter.empty()) {
        return std::string(1, AsciiLookAlike(code));
    }
    // Each piece switches the alternate set on and off for itself, so the text after it is read in
    // the normal set again.
    return alternate.enter + static_cast<char>(piece) + alternate.leave;
}

std::string RowPicture(const TextScreenRecord& model, int row, ColourMode mode, bool utf8) {
    const AlternateSet alternate;
    const std::string plain = TerminalString("sgr0");
    int last = ScreenColumns;
    // Trailing blanks are not sent, as the screen has just been cleared. A row of nothing but
    // blanks gives an empty string, which ClosingPicture skips when it can place the cursor.
    while (last > 0 && IsPlainBlank(CellAt(model, row, last))) {
        --last;
    }
    std::string out;
    // The attribute byte in force, or -1 for the terminal's own look, a value no attribute byte
    // can have.
    int current = -1;
    for (int column = 1; column <= last; ++column) {
        const Cell& cell = CellAt(model, row, column);
        if (IsPlainBlank(cell)) {
            if (current != -1) {
                out += plain;
                current = -1;
            }
            out += ' ';
            continue;
        }
        if (cell.attr != current) {
            out += RenditionOf(cell.attr, mode);
            current = cell.attr;
        }
        out += GlyphText(cell.ch, utf8, alternate);
    }
    if (current != -1) {
        out += plain;
    }
    return out;
}

} // namespace

std::string TerminalString(const char* name) {
    const char* capability = tigetstr(name);
    return Present(capability) ? WithoutPadding(capability) : std::string();
}

std::string ClosingPicture(const TextScreenRecord& model, ColourMode mode, bool utf8, int cursorRow,
                           int cursorColumn) {
    // sgr0 goes first because many terminals clear to the background colour in force.
    std::string out = TerminalString("sgr0") + TerminalString("clear");
    // A terminal that cannot place its cursor gets the rows line by line.
    bool canPlace = !TerminalString("cup").empty();
    for (int row = 1; row < cursorRow && row <= ScreenRows; ++row) {
        std::string text = RowPicture(model, row, mode, utf8);
        if (!canPlace) {
            out += text + "\r\n";
        } else if (!text.empty()) {
            out += WithParameters("cup", row - 1, 0) + text;
        }
    }
    if (canPlace) {
        // The model counts rows and columns from 1 and "cup" from 0, so row 25, column 1 is sent
        // as 24 and 0.
        out += WithParameters("cup", cursorRow - 1, cursorColumn - 1);
    }
    out += TerminalString("cnorm");
    return out;
}
