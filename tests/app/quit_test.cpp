/*
 * Follows the quit question from both ways of asking it, Esc and Enter on the quit item, through
 * refusal and consent to the closing screen. Keys are queued before the menu or the main loop
 * runs, and the results are read from recorded frames, sound counts and the final screen.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/main_screen.h"
#include "app/menus.h"
#include "app/program.h"
#include "app/quit.h"
#include "support/screen_test.h"

namespace {

TEST(Quit, RefusalPutsTheBarBackAsItWas) {
    // All three answers refuse: either case of the letter, and Esc, whose code is 27.
    for (uint8_t answer : {uint8_t('n'), uint8_t('N'), uint8_t(27)}) {
        StartScripted();
        QueueExtended(Scan::Right);
        QueueKey(KeyEsc);
        QueueKey('q'); // beeps, the question stays
        QueueKey(answer);
        QueueKey(KeyEnter); // a refused question does not end the call: open EVALUATE
        QueueKey(KeyEsc);
        Scripted.recordFrames = true;
        RunMenuBar(TestApp());
        EXPECT_FALSE(TestApp().bar.quitRequested);
        // Esc had moved the highlight to the quit item; refusing returns it to EVALUATE, and the
        // Enter that follows acts on that item.
        EXPECT_EQ(TestApp().bar.position, 1);
        EXPECT_EQ(CountSounds(Sound::Bell), 1);
        EXPECT_EQ(CountSounds(Sound::Tone), 1);
        // While the question is open: " ESC=QUIT " highlighted, box at rows 8 to 14.
        const std::vector<Cell>& asking = Scripted.frames.at(2);
        EXPECT_EQ(FrameAttr(asking, 2, 52), 0x3F);
        EXPECT_EQ(FrameAttr(asking, 2, 22), 0x1E);
        EXPECT_EQ(FrameText(asking, 8, 24, 24), "\xC9");
        // After the refusal the screen under the box is back.
        const std::vector<Cell>& back = Scripted.frames.at(4);
        EXPECT_EQ(FrameText(back, 8, 15, 66),
                  "0   10   20   30   40   50   60   70   80   90   100");
        EXPECT_EQ(FrameAttr(back, 2, 22), 0x3F);
        EXPECT_EQ(FrameAttr(back, 2, 52), 0x1E);
    }
}

// Unlike after Esc, the bar was already on the quit item, so there is no earlier position to go
// back to.
TEST(Quit, EnterOnQuitItemThenNoKeepsItHighlighted) {
    StartScripted();
    QueueExtended(Scan::Left);
    QueueKey(KeyEnter);
    QueueKey('n');
    RunMenuBar(TestApp());
    EXPECT_FALSE(TestApp().bar.quitRequested);
    EXPECT_EQ(TestApp().bar.position, 3);
    EXPECT_EQ(AttrAt(2, 52), 0x3F);
}

TEST(Quit, WholeRunEndsOnTheClosingScreen) {
    StartScripted();
    QueueKey(KeyEsc);
    QueueKey('y');
    // A key typed ahead that nobody asks for, to be thrown away by the closing screen.
    QueueTypeAhead('z');
    MainLoop(TestApp());
    Shutdown(TestApp());
    EXPECT_TRUE(Scripted.shutDown);
    EXPECT_EQ(KeysLeft(), 0u); // the closing screen discards waiting keys
    EXPECT_EQ(TestScreen().model.CursorRow, 21);
    EXPECT_EQ(TestScreen().model.CursorColumn, 1);
    EXPECT_TRUE(CursorIsVisible(TestScreen().model));
    EXPECT_EQ(CellAt(TestScreen().model, 4, 19).ch, 0xC9);
    EXPECT_EQ(AttrAt(4, 19), 0x3F);
    EXPECT_EQ(CellAt(TestScreen().model, 19, 59).ch, 0xBC);
    EXPECT_EQ(AttrAt(5, 20), 0x30);
    EXPECT_EQ(CellAt(TestScreen().model, 6, 21).ch, 0xDA);
    EXPECT_EQ(AttrAt(6, 21), 0x1F);
    EXPECT_EQ(TextAt(8, 37, 42), "Lexoma");
    EXPECT_EQ(AttrAt(8, 37), 0x1E);
    EXPECT_EQ(TextAt(10, 22, 56).find("Version 1.0"), 2u);
    for (int row : {7, 9, 14, 16}) {
        EXPECT_EQ(TextAt(row, 22, 56), std::string(35, ' ')) << row;
    }
    // Rows outside the box, which spans rows 4 to 19, must be blank in bright white on black.
    for (int row : {1, 2, 3, 20, 21, 25}) {
        EXPECT_EQ(RowText(row), std::string(80, ' ')) << row;
        EXPECT_EQ(AttrAt(row, 1), 15);
    }
}

TEST(Quit, ClosingLinesFitThePanel) {
    for (const char* line : ClosingLines) {
        // The text area of the panel runs from column 22 to 56, which is 35 cells; a longer line
        // would not fit between its borders.
        EXPECT_LE(std::string(line).size(), 35u) << line;
    }
}

} // namespace
