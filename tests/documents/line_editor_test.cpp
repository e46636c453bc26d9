/*
 * Feeds queued keys to EditLine and checks the text it leaves, the cells of the field, the cursor
 * column and the number of error tones. The text is edited in place, and Esc or Enter ends the
 * call, so each script has to close with one of them; the Edit() helper adds the Esc itself. The
 * field is row 14, columns 11 to 70. With a limit of 60 the text cannot outgrow it, while the
 * larger limit makes it scroll behind three dots. A short test of RepeatChar stands at the end.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "documents/document_steps.h"
#include "documents/line_editor.h"
#include "screen/console.h"
#include "support/screen_test.h"

namespace {

// The Ext flag keeps a scan code apart from a plain character of the same number, so both kinds
// fit in one list of keys.
constexpr int Left = Ext | Scan::Left, Right = Ext | Scan::Right, Home = Ext | Scan::Home,
              End = Ext | Scan::End, Del = Ext | Scan::Del, CtrlEnd = Ext | Scan::CtrlEnd;
// Well above the field's 60 cells, so that a text scrolls instead of being cut.
constexpr int LongLimit = 4095;
const char Shade = static_cast<char>(ShadeChar);

std::string Shades(size_t count) {
    return std::string(count, Shade);
}

std::string FieldText() {
    return TextAt(14, 11, 70);
}

// Distinct-looking characters, so that a cell shows which one it is.
std::string Sample(size_t length) {
    // The 62 characters repeat only after a full round, so a view shifted by fewer than 62 places
    // shows up as a wrong character.
    const std::string pool = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text += pool[i % pool.size()];
    }
    return text;
}

class LineEditorTest : public ::testing::Test {
  protected:
    void SetUp() override { StartScripted(); }

    // Edits text in the directory box's field with the keys, then Esc.
    std::string Edit(std::string text, const std::vector<int>& keys, int limit = 60) {
        QueueKeys(keys);
        // Without this closing key EditLine would go on asking for input after the script.
        QueueKey(KeyEsc);
        // EditLine takes the column (11) before the row (14), the reverse of TextAt. The text is
        // this helper's own copy, so the caller's string stays unchanged.
        ending = EditLine(TestScreen(), text, 60, 11, 14, limit, TestHooks());
        return text;
    }

    Key ending = Key::None;
};

TEST_F(LineEditorTest, FieldShowsTheTextShadedAfterItWithTheCursorPastIt) {
    std::string text = Edit("/docs/", {});
    EXPECT_EQ(text, "/docs/");
    EXPECT_EQ(FieldText(), "/docs/" + Shades(54));
    for (int column = 11; column <= 70; ++column) {
        ASSERT_EQ(AttrAt(14, column), FieldAttr) << column;
    }
    EXPECT_EQ(TestScreen().model.CursorRow, 14);
    // Character 0 stands in column 11, so six characters put the cursor at 11 + 6 = 17.
    EXPECT_EQ(TestScreen().model.CursorColumn, 17);
    EXPECT_EQ(ending, Key::Escape);
    EXPECT_EQ(TestScreen().console.attr, 15);
}

TEST_F(LineEditorTest, KeysEditTheTextAsTheTableSays) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> keys;
        std::string result;
        int cursorColumn;
        // A key that cannot do anything gives one tone, except Del after the text, which is
        // silent.
        int tones;
    };
    // Each case starts with the cursor just past the text. For "ABCD" that is column 15; two Lefts
    // bring it to C in column 13, and Backspace removes B and leaves it in 12. Right does not go
    // beyond the last character, so on "ABC" the third one beeps in column 13, and only End
    // reaches 14. In the row of meaningless keys all seven beep, since 127 and 200 are not taken
    // as typed characters.
    const std::vector<Case> cases = {
        {"Backspace with the cursor on C", "ABCD", {Left, Left, KeyBackspace}, "ACD", 12, 0},
        {"Backspace at the end", "ABCD", {KeyBackspace}, "ABC", 14, 0},
        {"Backspace at the start beeps", "ABCD", {Home, KeyBackspace}, "ABCD", 11, 1},
        {"typing at the start inserts", "ABCD", {Home, 'x'}, "xABCD", 12, 0},
        {"typing in the middle inserts", "ABCD", {Left, 'x', 'y'}, "ABCxyD", 16, 0},
        {"Del under the cursor", "ABCD", {Home, Del}, "BCD", 11, 0},
        {"Del after the text deletes nothing", "ABCD", {Del}, "ABCD", 15, 0},
        {"Left at the start beeps", "AB", {Home, Left}, "AB", 11, 1},
        {"Right stops on the last character", "ABC", {Home, Right, Right, Right}, "ABC", 13, 1},
        {"Right on an empty text beeps", "", {Right}, "", 11, 1},
        {"End goes past the last character", "ABC", {Home, End}, "ABC", 14, 0},
        {"keys without a meaning beep",
         "AB",
         {Ext | Scan::Up, Ext | Scan::PgDn, 9, 1, 127, 200, Ext | 254},
         "AB",
         13,
         7},
        {"Ctrl-End empties the text", "ABCD", {CtrlEnd}, "", 11, 0},
        {"Ctrl-End, then typing", "ABCD", {CtrlEnd, 'x', 'y'}, "xy", 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with fresh keys, screen and tone count.
        StartScripted();
        std::string result = Edit(c.text, c.keys);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(FieldText().substr(0, result.size()), result);
        EXPECT_EQ(TestScreen().model.CursorColumn, c.cursorColumn);
        EXPECT_EQ(CountSounds(Sound::Tone), c.tones);
    }
}

TEST_F(LineEditorTest, BackspaceOnABCDLeavesACDWithTheCursorOnC) {
    std::string text = Edit("ABCD", {Left, Left, KeyBackspace});
    EXPECT_EQ(text, "ACD");
    // The characters after B move one cell left, and the cell D gave up, column 14, has to be
    // shaded again.
    EXPECT_EQ(FieldText(), "ACD" + Shades(57));
    EXPECT_EQ(TestScreen().model.CursorColumn, 12);
    EXPECT_EQ(TextAt(14, 12, 12), "C");
}

TEST_F(LineEditorTest, TypingOnTheLastCellReplacesItAndBeeps) {
    // With 59 characters the cursor stands on the last cell, column 70. Y fills that cell, but the
    // cursor has nowhere to go, so it stays and a tone sounds.
    std::string text = Edit(std::string(59, 'a'), {'Y'});
    EXPECT_EQ(text, std::string(59, 'a') + "Y");
    EXPECT_EQ(TestScreen().model.CursorColumn, 70);
    EXPECT_EQ(CountSounds(Sound::Tone), 1);

    StartScripted();
    // Because the cursor stayed on Y, the next key overwrites it instead of being refused.
    text = Edit(std::string(59, 'a'), {'Y', 'Z'});
    EXPECT_EQ(text, std::string(59, 'a') + "Z");
    EXPECT_EQ(FieldText(), std::string(59, 'a') + "Z");
    EXPECT_EQ(TestScreen().model.CursorColumn, 70);
    EXPECT_EQ(CountSounds(Sound::Tone), 2);
}

TEST_F(LineEditorTest, AFullTextTakesNoMoreAtItsEndAndLosesItsLastOnInsert) {
    const std::string full = Sample(60);
    EXPECT_EQ(Edit(full, {'Q'}), full);
    // A text that is full from the start puts the cursor at 11 + 60 = 71, past the field. There a
    // typed character is dropped without a tone, unlike on the last cell.
    EXPECT_EQ(TestScreen().model.CursorColumn, 71);
    EXPECT_EQ(CountSounds(Sound::Tone), 0);

    StartScripted();
    // Inserting into a full text pushes its last character out, so the length stays 60.
    EXPECT_EQ(Edit(full, {Home, 'Q'}), "Q" + full.substr(0, 59));
    EXPECT_EQ(FieldText(), "Q" + full.substr(0, 59));
    EXPECT_EQ(TestScreen().model.CursorColumn, 12);

    // The cell a full text gives up is shaded, the field's last one too.
    StartScripted();
    EXPECT_EQ(Edit(full, {KeyBackspace}), full.substr(0, 59));
    EXPECT_EQ(FieldText(), full.substr(0, 59) + Shades(1));
}

TEST_F(LineEditorTest, CtrlEndLeavesTheLastCellInTheOtherAttribute) {
    Scripted.recordFrames = true;
    std::string text = "ABCD";
    QueueExtended(Scan::CtrlEnd);
    QueueKey(KeyEnter);
    Key ending = EditLine(TestScreen(), text, 60, 11, 14, 60, TestHooks());
    // A frame is recorded at each wait for a key: the first before Ctrl-End, the second before
    // Enter. The second is the one to look at, since Enter blanks the field afterwards.
    ASSERT_EQ(Scripted.frames.size(), 2u);
    const std::vector<Cell>& frame = Scripted.frames[1];
    EXPECT_EQ(FrameText(frame, 14, 11, 70), Shades(60));
    for (int column = 11; column <= 69; ++column) {
        ASSERT_EQ(FrameAttr(frame, 14, column), FieldAttr) << column;
    }
    // Ctrl-End shades the whole field but leaves column 70 in attribute 0x07, and this look is
    // kept on purpose by the test.
    EXPECT_EQ(FrameAttr(frame, 14, 70), 0x07);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ending, Key::Enter);
}

TEST_F(LineEditorTest, EnterBlanksTheFieldAfterTheTextInTheConsoleAttribute) {
    // A value different from FieldAttr shows which cells Enter repaints: the five of the text keep
    // theirs, and columns 16 to 70 take this one.
    TestScreen().console.attr = 0x1B;
    std::string text = "/tmp/";
    QueueKey(KeyEnter);
    EXPECT_EQ(EditLine(TestScreen(), text, 60, 11, 14, 60, TestHooks()), Key::Enter);
    EXPECT_EQ(FieldText(), "/tmp/" + std::string(55, ' '));
    EXPECT_EQ(AttrAt(14, 15), FieldAttr);
    EXPECT_EQ(AttrAt(14, 16), 0x1B);
    EXPECT_EQ(AttrAt(14, 70), 0x1B);
    EXPECT_EQ(TestScreen().console.attr, 0x1B);
}

TEST_F(LineEditorTest, F1ShowsTheDirectoryHelpAndKeepsEditing) {
    Scripted.recordFrames = true;
    // Made visible first, so that the check below can tell whether the cursor is still shown after
    // the help page.
    SetCursorVisibility(TestScreen().model, CursorShown);
    std::string text = "AB";
    QueueExtended(Scan::F1);
    QueueKey(KeyEsc); // closes the help page
    // Lands after "AB" only if the help page left both the text and the cursor position alone.
    QueueKey('C');
    QueueKey(KeyEsc);
    EditLine(TestScreen(), text, 60, 11, 14, 60, TestHooks());
    EXPECT_TRUE(SomeFrameShows("Current directory is automatically placed in"));
    EXPECT_EQ(text, "ABC");
    EXPECT_TRUE(CursorIsVisible(TestScreen().model));
    EXPECT_EQ(FieldText(), "ABC" + Shades(57));
    EXPECT_EQ(CountSounds(Sound::Tone), 0);
}

TEST_F(LineEditorTest, AUtf8CharacterIsOneCell) {
    const std::string zoe = "/home/zo\xC3\xAB/";
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> keys;
        std::string result;
        std::string shown;
        int cursorColumn;
    };
    // The text keeps its UTF-8 bytes while each character takes one cell: the path has 11 bytes
    // but 10 characters, so the cursor is at 11 + 10 = 21. A byte that is not valid UTF-8 counts
    // as a character, and a control byte stays in the text though it shows as "?". Some literals
    // are split because a hex escape would swallow a following letter such as "b" or "c".
    const std::vector<Case> cases = {
        {"shown as its glyph", zoe, {}, zoe, "/home/zo\x89/", 21},
        {"deleted whole by Backspace",
         zoe,
         {KeyBackspace, KeyBackspace},
         "/home/zo",
         "/home/zo",
         19},
        {"deleted whole by Del",
         "ab\xC3\xAB"
         "cd",
         {Home, Right, Right, Del},
         "abcd",
         "abcd",
         13},
        {"moved over as one",
         "\xC3\xAB\xC3\xBC",
         {Left, 'x'},
         "\xC3\xABx\xC3\xBC",
         "\x89x\x81",
         13},
        {"typing next to it keeps it whole", "\xC3\xAB", {Home, 'x'}, "x\xC3\xAB", "x\x89", 12},
        {"a stray byte is a cell of its own",
         "a\xFF"
         "b",
         {Left, KeyBackspace},
         "ab",
         "ab",
         12},
        {"control bytes show as ?", "a\x1b[1m", {}, "a\x1b[1m", "a?[1m", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartScripted();
        std::string result = Edit(c.text, c.keys);
        EXPECT_EQ(result, c.result);
        // The expected cells are one byte each, so size() counts cells here, which it would not do
        // for the UTF-8 text.
        EXPECT_EQ(FieldText(), c.shown + Shades(60 - c.shown.size()));
        EXPECT_EQ(TestScreen().model.CursorColumn, c.cursorColumn);
    }
}

TEST_F(LineEditorTest, ATextLongerThanTheFieldShowsItsEndBehindDots) {
    const std::string text = Sample(100);
    EXPECT_EQ(Edit(text, {}, LongLimit), text);
    // Three dots, characters 44 to 99 and one free cell for the cursor make 3 + 56 + 1 = 60.
    EXPECT_EQ(FieldText(), "..." + text.substr(44) + Shades(1));
    EXPECT_EQ(TestScreen().model.CursorColumn, 70);

    StartScripted();
    EXPECT_EQ(Edit(text, {Home}, LongLimit), text);
    EXPECT_EQ(FieldText(), text.substr(0, 60));
    EXPECT_EQ(TestScreen().model.CursorColumn, 11);
}

TEST_F(LineEditorTest, TheCursorStaysInTheFieldOnItsCharacterWhileMoving) {
    const std::string text = Sample(100);
    // Goes one Left beyond the 100 characters, so the stop at the start is covered too.
    for (int lefts = 0; lefts <= 101; ++lefts) {
        SCOPED_TRACE(lefts);
        StartScripted();
        Edit(text, std::vector<int>(static_cast<size_t>(lefts), Left), LongLimit);
        int pos = std::max(100 - lefts, 0);
        int column = TestScreen().model.CursorColumn;
        ASSERT_GE(column, 11);
        ASSERT_LE(column, 70);
        // At position 100 the cursor is past the text and there is no character to compare.
        if (pos < 100) {
            ASSERT_EQ(TextAt(14, column, column), text.substr(static_cast<size_t>(pos), 1));
        }
        // The sample holds no dots, so these three cells prove that the view is scrolled. If it is
        // not, the first cell must show the first character.
        bool scrolled = TextAt(14, 11, 13) == "...";
        if (!scrolled) {
            ASSERT_EQ(TextAt(14, 11, 11), text.substr(0, 1));
        }
    }
    for (int rights = 0; rights <= 100; ++rights) {
        SCOPED_TRACE(rights);
        StartScripted();
        std::vector<int> keys{Home};
        keys.insert(keys.end(), static_cast<size_t>(rights), Right);
        Edit(text, keys, LongLimit);
        // Right stops on the last character, position 99, so the hundredth press changes nothing.
        int pos = std::min(rights, 99);
        int column = TestScreen().model.CursorColumn;
        ASSERT_GE(column, 11);
        ASSERT_LE(column, 70);
        ASSERT_EQ(TextAt(14, column, column), text.substr(static_cast<size_t>(pos), 1));
    }
}

TEST_F(LineEditorTest, TypingPastTheFieldScrollsAndKeepsEveryCharacter) {
    const std::string typed = Sample(80);
    std::vector<int> keys(typed.begin(), typed.end());
    EXPECT_EQ(Edit("", keys, LongLimit), typed);
    // The view follows the typing: characters 24 to 79 remain visible, with a free cell for the
    // next one.
    EXPECT_EQ(FieldText(), "..." + typed.substr(24) + Shades(1));
    EXPECT_EQ(TestScreen().model.CursorColumn, 70);
    EXPECT_EQ(CountSounds(Sound::Tone), 0);
}

TEST_F(LineEditorTest, DeletingFromALongTextBringsItsStartBack) {
    const std::string text = Sample(70);
    // Eleven deletions leave 59 characters, which fit together with the cursor's cell, so the dots
    // must go.
    std::vector<int> keys(11, KeyBackspace);
    EXPECT_EQ(Edit(text, keys, LongLimit), text.substr(0, 59));
    EXPECT_EQ(FieldText(), text.substr(0, 59) + Shades(1));
    EXPECT_EQ(TestScreen().model.CursorColumn, 70);

    StartScripted();
    EXPECT_EQ(Edit(text, {CtrlEnd, 'x'}, LongLimit), "x");
    EXPECT_EQ(FieldText(), "x" + Shades(59));
    EXPECT_EQ(AttrAt(14, 70), 0x07);
}

TEST(RepeatCharTest, CountsBelowOneGiveNothingAndSixtyIsTheMost) {
    EXPECT_EQ(RepeatChar('x', 0), "");
    // A negative count has to be caught before it becomes an unsigned string length, where it
    // would be enormous.
    EXPECT_EQ(RepeatChar('x', -3), "");
    EXPECT_EQ(RepeatChar('x', 3), "xxx");
    EXPECT_EQ(RepeatChar('x', 75), std::string(60, 'x'));
}

} // namespace
