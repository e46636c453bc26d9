/*
 * Drives the menu bar and its pull-downs with queued keys and checks what was drawn, which sounds
 * were made and where the bar ended. Each test queues its keys first, then calls RunMenuBar, which
 * works through them until it returns. With recording on, frame n shows the screen after n keys,
 * so passing states can be examined by index. The final state is read from the live screen and
 * from TestApp().
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/main_screen.h"
#include "app/menus.h"
#include "support/screen_test.h"

namespace {

// The first column of each bar item; the items stand 15 columns apart.
constexpr int BarColumn[4] = {7, 22, 37, 52};

// Which bar item is drawn highlighted, or -1 for none.
int HighlightedBarItem(const std::vector<Cell>& frame) {
    int found = -1;
    for (int item = 0; item < 4; ++item) {
        if (FrameAttr(frame, 2, BarColumn[item]) == 0x3F) {
            // A second highlighted item turns the result into -2, and it stays there, so a bar
            // with two highlights can never match an expected item.
            found = found == -1 ? item : -2;
        }
    }
    return found;
}

class MenusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartScripted();
        Scripted.recordFrames = true;
    }
};

TEST_F(MenusTest, BarMovesWrapAroundBothWays) {
    struct Case {
        std::vector<uint8_t> scans;
        int expected;
    };
    // The bar starts at item 0. Left, Left, Right goes 3, 2, 3, and four steps right come back to
    // 0.
    for (const Case& c :
         std::vector<Case>{{{Scan::Left}, 3},
                           {{Scan::Right}, 1},
                           {{Scan::Right, Scan::Right, Scan::Right, Scan::Right}, 0},
                           {{Scan::Left, Scan::Left, Scan::Right}, 3}}) {
        // SetUp runs once for the whole test, so each case must restart the screen and turn
        // recording on again.
        StartScripted();
        Scripted.recordFrames = true;
        for (uint8_t scan : c.scans) {
            QueueExtended(scan);
        }
        QueueExtended(Scan::F1); // look at the bar, then leave the call through help
        QueueKey(KeyEsc);
        QueueKey(KeyEsc);
        QueueKey('n');
        QueueKey(KeyEnter);
        QueueKey(KeyEsc);
        RunMenuBar(TestApp());
        // The frame after the last move and before F1 is handled, when the highlight is still that
        // of the bar alone.
        EXPECT_EQ(HighlightedBarItem(Scripted.frames.at(c.scans.size())), c.expected);
        EXPECT_EQ(TestApp().bar.position, c.expected);
    }
}

TEST_F(MenusTest, KeysWithoutMeaningOnTheBarBeep) {
    QueueKey('a');
    QueueExtended(Scan::Up);
    QueueExtended(Scan::Right);
    QueueExtended(Scan::Right);
    QueueExtended(Scan::Down); // on " F1=HELP ": beeps
    QueueExtended(Scan::Right);
    QueueExtended(Scan::Down); // on " ESC=QUIT ": beeps
    QueueExtended(Scan::PgDn);
    QueueKey(KeyEnter); // Enter on " ESC=QUIT " asks to quit
    QueueKey('n');
    RunMenuBar(TestApp());
    // The five are 'a', Up, Down on the help item, Down on the quit item and PgDn. The bell
    // belongs to the quit question.
    EXPECT_EQ(CountSounds(Sound::Tone), 5);
    EXPECT_EQ(CountSounds(Sound::Bell), 1);
    EXPECT_FALSE(TestApp().bar.quitRequested);
    EXPECT_EQ(TestApp().bar.position, 3);
    EXPECT_EQ(AttrAt(2, 52), 0x3F);
    EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(MenusTest, PullDownShowsAndRestores) {
    std::vector<Cell> before = Snapshot();
    QueueExtended(Scan::Down); // opens FILE OPTIONS
    QueueExtended(Scan::Up);   // wraps to the third item
    QueueExtended(Scan::Left); // ignored silently
    QueueExtended(Scan::Right);
    QueueKey('x'); // beeps
    QueueKey(KeyEsc);
    RunMenuBar(TestApp());
    EXPECT_EQ(CountSounds(Sound::Tone), 1);
    const std::vector<Cell>& open = Scripted.frames.at(1);
    EXPECT_EQ(FrameText(open, 4, 6, 6), "\xDA");
    EXPECT_EQ(FrameText(open, 8, 25, 25), "\xD9");
    EXPECT_EQ(FrameText(open, 5, 7, 24), " CHANGE DIRECTORY ");
    EXPECT_EQ(FrameAttr(open, 5, 7), 0x3F);
    EXPECT_EQ(FrameText(open, 7, 7, 24), " VIEW FILE        ");
    // This label is 14 cells wide and " ESC=QUIT " only 10, so putting the old one back must also
    // clear the last four.
    EXPECT_EQ(FrameText(open, 2, 52, 65), " ESC=CONTINUE ");
    // While a pull-down is open the highlight is inside it and no bar item carries one.
    EXPECT_EQ(HighlightedBarItem(open), -1);
    const std::vector<Cell>& wrapped = Scripted.frames.at(2);
    EXPECT_EQ(FrameAttr(wrapped, 7, 7), 0x3F);
    EXPECT_EQ(FrameAttr(wrapped, 5, 7), 0x1E);
    // After Esc: the bar item is highlighted again, " ESC=QUIT " is back with
    // columns 62 to 65 blank, and the rest is as before.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(TextAt(2, 52, 65), " ESC=QUIT     ");
    EXPECT_FALSE(TestApp().bar.pullDownOpen);
}

TEST_F(MenusTest, EvaluatePullDownGeometryAndDownWraps) {
    QueueExtended(Scan::Right);
    QueueKey(KeyEnter);
    QueueExtended(Scan::Down);
    QueueExtended(Scan::Down);
    QueueExtended(Scan::Down);
    QueueKey(KeyEsc);
    RunMenuBar(TestApp());
    // Two keys open the pull-down, hence frame 2. Three more steps down give frame 5, where the
    // highlight is back on the first of the three items.
    const std::vector<Cell>& open = Scripted.frames.at(2);
    EXPECT_EQ(FrameText(open, 4, 21, 21), "\xDA");
    EXPECT_EQ(FrameText(open, 4, 40, 40), "\xBF");
    EXPECT_EQ(FrameText(open, 6, 22, 37), " HUMAN INTEREST ");
    // The highlight covers the 16 cells of the item text, columns 22 to 37, and stops short of the
    // frame at column 40.
    EXPECT_EQ(FrameAttr(open, 5, 37), 0x3F);
    EXPECT_EQ(FrameAttr(open, 5, 38), 0x1E);
    EXPECT_EQ(FrameAttr(Scripted.frames.at(5), 5, 22), 0x3F);
    EXPECT_EQ(TestApp().bar.position, 1);
}

TEST_F(MenusTest, ReportFieldsAreBlankWhenThePullDownComesBack) {
    // Marks the report fields with '#', so finding blanks later proves that they were cleared. The
    // first field starts at column 41, just right of the pull-down.
    FillArea(TestScreen().model, 6, 41, 2, 39, 0x1B, '#');
    FillArea(TestScreen().model, 10, 2, 1, 78, 0x1B, '#');
    FillArea(TestScreen().model, 14, 5, 7, 72, 0x1B, '#');
    QueueExtended(Scan::Right);
    QueueKey(KeyEnter);
    QueueKey(KeyEnter); // READING EASE, whatever it says
    QueueKey(KeyEsc);   // closes its message, or the pull-down
    QueueKey(KeyEsc);
    RunMenuBar(TestApp());
    // The last frame was taken before the final Esc took effect, so the pull-down is still open in
    // it.
    const std::vector<Cell>& back = Scripted.frames.back();
    // Columns 29 to 40 of rows 6 and 7 lie under the pull-down again.
    EXPECT_EQ(FrameText(back, 6, 41, 79), std::string(39, ' '));
    EXPECT_EQ(FrameText(back, 7, 41, 79), std::string(39, ' '));
    EXPECT_EQ(FrameText(back, 10, 2, 79), std::string(78, ' '));
    for (int row = 14; row <= 20; ++row) {
        EXPECT_EQ(FrameText(back, row, 5, 76), std::string(72, ' ')) << row;
    }
    EXPECT_EQ(FrameAttr(back, 5, 22), 0x3F); // READING EASE still highlighted
}

TEST_F(MenusTest, ReopeningAPullDownHighlightsItsFirstItem) {
    QueueExtended(Scan::Down);
    QueueExtended(Scan::Down);
    QueueKey(KeyEsc);
    RunMenuBar(TestApp());
    // Drops the frames of the first call so that frame 1 is the reopened pull-down. The first call
    // had left the second item highlighted.
    Scripted.frames.clear();
    QueueKey(KeyEnter);
    QueueKey(KeyEsc);
    RunMenuBar(TestApp());
    EXPECT_EQ(FrameAttr(Scripted.frames.at(1), 5, 7), 0x3F);
    EXPECT_EQ(FrameAttr(Scripted.frames.at(1), 6, 7), 0x1E);
}

TEST_F(MenusTest, EscThenYesEndsWithoutRunningAChoice) {
    QueueExtended(Scan::Right);
    QueueKey(KeyEsc);
    QueueKey('y');
    RunMenuBar(TestApp());
    EXPECT_TRUE(TestApp().bar.quitRequested);
    // Asking to quit moves the bar from EVALUATE to the quit item, and a yes leaves it there.
    EXPECT_EQ(TestApp().bar.position, 3);
    EXPECT_EQ(KeysLeft(), 0u);
}

} // namespace
