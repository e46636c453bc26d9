// The picture left on the normal screen when the program ends.
#include <gtest/gtest.h>
#include <string>

#include "offscreen_terminal.h"
#include "screen/text_screen.h"

namespace {

// A cleared screen with a double line, a yellow-on-blue word and text on the
// row the prompt will take.
void DrawSample(TextScreenRecord& model) {
    ClearTextScreen(model, 0x0F);
    FillArea(model, 4, 19, 1, 3, 0x3F, 205);
    WriteAt(model, 8, 37, 0x1E, "Lexoma");
    WriteAt(model, 21, 1, 0x1E, "prompt row");
}

bool AllAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(ClosingPicture, ColourRowsAboveThePromptAndTheCursorBelowThem) {
    OffscreenTerminal terminal("xterm-256color");
    ASSERT_NE(terminal.screen, nullptr);
    TextScreenRecord model;
    DrawSample(model);
    std::string picture = ClosingPicture(model, ColourMode::Colour16, true, 21, 1);
    // Bright yellow on blue, then back to the terminal's own colours.
    EXPECT_NE(picture.find("\x1b[8;1H" + std::string(36, ' ')), std::string::npos);
    EXPECT_NE(picture.find("\x1b[93m\x1b[44mLexoma" + TerminalString("sgr0")), std::string::npos);
    EXPECT_NE(picture.find("\x1b[97m\x1b[46m\u2550\u2550\u2550"), std::string::npos);
    // Blank rows are left to the clear; the prompt's row is not drawn.
    EXPECT_EQ(picture.find("\x1b[1;1H"), std::string::npos);
    EXPECT_EQ(picture.find("prompt row"), std::string::npos);
    EXPECT_TRUE(EndsWith(picture, "\x1b[21;1H" + TerminalString("cnorm")));
}

TEST(ClosingPicture, NarrowTerminalGetsLinePiecesAndBoldButNoEightBitBytes) {
    OffscreenTerminal terminal("xterm");
    ASSERT_NE(terminal.screen, nullptr);
    TextScreenRecord model;
    DrawSample(model);
    std::string picture = ClosingPicture(model, ColourMode::Colour8, false, 21, 1);
    EXPECT_TRUE(AllAscii(picture));
    EXPECT_NE(picture.find("\x1b(0q\x1b(B"), std::string::npos);
    EXPECT_NE(picture.find("\x1b[1m\x1b[33m\x1b[44mLexoma"), std::string::npos);
}

TEST(ClosingPicture, TerminalWithoutCursorAddressingGetsPlainLines) {
    OffscreenTerminal terminal("dumb");
    ASSERT_NE(terminal.screen, nullptr);
    TextScreenRecord model;
    DrawSample(model);
    std::string picture = ClosingPicture(model, ColourMode::Mono, false, 21, 1);
    EXPECT_TRUE(AllAscii(picture));
    EXPECT_EQ(picture.find('\x1b'), std::string::npos);
    EXPECT_NE(picture.find("---"), std::string::npos);
    std::string title(36, ' ');
    title += "Lexoma\r\n";
    EXPECT_NE(picture.find(title), std::string::npos);
    size_t lines = 0;
    for (size_t at = picture.find("\r\n"); at != std::string::npos;
         at = picture.find("\r\n", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 20u);
}

} // namespace
