/*
 * Drives the help box with scripted keys and checks the screens recorded at the key reads. Frame n
 * is the screen as it stood when key n, counted from 0, was read, so an index into Scripted.frames
 * follows from the order in which the test queues its keys. The first test calls ShowHelp directly
 * to look at the pages; the others go through RunMenuBar and reach help by F1 or by its item on
 * the bar. Adding or removing a key in a script shifts the frames after it.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/menus.h"
#include "screen/help.h"
#include "support/screen_test.h"

namespace {

class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartScripted();
        Scripted.recordFrames = true;
    }
};

TEST_F(HelpTest, EachPageShowsItsTextInTheBox) {
    struct Case {
        HelpContext context;
        int row, column;
        std::string text;
        uint8_t attr;
    };
    for (const Case& c : std::vector<Case>{
             {MenuHelp, 8, 16, "   Select a directory and/or file for text evalua-", 0x3F},
             {MenuHelp, 14, 16, "files. Only the FIRST 100 words are evaluated.", 0x3F},
             {MenuHelp, 16, 20, "\x1b \x12 \x1a", 0x30},
             {MenuHelp, 18, 30, "Continue operation or quit program", 0x3F},
             {DirectoryHelp, 13, 23, "\x1d", 0x30},
             {DirectoryHelp, 18, 23, "Ctrl-End", 0x30},
             {DirectoryHelp, 18, 33, "Delete entire title line", 0x3F},
             {EvaluationHelp, 13, 16, "the punctuation '.', ';', ':', '?', '!', ' -- ', &", 0x3F},
             {EvaluationHelp, 18, 16, "without punctuation produces an error.", 0x3F},
         }) {
        // A fresh start for each case makes frame 0 the page of this case.
        StartScripted();
        Scripted.recordFrames = true;
        QueueKey(KeyEsc);
        ShowHelp(TestScreen(), c.context, TestHooks());
        const std::vector<Cell>& frame = Scripted.frames.at(0);
        // FrameText takes an inclusive last column: 8 characters from column 23 end at column 30.
        int last = c.column + static_cast<int>(c.text.size()) - 1;
        EXPECT_EQ(FrameText(frame, c.row, c.column, last), c.text);
        EXPECT_EQ(FrameAttr(frame, c.row, c.column), c.attr) << c.text;
        EXPECT_EQ(FrameText(frame, 6, 36, 45), " \x10 Help \x11 ");
        // These double-line corners of code page 437 pin the box to rows 6 to 20 and columns 11 to
        // 70.
        EXPECT_EQ(FrameText(frame, 6, 11, 11), "\xC9");
        EXPECT_EQ(FrameText(frame, 20, 70, 70), "\xBC");
    }
}

TEST_F(HelpTest, BarShowsHelpWhileOpenAndComesBackFromTheBar) {
    QueueExtended(Scan::Right);
    QueueExtended(Scan::F1);
    QueueKey('I'); // its KeyCode is PgUp's: no beep
    QueueExtended(Scan::PgDn);
    QueueKey('x'); // beeps
    QueueKey(KeyEsc);
    QueueKey(KeyEnter); // help from F1 does not end the call: open EVALUATE to end it
    QueueKey(KeyEsc);
    RunMenuBar(TestApp());
    // Right is key 0 and F1 is key 1, so frame 2 is the first with help open.
    const std::vector<Cell>& open = Scripted.frames.at(2);
    EXPECT_EQ(FrameAttr(open, 2, 37), 0x3F);
    EXPECT_EQ(FrameAttr(open, 2, 22), 0x1E);
    EXPECT_EQ(FrameText(open, 2, 52, 65), " ESC=CONTINUE ");
    EXPECT_EQ(CountSounds(Sound::Tone), 1);
    // Back on the bar: " EVALUATE " highlighted, " ESC=QUIT " with blanks after it.
    const std::vector<Cell>& back = Scripted.frames.at(6);
    // Help takes keys 2 to 5, so frame 6 is the bar waiting for Enter.
    EXPECT_EQ(FrameAttr(back, 2, 22), 0x3F);
    EXPECT_EQ(FrameAttr(back, 2, 37), 0x1E);
    EXPECT_EQ(FrameText(back, 2, 52, 65), " ESC=QUIT     ");
    EXPECT_EQ(TestApp().bar.position, 1);
}

TEST_F(HelpTest, HelpFromAPullDownKeepsEscContinue) {
    QueueExtended(Scan::Down);
    QueueExtended(Scan::F1);
    QueueKey(KeyEsc);
    QueueKey(KeyEsc);
    RunMenuBar(TestApp());
    // Down opens the pull-down, F1 opens help and the first Esc closes it, so frame 3 shows the
    // pull-down again.
    const std::vector<Cell>& back = Scripted.frames.at(3);
    EXPECT_EQ(FrameText(back, 2, 52, 65), " ESC=CONTINUE ");
    EXPECT_EQ(FrameText(back, 5, 7, 24), " CHANGE DIRECTORY ");
    EXPECT_EQ(FrameAttr(back, 2, 7), 0x3F);
    EXPECT_EQ(FrameAttr(back, 2, 37), 0x1E);
}

TEST_F(HelpTest, EnterOnHelpItemShowsHelpAndRestoresTheBox) {
    std::vector<Cell> before = Snapshot();
    QueueExtended(Scan::Left);
    QueueExtended(Scan::Left);
    QueueKey(KeyEnter);
    QueueKey(KeyEsc);
    RunMenuBar(TestApp());
    EXPECT_EQ(FrameText(Scripted.frames.at(3), 8, 16, 20), "   Se");
    // Only the highlight moved: help restored everything under the box.
    EXPECT_EQ(AttrAt(2, 37), 0x3F);
    std::vector<Cell> after = Snapshot();
    // The first 160 cells are rows 1 and 2, left out because the highlight moved on row 2.
    EXPECT_TRUE(std::equal(before.begin() + 160, before.end(), after.begin() + 160));
}

} // namespace
