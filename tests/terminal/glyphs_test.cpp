// The glyphs the terminal backend draws: every code page 437 code as one
// printable, one-column character, and on terminals without UTF-8 only
// ASCII and the terminal's own line pieces.
#include <clocale>
#include <cwchar>
#include <gtest/gtest.h>

#include "offscreen_terminal.h"
#include "present/cp437.h"
#include "screen/terminal_backend.h"

namespace {

TEST(GlyphTable, NoCodeBecomesAControlCharacter) {
    for (int code = 0; code < 256; ++code) {
        char32_t glyph = Cp437ToUnicode[code];
        EXPECT_GE(glyph, U'\x20') << "code " << code;
        EXPECT_FALSE(glyph >= 0x7F && glyph <= 0x9F) << "code " << code;
    }
}

TEST(GlyphTable, EveryGlyphTakesOneColumn) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(Cp437ToUnicode[code])), 1) << "code " << code;
    }
    std::setlocale(LC_CTYPE, "C");
}

// The frame pieces the program draws: single, double and mixed lines.
constexpr uint8_t LinePieces[] = {179, 180, 185, 186, 187, 188, 191, 192, 193, 194, 195,
                                  196, 197, 200, 201, 202, 203, 204, 205, 206, 217, 218};

TEST(NarrowGlyph, LinePiecesComeFromTheAlternateSetAndTheRestIsAscii) {
    OffscreenTerminal terminal("vt100");
    ASSERT_NE(terminal.screen, nullptr);
    for (int code = 0; code < 256; ++code) {
        chtype glyph = NarrowGlyph(static_cast<uint8_t>(code));
        chtype text = glyph & A_CHARTEXT;
        EXPECT_GE(text, 0x20u) << "code " << code;
        EXPECT_LT(text, 0x7Fu) << "code " << code;
    }
    for (uint8_t code : LinePieces) {
        EXPECT_TRUE(NarrowGlyph(code) & A_ALTCHARSET) << "code " << int(code);
    }
    // The double and single corner are the same piece.
    EXPECT_EQ(NarrowGlyph(201), NarrowGlyph(218));
    EXPECT_EQ(NarrowGlyph('A'), chtype('A'));
    EXPECT_EQ(NarrowGlyph(0x82), chtype('e')); // e acute
}

TEST(AsciiLookAlike, EveryCodeHasAPrintableAsciiStandIn) {
    for (int code = 0; code < 256; ++code) {
        char c = AsciiLookAlike(static_cast<uint8_t>(code));
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "code " << code;
        if (code >= 0x20 && code < 0x7F) {
            EXPECT_EQ(c, code);
        }
    }
}

} // namespace
