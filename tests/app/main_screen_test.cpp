/*
 * Checks the main screen cell by cell right after StartScripted has drawn it, with no keys
 * involved. Text, line-drawing characters and colour attributes are read back from the screen
 * model by row and column, both counted from 1.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/main_screen.h"
#include "support/screen_test.h"

namespace {

TEST(MainScreen, DrawsBarPanelAndStatusLine) {
    StartScripted();
    EXPECT_EQ(TextAt(2, 7, 20), " FILE OPTIONS ");
    EXPECT_EQ(AttrAt(2, 7), 0x3F);
    EXPECT_EQ(TextAt(2, 22, 31), " EVALUATE ");
    EXPECT_EQ(AttrAt(2, 22), 0x1E);
    EXPECT_EQ(TextAt(2, 37, 45), " F1=HELP ");
    EXPECT_EQ(TextAt(2, 52, 61), " ESC=QUIT ");
    EXPECT_EQ(TextAt(6, 15, 27), "Evaluation  :");
    EXPECT_EQ(TextAt(7, 15, 27), "Remarks     :");
    EXPECT_EQ(TextAt(8, 15, 66), "0   10   20   30   40   50   60   70   80   90   100");
    // Code page 437: a corner, a cross every five cells, a closing corner.
    const std::string tick = "\xC1\xC1\xC1\xC1\xC5";
    std::string ruler = "\xC0\xC1\xC1\xC1\xC5";
    // 5 cells to begin with, 8 groups of 5 and a last 5 make 50 cells, columns 15 to 64, so one
    // cell stands for two points on the scale.
    for (int i = 0; i < 8; ++i) {
        ruler += tick;
    }
    ruler += "\xC1\xC1\xC1\xC1\xD9";
    EXPECT_EQ(TextAt(9, 15, 64), ruler);
    EXPECT_EQ(TextAt(13, 37, 43), "Comment");
    EXPECT_EQ(TextAt(24, 7, 21), "Current File : ");
    EXPECT_EQ(CellAt(TestScreen().model, 1, 1).ch, 218);
    EXPECT_EQ(CellAt(TestScreen().model, 4, 80).ch, 191);
    EXPECT_EQ(CellAt(TestScreen().model, 25, 80).ch, 217);
    EXPECT_EQ(CellAt(TestScreen().model, 12, 4).ch, 218);
    EXPECT_EQ(CellAt(TestScreen().model, 21, 77).ch, 217);
    EXPECT_EQ(TextAt(10, 2, 79), std::string(78, ' '));
}

TEST(MainScreen, RulerMarksStandUnderTheScaleNumbers) {
    StartScripted();
    for (int v = 10; v <= 90; v += 10) {
        // The cell where a bar of v points ends: 10 gives column 19 and 90 gives column 59. The
        // cross and the first digit of the number must share it.
        int column = 15 + v / 2 - 1;
        EXPECT_EQ(CellAt(TestScreen().model, 9, column).ch, 197) << v;
        EXPECT_EQ(CellAt(TestScreen().model, 8, column).ch, '0' + v / 10) << v;
    }
    // By the same formula 100 falls on column 64, where the ruler has its closing corner.
    EXPECT_EQ(CellAt(TestScreen().model, 9, 64).ch, 217);
    EXPECT_EQ(TextAt(8, 64, 66), "100");
}

TEST(MainScreen, MonochromeSchemeLeavesNoColourAttribute) {
    StartScripted(false);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            uint8_t attr = AttrAt(row, column);
            // Bright white on black, black on grey and grey on black are the only pairs allowed.
            EXPECT_TRUE(attr == 0x0F || attr == 0x70 || attr == 0x07) << row << "," << column;
        }
    }
}

} // namespace
