// Pieces of the ncursesw backend that do not need a running terminal: the
// colour mapping, the glyph tables and the key decoder. The backend proper
// lives in terminal_backend.cpp; the tests drive these directly.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "screen/backend.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

// How the PC attribute byte reaches the terminal.
enum class ColourMode {
    Colour16, // 16 foreground colours: bright colours are colours 8 to 15
    Colour8,  // 8 colours: bright foregrounds are drawn bold
    Mono,     // no colours: reverse, bold and blink only
};

// noColour is true when NO_COLOR is set to a non-empty value.
ColourMode ChooseColourMode(bool noColour, bool hasColours, int colours, int colourPairs);

// The curses colour number of a PC colour (0 to 7): the PC puts blue in bit 0
// and red in bit 2, curses the other way round.
short CursesColourOf(int pcColour);

// The colour pair and curses attributes that draw a PC attribute byte.
struct CellLook {
    short pair = 0;
    attr_t attrs = A_NORMAL;
};
CellLook LookOf(uint8_t attr, ColourMode mode);

// The foreground and background colours a pair of the mode is set up with.
struct PairColours {
    short foreground = COLOR_WHITE;
    short background = COLOR_BLACK;
};
PairColours ColoursOfPair(short pair, ColourMode mode);
// The highest pair number the mode uses (pair 0 is the terminal's default).
short LastPairOf(ColourMode mode);

// The narrow-terminal glyph of a code page 437 code: a line-drawing piece from
// the terminal's alternate set, or a plain ASCII look-alike. Valid only once a
// terminal is set up (the line pieces are read from it).
// Curses turns a piece the terminal lacks into ASCII when it draws it.
chtype NarrowGlyph(uint8_t code);
// The plain ASCII character that stands in for a code page 437 code.
char AsciiLookAlike(uint8_t code);

// Whether the decoder asks for input that may or may not come (what follows
// ESC: Esc alone is a key), or for input that must come to complete what it
// has (the rest of a sequence or of a character), which is worth a short wait.
enum class Follow { IfWaiting, Expected };

// The key decoder. `first` is what wgetch returned (a byte or a KEY_ code);
// `next` returns the following input, -1 when there is none. Escape
// sequences and control strings (ECMA-48: CSI, OSC, DCS, SOS, PM, APC, SS2,
// SS3 and the other C1 controls, in their 7-bit and 8-bit forms) are read
// whole, so that none of their bytes passes for a key of its own. When the
// decoder has read one input too many it leaves it in `unread` (otherwise
// -1), to be decoded as the start of the next key.
KeyEvent DecodeInput(int first, const std::function<int(Follow)>& next, int& unread);

// Curses key codes that stand for Ctrl-End; the codes of user-defined keys
// are handed out by curses at run time.
void RegisterCtrlEndCode(int code);

// A terminal string capability, without its padding; empty when the terminal
// has none. Valid once a terminal is set up.
std::string TerminalString(const char* name);

// What is left on the terminal's normal screen when the program ends: the
// screen cleared, the model's rows above cursorRow as text in their colours
// (blanks on black in the terminal's own colours), and the cursor at
// (cursorRow, cursorColumn), visible. Uses the set-up terminal's strings.
std::string ClosingPicture(const TextScreenRecord& model, ColourMode mode, bool utf8, int cursorRow,
                           int cursorColumn);
