/*
 * Runs the report screen on scripted keys and inspects the character cells it leaves. A test
 * builds a Rating with Rated, queues its keys and calls Show, which returns once Esc ends the
 * report. The keys must therefore be queued before the call. What was visible during the wait is
 * read from the recorded frames, and what remains afterwards from the screen model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/charts.h"
#include "engine/rating.h"
#include "report/report_screen.h"
#include "support/screen_test.h"

namespace {
using lexoma::Scale;

// Character codes of code page 437: the solid block for the colour bar and the dark shade for the
// monochrome one.
constexpr uint8_t FullBlock = 219;
constexpr uint8_t DarkShade = 178;

class ReportScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(true); }

    // Can be called again within a test to replace the colour screen that SetUp started.
    void Start(bool colour) {
        StartScripted(colour);
        Scripted.recordFrames = true;
        // The report is shown from the EVALUATE pull-down, which stays open.
        TestApp().bar.pullDownOpen = true;
    }

    // The rating of a reading of 100 words in the sentences given, with the
    // raw syllable total and the negative words and sentences given.
    static lexoma::Rating Rated(Scale scale, int rawSyllables = 146, int sentences = 5,
                                int negativeWords = 0, int negativeSentences = 0) {
        lexoma::engine::SampleCounts counts;
        counts.wordTotal = 100;
        counts.sentenceTotal = sentences;
        // The raw total is adjusted on the way to the remarks: the default of 146 is reported as
        // 150 syllables.
        counts.syllableTotal = rawSyllables;
        counts.negativeWordTotal = negativeWords;
        counts.negativeSentenceTotal = negativeSentences;
        counts.letterSeen = true;
        return lexoma::engine::RateReading(scale, counts);
    }

    // Needs an Esc in the queue for each call, plus one more for a help page opened on the way.
    static void Show(const lexoma::Rating& rating, const std::string& name = "essay.txt") {
        ShowReport(TestScreen(), rating, name, TestHooks());
    }

    // The number of bar cells on row 10 from column 15, checking that they
    // are drawn with ch in the panel attribute and that nothing else is.
    static int BarCells(uint8_t ch) {
        int cells = 0;
        // Leaves out columns 1 and 80, which belong to the panel's frame.
        for (int column = 2; column <= 79; ++column) {
            const Cell& cell = CellAt(TestScreen().model, 10, column);
            if (cell.ch == ' ') {
                continue;
            }
            EXPECT_EQ(cell.ch, ch) << column;
            EXPECT_EQ(cell.attr, TestScreen().colors.PanelAttr) << column;
            // Each cell must stand where the count so far puts it, so a gap or a late start fails
            // at the first cell out of place. A bar of 32 cells covers columns 15 to 46.
            EXPECT_EQ(column, 15 + cells) << "bar cells run from column 15 without a gap";
            ++cells;
        }
        return cells;
    }
};

TEST_F(ReportScreenTest, FieldsPositionsAndAttributes) {
    QueueKey(KeyEsc);
    Show(Rated(Scale::ReadingEase));
    const ColorSchemeRecord& cs = TestScreen().colors;
    // The field spans 51 columns, 29 to 79: 35 characters of name and title, then 16 blanks.
    EXPECT_EQ(TextAt(6, 29, 79), "essay.txt Rudolf Flesh Reading Ease" + std::string(16, ' '));
    EXPECT_EQ(AttrAt(6, 29), cs.PanelAttr);
    // The nine characters of the name end at column 37, where the attribute changes.
    EXPECT_EQ(AttrAt(6, 37), cs.PanelAttr);
    EXPECT_EQ(AttrAt(6, 38), cs.LabelAttr); // the title's leading space
    EXPECT_EQ(AttrAt(6, 63), cs.LabelAttr);
    EXPECT_EQ(TextAt(7, 29, 60), "Standard...Reader's Digest Level");
    EXPECT_EQ(AttrAt(7, 29), cs.PanelAttr);
    // First column of the level name, after the 8 letters of the category and 3 dots.
    EXPECT_EQ(AttrAt(7, 40), cs.PanelAttr);
    EXPECT_EQ(TextAt(14, 7, 70),
              "   The 100 word sample contained 5 sentences and 150 syllables, ");
    EXPECT_EQ(AttrAt(14, 7), cs.ValueAttr);
    // The comment box is 72 columns wide inside, 5 to 76. Remark lines of up to 68 start at column
    // 7, which leaves a margin of two on both sides.
    EXPECT_EQ(TextAt(14, 5, 6), "  ");
    for (int row = 14; row <= 19; ++row) {
        EXPECT_NE(TextAt(row, 7, 20), std::string(14, ' ')) << row;
    }
    // Six remark lines fill rows 14 to 19, so the seventh row of the box stays blank.
    EXPECT_EQ(TextAt(20, 5, 76), std::string(72, ' '));
    EXPECT_EQ(BarCells(FullBlock), 32); // a score of 63
    // The labels, scale and frames of the panel are left as they were.
    EXPECT_EQ(TextAt(6, 15, 27), "Evaluation  :");
    EXPECT_EQ(TextAt(13, 37, 43), "Comment");
}

TEST_F(ReportScreenTest, EscLabelWhileWaitingAndAfterwards) {
    QueueKey(KeyEsc);
    Show(Rated(Scale::HumanInterest));
    // One key read gives one frame, taken while the report was still waiting for Esc.
    ASSERT_EQ(Scripted.frames.size(), 1u);
    EXPECT_EQ(FrameText(Scripted.frames[0], 2, 52, 65), " ESC=CONTINUE ");
    EXPECT_EQ(FrameAttr(Scripted.frames[0], 2, 52), TestScreen().colors.PanelAttr);
    EXPECT_EQ(FrameText(Scripted.frames[0], 6, 29, 56), "essay.txt Rudolf Flesh Human");
    // Padded to the 14 columns of the longer label, so nothing of CONTINUE is left behind.
    EXPECT_EQ(TextAt(2, 52, 65), " ESC=QUIT     ");
    EXPECT_EQ(AttrAt(2, 62), TestScreen().colors.PanelAttr);
    EXPECT_TRUE(Scripted.sounds.empty());
}

TEST_F(ReportScreenTest, OtherKeysBeepAndHelpIsFollowedByABeep) {
    QueueKey('a');
    QueueKey(KeyEnter);
    QueueExtended(Scan::Down);
    QueueExtended(Scan::F1);
    QueueKey(KeyEsc); // closes the help page
    QueueKey(KeyEsc); // ends the report
    Show(Rated(Scale::Negativity));
    // The letter, Enter and Down beep once each, and F1 beeps after its help page closes. Neither
    // Esc makes a tone.
    EXPECT_EQ(CountSounds(Sound::Tone), 4);
    EXPECT_EQ(KeysLeft(), 0u);
    // One frame for each of the six keys, so frame 4 belongs to the Esc that closes the help and
    // frame 5 to the one that ends the report.
    ASSERT_EQ(Scripted.frames.size(), 6u);
    // The fifth read is the help page's own.
    EXPECT_EQ(FrameText(Scripted.frames[4], 8, 16, 65),
              "    Lexoma reads and evaluates the first 100 words");
    // The help page put the report back, and the bar still says Esc continues.
    EXPECT_EQ(FrameText(Scripted.frames[5], 6, 29, 61), "essay.txt Approximate Negativity ");
    EXPECT_EQ(FrameText(Scripted.frames[5], 2, 52, 65), " ESC=CONTINUE ");
    EXPECT_EQ(FrameText(Scripted.frames[5], 8, 15, 26), "0   10   20 ");
}

TEST_F(ReportScreenTest, BarLengthFollowsTheScore) {
    struct Case {
        Scale scale;
        int score;
        int cells;
    };
    // The lengths are half the score, rounded down, plus one: 25 gives 12 + 1 = 13. Even a score
    // of 0 shows one cell.
    for (const Case& c : std::vector<Case>{{Scale::ReadingEase, 0, 1},
                                           {Scale::ReadingEase, 1, 1},
                                           {Scale::ReadingEase, 25, 13},
                                           {Scale::ReadingEase, 92, 47},
                                           {Scale::ReadingEase, 100, 51},
                                           {Scale::HumanInterest, 90, 46},
                                           {Scale::Negativity, 53, 27}}) {
        SCOPED_TRACE(c.score);
        lexoma::Rating rating = Rated(c.scale);
        rating.score = c.score;
        // The bar is a stored field that does not follow a changed score, so both are set.
        // Category and remarks stay those of the original rating.
        rating.bar = lexoma::engine::BarLength(c.score);
        QueueKey(KeyEsc);
        Show(rating);
        EXPECT_EQ(BarCells(FullBlock), c.cells);
        if (c.score == 100) {
            // It ends under the first "0" of "100", one column past the ruler.
            EXPECT_EQ(CellAt(TestScreen().model, 10, 65).ch, FullBlock);
            EXPECT_EQ(CellAt(TestScreen().model, 8, 65).ch, '0');
            EXPECT_EQ(CellAt(TestScreen().model, 9, 64).ch, 217);
        }
    }
}

TEST_F(ReportScreenTest, MonochromeBarUsesTheShade) {
    // SetUp has already started a colour screen, so the test starts over in monochrome. Only the
    // bar's character differs; its length for this rating is still 32.
    Start(false);
    ASSERT_TRUE(TestScreen().mono);
    QueueKey(KeyEsc);
    Show(Rated(Scale::ReadingEase));
    EXPECT_EQ(BarCells(DarkShade), 32);
    EXPECT_EQ(AttrAt(6, 38), TestScreen().colors.LabelAttr);
}

// The fuller report has to come first: its seventh remark line, longer name and longer bar are
// what the second must erase.
TEST_F(ReportScreenTest, ASecondReportLeavesNothingOfTheFirst) {
    lexoma::Rating first = Rated(Scale::Negativity, 146, 5, 2, 5);
    ASSERT_EQ(first.remarks.size(), 7u); // negativity remarks run to 7 lines
    QueueKey(KeyEsc);
    Show(first);
    ASSERT_NE(TextAt(20, 7, 20), std::string(14, ' '));
    lexoma::Rating second = Rated(Scale::ReadingEase, 100, 20);
    ASSERT_EQ(second.remarks.size(), 6u);
    // Score and bar are forced to their smallest so that leftover bar cells would be counted. The
    // level name still comes from the rating itself.
    second.score = 0;
    second.bar = 1;
    second.category = "Ultra Difficult";
    QueueKey(KeyEsc);
    Show(second, "b");
    EXPECT_EQ(TextAt(6, 29, 79), "b Rudolf Flesh Reading Ease" + std::string(24, ' '));
    EXPECT_EQ(TextAt(7, 29, 79), "Ultra Difficult...Comic Book Level" + std::string(17, ' '));
    EXPECT_EQ(BarCells(FullBlock), 1);
    EXPECT_EQ(TextAt(20, 5, 76), std::string(72, ' '));
}

TEST_F(ReportScreenTest, LongOrStrangeNamesAreCutSoTheTitleFits) {
    struct Case {
        std::string name, ext;
        Scale scale;
        std::string row;
    };
    // These 28 characters leave 23 of the 51 columns for the name. The 44 character name is cut to
    // 22 and a tilde, while the one of exactly 23 stays whole. Control characters become question
    // marks, and the two UTF-8 bytes of the accented letter become one code page byte.
    const std::string title = " Rudolf Flesh Human Interest";
    const std::vector<Case> cases = {
        {std::string(40, 'n'), ".txt", Scale::HumanInterest, std::string(22, 'n') + "~" + title},
        {std::string(23 - 4, 'n'), ".txt", Scale::HumanInterest,
         std::string(19, 'n') + ".txt" + title},
        {"bad\x1b[2Jname", ".t\txt", Scale::ReadingEase,
         "bad?[2Jname.t?xt Rudolf Flesh Reading Ease"},
        {"caf\xc3\xa9", ".txt", Scale::Negativity, "caf\x82.txt Approximate Negativity"},
    };
    for (const Case& c : cases) {
        QueueKey(KeyEsc);
        Show(Rated(c.scale), c.name + c.ext);
        EXPECT_EQ(TextAt(6, 29, 79), c.row + std::string(51 - c.row.size(), ' '));
    }
    // Column 80 keeps the panel's frame.
    EXPECT_EQ(CellAt(TestScreen().model, 6, 80).ch, 179);
}

} // namespace
