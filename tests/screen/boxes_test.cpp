/*
 * Checks the frames and boxes drawn over the text screen: where they sit, which keys close them,
 * what sounds they make and what they leave behind. Keys are queued before a box is called,
 * because the box reads them before it returns. Message and choice boxes put the old cells back on
 * closing, so their look is read from recorded frames, while a notice box is read straight from
 * the screen model.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "screen/boxes.h"
#include "support/screen_test.h"

namespace {

class BoxesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetScripted();
        ClearTextScreen(TestScreen().model, 0x07);
    }
};

// The numbers after the model are row, column, height and width. Height 2 leaves just the two
// border rows, and width 2 just the two corners or sides: the second frame covers rows 10 to 13
// and columns 10 to 11. A height of 1 has no room for both borders, so nothing is drawn.
TEST_F(BoxesTest, FrameOfHeightOrWidthTwo) {
    DrawFrame(TestScreen().model, 2, 2, 2, 5, 0x1F, SingleFrame);
    EXPECT_EQ(TextAt(2, 2, 6), "\xDA\xC4\xC4\xC4\xBF");
    EXPECT_EQ(TextAt(3, 2, 6), "\xC0\xC4\xC4\xC4\xD9");
    DrawFrame(TestScreen().model, 10, 10, 4, 2, 0x1F, DoubleFrame);
    EXPECT_EQ(TextAt(10, 10, 11), "\xC9\xBB");
    EXPECT_EQ(TextAt(11, 10, 11), "\xBA\xBA");
    EXPECT_EQ(TextAt(13, 10, 11), "\xC8\xBC");
    std::vector<Cell> before = Snapshot();
    DrawFrame(TestScreen().model, 20, 20, 1, 10, 0x1F, SingleFrame);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(BoxesTest, MessageBoxGeometryBellAndRestore) {
    std::vector<Cell> before = Snapshot();
    QueueKey('x');
    QueueExtended(72);
    QueueKey(KeyEsc);
    MessageBox(TestScreen(), 11, 0x40, 0x4F, SingleFrame, "0123456789");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(CountSounds(Sound::Bell), 1);
    // 'x' and the Up arrow beep; Esc closes.
    EXPECT_EQ(CountSounds(Sound::Tone), 2);
    EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(BoxesTest, MessageBoxLayoutWhileItWaits) {
    struct Case {
        std::string message;
        int left, right, textColumn;
    };
    // Two widths show both rules. Ten characters give columns 25 to 54, a width of 30 that leaves
    // room for the 27-column prompt, with the text at 25 + (30 - 10) / 2 = 35. The 75 characters
    // are cut to 70 and the box grows to 70 + 6 = 76 columns, 2 to 77.
    for (const Case& c :
         std::vector<Case>{{"0123456789", 25, 54, 35}, {std::string(75, 'm'), 2, 77, 5}}) {
        ResetScripted();
        Scripted.recordFrames = true;
        QueueExtended(27); // an extended key with scan code 27 closes it like Esc
        MessageBox(TestScreen(), 11, 0x40, 0x4F, SingleFrame, c.message);
        ASSERT_EQ(Scripted.frames.size(), 1u);
        const std::vector<Cell>& frame = Scripted.frames[0];
        EXPECT_EQ(FrameText(frame, 11, c.left, c.left), "\xDA");
        EXPECT_EQ(FrameText(frame, 11, c.right, c.right), "\xBF");
        EXPECT_EQ(FrameAttr(frame, 11, c.left), 0x40);
        std::string shown = c.message.substr(0, 70);
        EXPECT_EQ(
            FrameText(frame, 13, c.textColumn, c.textColumn + static_cast<int>(shown.size()) - 1),
            shown);
        EXPECT_EQ(FrameAttr(frame, 13, c.textColumn), 0x4F);
        // The prompt is centred in the box: 25 + (29 + 2 - 27) / 2 = 27, and for the wide box 2 +
        // (75 + 2 - 27) / 2 = 27 as well.
        int promptStart = c.left + (c.right - c.left + 2 - 27) / 2;
        EXPECT_EQ(FrameText(frame, 15, promptStart, promptStart + 26),
                  " \x10 Press Esc to continue \x11 ");
    }
}

// Had the typed-ahead Esc been kept, it would have closed the box at once and left 'b' and the
// second Esc in the queue.
TEST_F(BoxesTest, MessageBoxDiscardsTypedAheadKeys) {
    QueueTypeAhead('a');
    QueueTypeAhead(KeyEsc);
    QueueKey('b');
    QueueKey(KeyEsc);
    MessageBox(TestScreen(), 11, 0x40, 0x4F, DoubleFrame, "message");
    EXPECT_EQ(KeysLeft(), 0u);
    // Only 'b' was read and beeped: the typed-ahead keys were flushed.
    EXPECT_EQ(CountSounds(Sound::Tone), 1);
}

TEST_F(BoxesTest, ChoiceBoxAnswersInUpperCaseAndBeepsOnOtherKeys) {
    struct Case {
        std::vector<int> keys;
        uint8_t answer;
        int tones;
    };
    // The answers are passed in lower case, yet the result is upper case whichever case is typed.
    // Esc comes back as itself, so a caller has to handle it beside the two letters. In the third
    // row 'q' and '1' beep before 'n' answers.
    for (const Case& c : std::vector<Case>{
             {{'y'}, 'Y', 0}, {{'N'}, 'N', 0}, {{'q', '1', 'n'}, 'N', 2}, {{KeyEsc}, KeyEsc, 0}}) {
        ResetScripted();
        ClearTextScreen(TestScreen().model, 0x07);
        std::vector<Cell> before = Snapshot();
        QueueKeys(c.keys);
        uint8_t answer = ChoiceBox(TestScreen(), 8, 0x30, 0x3F, 2, 'y', 'n', 0xFF, DoubleFrame,
                                   "Do you want to quit Lexoma?");
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(CountSounds(Sound::Tone), c.tones);
        EXPECT_EQ(CountSounds(Sound::Bell), 0);
        EXPECT_EQ(Snapshot(), before);
    }
}

// The 'n' is queued last so that a wrongly skipped 'Y' would show up as the answer 'N'.
TEST_F(BoxesTest, UnknownExtendedKeyNeverPassesForAnAnswer) {
    QueueExtended(Scan::Unknown);
    QueueExtended('Y');
    QueueKey('n');
    EXPECT_EQ(ChoiceBox(TestScreen(), 8, 0x30, 0x3F, 2, 'Y', 'N', 0xFF, DoubleFrame, "?"), 'Y');
    // The extended key whose scan code equals 'Y' is taken as that KeyCode, as the
    // boxes compare KeyCodes; the unknown key only beeps.
    EXPECT_EQ(CountSounds(Sound::Tone), 1);
}

TEST_F(BoxesTest, NoticeBoxStaysAndClampsItsRow) {
    // Row 0 is moved down to row 1. The width is the 27 characters plus 6, and the left column 40
    // - 33 / 2 = 24, which puts the right border at column 56.
    NoticeBox(TestScreen(), 0, 0x30, 0xBF, "Please Wait...Finding Files", SingleFrame);
    // Width 33, left column 24, at row 1.
    EXPECT_EQ(CellAt(TestScreen().model, 1, 24).ch, 0xDA);
    EXPECT_EQ(CellAt(TestScreen().model, 1, 56).ch, 0xBF);
    EXPECT_EQ(TextAt(3, 27, 53), "Please Wait...Finding Files");
    EXPECT_EQ(AttrAt(3, 27), 0xBF);
    EXPECT_GE(Scripted.presents, 1);
    // Row 20 is moved up to row 17. One character gives width 7, hence left column 40 - 3 = 37.
    NoticeBox(TestScreen(), 20, 0x30, 0x3F, "x", SingleFrame);
    EXPECT_EQ(CellAt(TestScreen().model, 17, 40 - 7 / 2).ch, 0xDA);
}

} // namespace

namespace {
TEST(ChoiceBoxLayout, QuitQuestionAnswerLine) {
    ResetScripted();
    ClearTextScreen(TestScreen().model, 0x07);
    Scripted.recordFrames = true;
    QueueKey('n');
    ChoiceBox(TestScreen(), 8, 0x30, 0x3F, 2, 'y', 'n', 0xFF, DoubleFrame,
              "Do you want to quit Lexoma?");
    const std::vector<Cell>& frame = Scripted.frames.at(0);
    EXPECT_EQ(FrameText(frame, 8, 24, 24), "\xC9");
    EXPECT_EQ(FrameText(frame, 14, 56, 56), "\xBC");
    EXPECT_EQ(FrameText(frame, 10, 27, 53), "Do you want to quit Lexoma?");
    // The seven characters are centred in the 33 columns: 24 + (33 - 7) / 2 = 37. The letters take
    // the text attribute, the brackets the frame attribute.
    EXPECT_EQ(FrameText(frame, 12, 37, 43), "[Y]/[N]");
    EXPECT_EQ(FrameAttr(frame, 12, 37), 0x30);
    EXPECT_EQ(FrameAttr(frame, 12, 38), 0x3F);
    EXPECT_EQ(FrameAttr(frame, 12, 42), 0x3F);
    EXPECT_EQ(FrameAttr(frame, 12, 43), 0x30);
}
} // namespace
