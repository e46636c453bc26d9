/*
 * Checks the text screen primitives on the model that belongs to the shared test program. Before
 * each test the backend is reset, the cells are cleared to attribute 0x07 and WritePos goes to 0,
 * so nothing carries over from the test before. Rows and columns count from 1, while WritePos is a
 * cell index from 0.
 */
#include <gtest/gtest.h>

#include "support/screen_test.h"

namespace {

class TextScreenTest : public ::testing::Test {
  protected:
    TextScreenRecord& model = TestScreen().model;

    void SetUp() override {
        ResetScripted();
        ClearTextScreen(model, 0x07);
        model.WritePos = 0;
    }
};

TEST_F(TextScreenTest, EmptyWriteKeepsCellsAndSetsWritePos) {
    WriteAt(model, 5, 10, 0x1E, "");
    EXPECT_EQ(model.WritePos, 4 * 80 + 9);
    EXPECT_EQ(CellAt(model, 5, 10), (Cell{' ', 0x07}));
}

TEST_F(TextScreenTest, WriteRunsOnToTheNextRow) {
    WriteAt(model, 3, 75, 0x1E, "0123456789");
    EXPECT_EQ(TextAt(3, 75, 80), "012345");
    EXPECT_EQ(TextAt(4, 1, 4), "6789");
    EXPECT_EQ(AttrAt(4, 4), 0x1E);
}

// The fill covers rows 5 to 7 and columns 7 to 24, so the next write starts at row 7, column 25,
// not below the area.
TEST_F(TextScreenTest, WriteNextAndFillNextContinueWhereTheLastOperationStopped) {
    WriteAt(model, 1, 1, 0x1E, "x");
    FillNext(model, 1, 3, 0x2F, '-');
    EXPECT_EQ(TextAt(1, 1, 4), "x---");
    FillArea(model, 5, 7, 3, 18, 0x1E, '#');
    WriteNext(model, 0x4F, "after");
    EXPECT_EQ(TextAt(7, 25, 29), "after");
    EXPECT_EQ(TextAt(8, 7, 10), "    ");
}

TEST_F(TextScreenTest, WriteCenteredPutsTheSpareColumnOnTheRight) {
    struct Case {
        int left, right;
        std::string text;
        int start;
    };
    // Ten characters in 80 columns leave 70, 35 on each side, so the text starts at 36. Eleven
    // leave 69, split 34 and 35, and start at 35.
    for (const Case& c : std::vector<Case>{{1, 80, "0123456789", 36},
                                           {1, 80, "01234567890", 35},
                                           {1, 80, "Comment", 37},
                                           {1, 78, std::string(27, 'q'), 26}}) {
        // Without this, the text of the second case would still fill column 36, which the third
        // expects blank.
        ClearTextScreen(model, 0x07);
        WriteCentered(model, 2, c.left, c.right, 0x1E, c.text);
        EXPECT_EQ(TextAt(2, c.start, c.start + static_cast<int>(c.text.size()) - 1), c.text);
        EXPECT_EQ(CellAt(model, 2, c.start - 1).ch, ' ') << c.text;
    }
}

TEST_F(TextScreenTest, SaveAndRestoreBringBackCellsExactly) {
    // Each row gets its own letter and attribute, so cells restored to the wrong row would show.
    for (int row = 1; row <= 25; ++row) {
        WriteAt(model, row, 1, row, std::string(80, static_cast<char>('A' + row % 26)));
    }
    std::vector<Cell> before = Snapshot();
    ScreenBuffer buffer;
    SaveArea(model, 6, 11, 15, 60, buffer);
    FillArea(model, 6, 11, 15, 60, 0x4F, '*');
    RestoreArea(model, 6, 11, 15, 60, buffer);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TextScreenTest, ZeroSizedFillsChangeNothing) {
    std::vector<Cell> before = Snapshot();
    FillArea(model, 3, 3, 0, 10, 0x4F, '*');
    // Even with no rows to fill, the position moves to the start of the area, 162.
    EXPECT_EQ(model.WritePos, 2 * 80 + 2);
    FillArea(model, 3, 3, 10, 0, 0x4F, '*');
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TextScreenTest, CursorVisibilityKeepsTheShape) {
    SetCursorShape(model, 0x0607);
    SetCursorVisibility(model, CursorHidden);
    EXPECT_FALSE(CursorIsVisible(model));
    SetCursorVisibility(model, CursorShown);
    EXPECT_TRUE(CursorIsVisible(model));
    EXPECT_EQ(model.CursorShape, 0x0607);
}

} // namespace
