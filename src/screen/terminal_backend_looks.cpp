// Colours and narrow-terminal glyphs of the ncursesw backend.
#include <string_view>

#include "screen/terminal_backend.h"

ColourMode ChooseColourMode(bool noColour, bool hasColours, int colours, int colourPairs) {
    if (noColour || !hasColours) {
        return ColourMode::Mono;
    }
    // Pair 0 stays the default pair, so 16 colours need 128 more.
    if (colours >= 16 && colourPairs > 128) {
        return ColourMode::Colour16;
    }
    if (colours >= 8 && colourPairs >= 64) {
        return ColourMode::Colour8;
    }
    return ColourMode::Mono;
}

short CursesColourOf(int pcColour) {
    static constexpr short Map[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    return Map[pcColour & 7];
}

CellLook LookOf(uint8_t attr, ColourMode mode) {
    int foreground = attr & 0x0F;
    int background = (attr >> 4) & 0x07;
    bool bright = (foreground & 0x08) != 0;
    CellLook look;
    switch (mode) {
    case ColourMode::Colour16:
        look.pair = static_cast<short>(1 + background * 16 + foreground);
        break;
    case ColourMode::Colour8:
        // White on black lands on pair 0, so all 64 combinations fit in the
        // 64 pairs such terminals offer.
        look.pair = static_cast<short>(background * 8 + ((foreground & 7) ^ 7));
        look.attrs |= bright ? A_BOLD : A_NORMAL;
        break;
    case ColourMode::Mono:
        // A grey background with dark text is the PC's inverse video.
        look.attrs |= background != 0 ? A_REVERSE : A_NORMAL;
        look.attrs |= bright ? A_BOLD : A_NORMAL;
        break;
    }
    if (attr & 0x80) {
        look.attrs |= A_BLINK;
    }
    return look;
}

PairColours ColoursOfPair(short pair, ColourMode mode) {
    PairColours colours;
    if (mode == ColourMode::Colour16 && pair >= 1 && pair <= 128) {
        int foreground = (pair - 1) % 16;
        colours.foreground =
            static_cast<short>(CursesColourOf(foreground) + ((foreground & 8) ? 8 : 0));
        colours.background = CursesColourOf((pair - 1) / 16);
    } else if (mode == ColourMode::Colour8 && pair >= 0 && pair < 64) {
        colours.foreground = CursesColourOf((pair & 7) ^ 7);
        colours.background = CursesColourOf(pair / 8);
    }
    return colours;
}

short LastPairOf(ColourMode mode) {
    switch (mode) {
    case ColourMode::Colour16:
        return 128;
    case ColourMode::Colour8:
        return 63;
    case ColourMode::Mono:
        break;
    }
    return 0;
}

namespace {

// Plain ASCII stand-ins for the codes that are not printable ASCII, sixteen
// codes a line: 0x00 to 0x1F, then 0x80 to 0xFF. Line pieces and shades come
// from the terminal's alternate set where it has one (see AlternateGlyph).
constexpr std::string_view LowLookAlikes = " @@v+++o#o#MFdd*><|!PS_|^v><L-^v";
constexpr std::string_view HighLookAlikes = "CueaaaaceeeiiiAA"
                                            "EaAooouuyOUcLYPf"
                                            "aiounNao?--%%!<>"
                                            "###|++++++|+++++"
                                            "++++-++++++++-++"
                                            "+++++++++++#####"
                                            "aBGpSsutFOOd8fen"
                                            "=+><()/~o..vn2# ";
static_assert(LowLookAlikes.size() == 32 && HighLookAlikes.size() == 128);

} // namespace

char AsciiLookAlike(uint8_t code) {
    if (code < 0x20) {
        return LowLookAlikes[code];
    }
    if (code == 0x7F) {
        return '^';
    }
    if (code >= 0x80) {
        return HighLookAlikes[code - 0x80];
    }
    return static_cast<char>(code);
}

namespace {

// The terminal has no double lines: the double and mixed pieces are drawn
// with the single piece of the same shape. 0 when the code has no piece.
chtype AlternateGlyph(uint8_t code) {
    switch (code) {
    case 0xB3:
    case 0xBA:
        return ACS_VLINE;
    case 0xC4:
    case 0xCD:
        return ACS_HLINE;
    case 0xDA:
    case 0xC9:
    case 0xD5:
    case 0xD6:
        return ACS_ULCORNER;
    case 0xBF:
    case 0xBB:
    case 0xB8:
    case 0xB7:
        return ACS_URCORNER;
    case 0xC0:
    case 0xC8:
    case 0xD4:
    case 0xD3:
        return ACS_LLCORNER;
    case 0xD9:
    case 0xBC:
    case 0xBE:
    case 0xBD:
        return ACS_LRCORNER;
    case 0xC3:
    case 0xCC:
    case 0xC6:
    case 0xC7:
        return ACS_LTEE;
    case 0xB4:
    case 0xB9:
    case 0xB5:
    case 0xB6:
        return ACS_RTEE;
    case 0xC2:
    case 0xCB:
    case 0xD1:
    case 0xD2:
        return ACS_TTEE;
    case 0xC1:
    case 0xCA:
    case 0xCF:
    case 0xD0:
        return ACS_BTEE;
    case 0xC5:
    case 0xCE:
    case 0xD8:
    case 0xD7:
        return ACS_PLUS;
    case 0xB0:
        return ACS_BOARD;
    case 0xB1:
    case 0xB2:
        return ACS_CKBOARD;
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
    case 0xFE:
        return ACS_BLOCK;
    case 0x18:
    case 0x1E:
        return ACS_UARROW;
    case 0x19:
    case 0x1F:
        return ACS_DARROW;
    case 0x1A:
    case 0x10:
        return ACS_RARROW;
    case 0x1B:
    case 0x11:
        return ACS_LARROW;
    case 0x04:
        return ACS_DIAMOND;
    case 0x07:
    case 0xF9:
    case 0xFA:
        return ACS_BULLET;
    case 0xF8:
        return ACS_DEGREE;
    case 0xF1:
        return ACS_PLMINUS;
    case 0xF2:
        return ACS_GEQUAL;
    case 0xF3:
        return ACS_LEQUAL;
    case 0xE3:
        return ACS_PI;
    case 0x9C:
        return ACS_STERLING;
    default:
        return 0;
    }
}

} // namespace

chtype NarrowGlyph(uint8_t code) {
    chtype glyph = AlternateGlyph(code);
    // A piece the terminal cannot draw comes back as a plain byte: keep it
    // only when it is printable ASCII.
    chtype text = glyph & A_CHARTEXT;
    if (glyph != 0 && text >= 0x20 && text < 0x7F) {
        return glyph;
    }
    return static_cast<unsigned char>(AsciiLookAlike(code));
}
