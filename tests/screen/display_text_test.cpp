/*
 * Checks how text from outside becomes code page 437 bytes for the screen, how it is cut to a
 * width from either end, and that UTF-8 encoding and decoding agree.
 */
#include <gtest/gtest.h>

#include "engine/utf8.h"
#include "present/display_text.h"

namespace {

TEST(DisplayText, OutsideBytesBecomeHarmlessGlyphs) {
    struct Case {
        std::string raw, shown;
    };
    // A well-formed character without a glyph costs one question mark whatever its length, but
    // malformed input costs one per byte: the four-byte emoji gives one, the two-byte overlong
    // slash two.
    for (const Case& c : std::vector<Case>{
             {"plain name.txt", "plain name.txt"},
             {"caf\xC3\xA9.txt", "caf\x82.txt"}, // é has a glyph
             {"\xC3\xBC\xC3\xB1", "\x81\xA4"},   // ü ñ
             {"\xE2\x82\xAC", "?"},              // € has none
             {"\x1B[2J\x07x", "?[2J?x"},         // escape and bell
             {"\x7F", "?"},                      // delete
             {"bad\xFF\xC3", "bad??"},           // invalid and cut UTF-8
             {"\xC0\xAF", "??"},                 // overlong slash
             {"\xED\xA0\x80", "???"},            // surrogate
             {"\xF0\x9F\x98\x80!", "?!"},        // emoji: one cell
         }) {
        EXPECT_EQ(DisplayText(c.raw), c.shown) << c.raw;
    }
}

TEST(DisplayText, FittingCutsWhereDrawn) {
    EXPECT_EQ(FitDisplay("short.txt", 12), "short.txt");
    EXPECT_EQ(FitDisplay("exactly12.tx", 12), "exactly12.tx");
    // The mark counts towards the width: 11 characters and the tilde make 12.
    EXPECT_EQ(FitDisplay("chapter10.markdown", 12), "chapter10.m~");
    EXPECT_EQ(FitDisplayTail("/home/writer/texts/", 40), "/home/writer/texts/");
    EXPECT_EQ(FitDisplayTail("/a/very/deep/directory/of/texts/", 16), "...ory/of/texts/");
    // Three columns would hold only the dots, so the bare tail is expected.
    EXPECT_EQ(FitDisplayTail("/abcdef", 3), "def");
}

TEST(DisplayText, Utf8RoundTrip) {
    for (char32_t cp : {U'A', U'\u00E9', U'\u2554', U'\U0001F600', U'\U0010FFFF'}) {
        std::string bytes = EncodeUtf8(cp);
        char32_t decoded = 0;
        // DecodeUtf8 returns 0 for plain ASCII too, so decoded is compared only for longer
        // sequences.
        EXPECT_EQ(DecodeUtf8(bytes, 0, decoded), bytes.size() > 1 ? bytes.size() : 0u);
        if (bytes.size() > 1) {
            EXPECT_EQ(decoded, cp);
        }
    }
    // Fixed bytes catch a mistake that encoder and decoder share, which the round trip would pass.
    EXPECT_EQ(EncodeUtf8(U'\u00E9'), "\xC3\xA9");
    EXPECT_EQ(EncodeUtf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

} // namespace
