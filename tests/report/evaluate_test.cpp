/*
 * Runs one evaluation after another against a scripted keyboard and screen, and compares the
 * captured frames cell by cell with the report, refusal or error box expected. A test writes a
 * document, Choose opens it and marks it as selected, and Evaluate queues the keys and makes the
 * call; the test then reads Scripted.frames and often compares a Snapshot taken before with one
 * taken after. The session, the screen and Scripted are shared by the tests, so SetUp starts them
 * and TearDown closes the document. Choose has to come before Evaluate wherever a document is to
 * be read, and keys must be queued before the call, because nobody is there to press them later.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "app/app.h"
#include "app/menus.h"
#include "files/text_file.h"
#include "report/evaluate.h"
#include "screen/io_check.h"
#include "support/counting_cases.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace {
using lexoma::Scale;

const std::string NotSelected = "File not selected!";
const std::string TooFew = "File sampleless than 100 words!  Cannot Evaluate.";
const std::string NotEnglish = "Not an English Text File or no Punctuation!   Cannot Evaluate.";

// Ten words, ten syllables, one sentence.
const std::string TenWords = "The cat sat on the mat and ate the fish. ";

// A box's message row holds the message centred; this finds it anywhere on
// the row.
bool RowHolds(const std::vector<Cell>& frame, int row, const std::string& text) {
    return FrameText(frame, row, 1, 80).find(text) != std::string::npos;
}

class EvaluateTest : public ::testing::Test {
  protected:
    // The framework builds a new fixture object for each test, so documents of the same name in
    // two tests do not meet.
    scratch::Directory dir;

    void SetUp() override {
        StartScripted();
        // Set after StartScripted here and again after each StartScripted inside a loop, since the
        // tests count and index the frames.
        Scripted.recordFrames = true;
    }

    // An evaluation leaves the document open, and the session outlives the fixture, so the
    // descriptor has to be given up here.
    void TearDown() override { CloseTextFile(TestSession().SampleFile); }

    std::string Write(const std::string& name, const std::string& text) {
        dir.WriteFile(name, text);
        return dir.Join(name);
    }

    // What the file chooser does when the user picks a document.
    static void Choose(const std::string& path) {
        Session& state = TestSession();
        state.FileSpec = path;
        // For "/tmp/d/hundred.txt" this keeps "hundred.txt". With no slash, rfind gives npos,
        // adding 1 wraps to 0, and the whole path is kept.
        state.FileMask = path.substr(path.rfind('/') + 1);
        // Kept apart from FileSpec and FileMask: two tests below overwrite those and still expect
        // the document's name on the screen.
        state.DocumentPath = path;
        AssignTextFile(state.SampleFile, path);
        // A failed ASSERT returns from Choose alone, before FileSelected is set; the calling test
        // goes on.
        ASSERT_FALSE(ResetTextFile(state.SampleFile).Failed());
        state.FileSelected = true;
    }

    // Evaluates with the keys given and checks that all of them were used.
    static void Evaluate(Scale scale, const std::vector<int>& keys) {
        QueueKeys(keys);
        EvaluateSample(TestScreen(), TestSession(), scale, TestHooks());
        // A key left over means that a box expected to wait for it never appeared.
        EXPECT_EQ(KeysLeft(), 0u);
    }
};

TEST_F(EvaluateTest, HundredWordsAreReported) {
    // 10 times 10 words is exactly 100, the smallest sample that is rated; the next test has 99
    // refused.
    Choose(Write("hundred.txt", Repeat(TenWords, 10)));
    std::vector<Cell> before = Snapshot();
    Evaluate(Scale::ReadingEase, {KeyEsc});
    ASSERT_EQ(Scripted.frames.size(), 1u);
    const std::vector<Cell>& report = Scripted.frames[0];
    const ColorSchemeRecord& cs = TestScreen().colors;
    EXPECT_EQ(FrameText(report, 6, 29, 65), "hundred.txt Rudolf Flesh Reading Ease");
    EXPECT_EQ(FrameAttr(report, 6, 29), cs.PanelAttr);
    // The name fills columns 29 to 39, so column 40, the blank before the title, is the first cell
    // in the label's colour.
    EXPECT_EQ(FrameAttr(report, 6, 40), cs.LabelAttr);
    // 100 words in 10 sentences; 90 syllables counted, adjusted to 93, raised to 110.
    EXPECT_EQ(FrameText(report, 7, 29, 54), "Easy...Pulp Magazine Level");
    EXPECT_EQ(FrameText(report, 14, 7, 71),
              "   The 100 word sample contained 10 sentences and 110 syllables, ");
    EXPECT_EQ(FrameText(report, 15, 7, 69),
              "averaging 10 words per sentence.  It is rated Easy in an eight ");
    // The bar fills columns 15 to 59. The blank asked for at column 60 makes a longer bar fail
    // too.
    EXPECT_EQ(FrameText(report, 10, 15, 60), std::string(45, '\xdb') + " ");
    EXPECT_EQ(FrameText(report, 2, 52, 65), " ESC=CONTINUE ");
    EXPECT_TRUE(Scripted.sounds.empty());
    // The notice is gone: rows 10 to 15 outside the report's fields are as before.
    for (int column : {1, 80}) {
        for (int row = 10; row <= 15; ++row) {
            // Cells are stored row by row from index 0 while rows and columns count from 1: row
            // 10, column 80 is 9 * 80 + 79 = 799.
            EXPECT_EQ(FrameAttr(report, row, column), before[(row - 1) * 80 + column - 1].attr);
        }
    }
    EXPECT_TRUE(TextFileIsOpen(TestSession().SampleFile));
}

TEST_F(EvaluateTest, RefusalsShowTheirMessageAndRestoreTheScreen) {
    struct Case {
        const char* what;
        std::string text;
        Scale scale;
        // A reference is enough because each case names a constant that outlives the table. A
        // string made from a literal would be gone once the vector had copied its cases.
        const std::string& message;
    };
    // The cases sit on the limits: 90 + 9 words is one short, and 150 words are plenty yet refused
    // for want of a sentence end. The word of 32 letters stands in a text of three words, so it
    // also shows that this refusal goes before the one for too few words.
    const std::vector<Case> cases = {
        {"99 words", Repeat(TenWords, 9) + "The cat sat on the mat and ate fish.",
         Scale::ReadingEase, TooFew},
        {"99 words, human interest", Repeat(TenWords, 9) + "The cat sat on the mat and ate fish.",
         Scale::HumanInterest, TooFew},
        {"150 words without a terminator", Repeat("the cat sat on the mat and ate a fish ", 15),
         Scale::Negativity, NotEnglish},
        {"an empty file", "", Scale::ReadingEase, TooFew},
        {"a word of 32 letters", std::string(32, 'x') + " is long.", Scale::ReadingEase,
         NotEnglish},
        {"exactly 100 words without a letter", counting_cases::HundredWordsWithoutALetter,
         Scale::ReadingEase, NotEnglish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, not per case, and the checks below expect one frame
        // and one bell from each case.
        StartScripted();
        Scripted.recordFrames = true;
        Choose(Write("refused.txt", c.text));
        std::vector<Cell> before = Snapshot();
        Evaluate(c.scale, {27});
        ASSERT_EQ(Scripted.frames.size(), 1u);
        EXPECT_TRUE(RowHolds(Scripted.frames[0], 13, c.message));
        // The box is the message plus 6 columns, centred on column 40. TooFew has 49 characters:
        // 55 / 2 is 27 in whole numbers, so the frame starts at column 13.
        int left = 40 - (static_cast<int>(c.message.size()) + 6) / 2;
        EXPECT_EQ(FrameAttr(Scripted.frames[0], 11, left), TestScreen().colors.ErrorFrameAttr);
        EXPECT_EQ(FrameText(Scripted.frames[0], 11, left, left + 1), "\xda\xc4")
            << "a single-line frame";
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(CountSounds(Sound::Bell), 1);
        EXPECT_TRUE(TextFileIsOpen(TestSession().SampleFile));
    }
}

// The last sentence read brings the count to exactly 100 words: its
// syllables, personal and negative words do not count, and the sentence
// after it is not read (4 sentences, 124 syllables adjusted to 128).
TEST_F(EvaluateTest, ASampleCompletedAtExactlyHundredWords) {
    Choose(Write("exact.txt", counting_cases::HundredWords));
    Evaluate(Scale::ReadingEase, {KeyEsc});
    Evaluate(Scale::HumanInterest, {KeyEsc});
    Evaluate(Scale::Negativity, {KeyEsc});
    ASSERT_EQ(Scripted.frames.size(), 3u);
    EXPECT_EQ(FrameText(Scripted.frames[0], 7, 29, 61), "Fairly Easy...Time Magazine Level");
    EXPECT_EQ(FrameText(Scripted.frames[0], 14, 7, 70),
              "   The 100 word sample contained 4 sentences and 128 syllables, ");
    EXPECT_EQ(FrameText(Scripted.frames[1], 7, 29, 51), "Dull...Scientific Level");
    EXPECT_EQ(FrameText(Scripted.frames[2], 7, 29, 52), "Affirmative...Optimistic");
}

// The shipped samples each show one thing Lexoma does; this keeps them
// doing it.
TEST_F(EvaluateTest, TheShippedSamplesEachShowWhatTheyAreFor) {
    struct Case {
        const char* file;
        Scale scale;
        std::string shown; // on the category's row, or the refusal's message
    };
    const std::vector<Case> cases = {
        {"easy.txt", Scale::ReadingEase, "Very Easy...Comic Book Level"},
        {"dense.txt", Scale::ReadingEase, "Ultra Difficult...Ultra Pedantic Level"},
        {"dialogue.txt", Scale::HumanInterest, "Dramatic...Soap Opera Level"},
        {"negative.txt", Scale::Negativity, "Negative...Cynical"},
        {"news.txt", Scale::ReadingEase, "Fairly Difficult...Literary Level"},
        {"easy.txt", Scale::Negativity, "Affirmative...Optimistic"},
        {"dense.txt", Scale::HumanInterest, "Dull...Scientific Level"},
        {"short.txt", Scale::ReadingEase, TooFew},
        {"nopunct.txt", Scale::ReadingEase, NotEnglish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        StartScripted();
        Scripted.recordFrames = true;
        // The path starts from the source directory given by the build, so the test does not
        // depend on where it is run.
        Choose(std::string(LEXOMA_SOURCE_DIR) + "/samples/" + c.file);
        Evaluate(c.scale, {27});
        ASSERT_EQ(Scripted.frames.size(), 1u);
        // A report has its category on row 7 and a refusal its message on row 13; one check serves
        // both kinds of case.
        EXPECT_TRUE(RowHolds(Scripted.frames[0], 7, c.shown) ||
                    RowHolds(Scripted.frames[0], 13, c.shown));
    }
}

TEST_F(EvaluateTest, NothingChosenReadsNothing) {
    std::vector<Cell> before = Snapshot();
    Evaluate(Scale::ReadingEase, {KeyEsc});
    ASSERT_EQ(Scripted.frames.size(), 1u);
    EXPECT_TRUE(RowHolds(Scripted.frames[0], 13, NotSelected));
    // The reading loop polls the keyboard, so 0 polls shows that the refusal came before any
    // reading. Waiting for the Esc that closes the box is not counted as a poll.
    EXPECT_EQ(Scripted.polls, 0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(EvaluateTest, EscWhileReadingStopsTheSample) {
    Choose(Write("hundred.txt", Repeat(TenWords, 10)));
    std::vector<Cell> before = Snapshot();
    // Two Escs are in play: the type-ahead one, held back for 40 polls, breaks off the reading,
    // and the one given to Evaluate closes the refusal. Read to its end, this document would be
    // rated, so TooFew can only come from the interruption.
    Scripted.pollsBeforeKey = 40;
    QueueTypeAhead(KeyEsc);
    Evaluate(Scale::ReadingEase, {KeyEsc});
    ASSERT_EQ(Scripted.frames.size(), 1u);
    EXPECT_TRUE(RowHolds(Scripted.frames[0], 13, TooFew));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(EvaluateTest, AVanishedFileIsReportedOnceAndNothingIsRead) {
    std::string path = Write("gone.txt", Repeat(TenWords, 10));
    Choose(path);
    // The descriptor opened by Choose could still read the unlinked file, so the message proves
    // that the evaluation opens the path again.
    ASSERT_EQ(unlink(path.c_str()), 0);
    std::vector<Cell> before = Snapshot();
    Evaluate(Scale::ReadingEase, {KeyEsc});
    ASSERT_EQ(Scripted.frames.size(), 1u);
    EXPECT_TRUE(RowHolds(Scripted.frames[0], 13, "File gone.txt Not Found!"));
    EXPECT_EQ(FrameText(Scripted.frames[0], 11, 25, 26), "\xc9\xcd") << "a double-line frame";
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Scripted.polls, 0);
}

// A document whose every read fails: this process's memory, read from
// offset 0, through a link with an ordinary document name.
bool LinkUnreadable(const std::string& path) {
    // Opening this link works, so Choose succeeds and the failure comes only at the first read,
    // where nothing is mapped at address 0. The link is not made when the memory file cannot be
    // read, and the callers then skip.
    return access("/proc/self/mem", R_OK) == 0 && symlink("/proc/self/mem", path.c_str()) == 0;
}

TEST_F(EvaluateTest, AReadErrorIsReportedThenTheSampleIsTooShort) {
    std::string path = dir.Join("unreadable.txt");
    if (!LinkUnreadable(path)) {
        GTEST_SKIP() << "no /proc/self/mem";
    }
    Choose(path);
    std::vector<Cell> before = Snapshot();
    // One Esc for the read error's box and one for the refusal that follows, as no words were
    // counted.
    Evaluate(Scale::Negativity, {KeyEsc, KeyEsc});
    ASSERT_EQ(Scripted.frames.size(), 2u);
    EXPECT_TRUE(RowHolds(Scripted.frames[0], 13, "Drive Disk Read Error!"));
    EXPECT_TRUE(RowHolds(Scripted.frames[1], 13, TooFew));
    EXPECT_EQ(Snapshot(), before);
    // The next evaluation starts clean: no code is left over from the failure.
    Evaluate(Scale::Negativity, {KeyEsc, KeyEsc});
    // Frames add up over both evaluations, two from each, so the second one's error is at index 2.
    ASSERT_EQ(Scripted.frames.size(), 4u);
    EXPECT_TRUE(RowHolds(Scripted.frames[2], 13, "Drive Disk Read Error!"));
}

// The notice stands only while the document is read, when no key is waited for. A read error stops
// the reading with a box that does wait, so its frame catches the notice behind it.
TEST_F(EvaluateTest, TheNoticeBlinksAndNamesTheOpenedDocumentAfterAChangeOfDirectory) {
    std::string path = dir.Join("a-rather-long-document-name.txt");
    if (!LinkUnreadable(path)) {
        GTEST_SKIP() << "no /proc/self/mem";
    }
    Choose(path);
    // Stands in for a change of directory: the wildcard replaces the name in both fields, and
    // DocumentPath still holds the chosen document.
    TestSession().FileSpec = dir.Join("*.*");
    TestSession().FileMask = "*.*";
    Evaluate(Scale::ReadingEase, {KeyEsc, KeyEsc});
    ASSERT_EQ(Scripted.frames.size(), 2u);
    // The read error's box (columns 25 to 54) stands in front of the
    // notice's middle; both ends of the notice's text show.
    const std::vector<Cell>& frame = Scripted.frames[0];
    const std::string text = "Please wait while evaluating a-rather-long-document-name.txt";
    // The text has 60 characters, so left is 40 - 33 = 7 and the text runs from column 10 to 69.
    // The box hides columns 25 to 54, which leaves the first 15 characters, and the last 15 from
    // index 45 on.
    const int left = 40 - (static_cast<int>(text.size()) + 6) / 2;
    EXPECT_EQ(FrameText(frame, 11, left, left + 1), "\xda\xc4");
    EXPECT_EQ(FrameAttr(frame, 11, left), TestScreen().colors.NoticeFrameAttr);
    EXPECT_EQ(FrameText(frame, 13, left + 3, 24), text.substr(0, 24 - (left + 3) + 1));
    EXPECT_EQ(FrameText(frame, 13, 55, left + 2 + static_cast<int>(text.size())),
              text.substr(55 - (left + 3)));
    // Bit 7 of a text-mode attribute makes the cell blink; the mask keeps the result within one
    // byte.
    EXPECT_EQ(FrameAttr(frame, 13, left + 3), (TestScreen().colors.NoticeTextAttr | 0x80) & 0xFF);
}

TEST_F(EvaluateTest, TheReportNamesTheOpenedDocumentAfterAChangeOfDirectory) {
    Choose(Write("hundred.txt", Repeat(TenWords, 10)));
    TestSession().FileSpec = dir.Join("*.*");
    TestSession().FileMask = "*.*";
    Evaluate(Scale::HumanInterest, {KeyEsc});
    ASSERT_EQ(Scripted.frames.size(), 1u);
    EXPECT_EQ(FrameText(Scripted.frames[0], 6, 29, 67), "hundred.txt Rudolf Flesh Human Interest");
    EXPECT_EQ(FrameText(Scripted.frames[0], 7, 29, 51), "Dull...Scientific Level");
}

TEST_F(EvaluateTest, TheSameReportTwiceAndNothingCarriedOverBetweenScales) {
    Choose(Write("hundred.txt", Repeat(TenWords, 10)));
    // The document holds just the 100 words needed, so each evaluation has to start again from its
    // beginning; one that read on from the last position would be refused.
    Evaluate(Scale::Negativity, {KeyEsc});
    Evaluate(Scale::ReadingEase, {KeyEsc});
    Evaluate(Scale::Negativity, {KeyEsc});
    ASSERT_EQ(Scripted.frames.size(), 3u);
    // Whole frames are compared, so a total or colour left behind by the reading ease run in
    // between would show.
    EXPECT_EQ(Scripted.frames[0], Scripted.frames[2]);
    EXPECT_TRUE(RowHolds(Scripted.frames[0], 7, "Affirmative...Optimistic"));
    EXPECT_TRUE(RowHolds(Scripted.frames[1], 7, "Easy...Pulp Magazine Level"));
}

TEST_F(EvaluateTest, ThePullDownBlanksTheReportFieldsAfterwards) {
    Choose(Write("hundred.txt", Repeat(TenWords, 10)));
    // Goes through the menu bar instead of calling EvaluateSample, because the fields are checked
    // once the report is left and the pull-down waits again. Each of the five keys gives one
    // frame, taken before the key acts: index 3 is the report and index 4 the pull-down after it.
    QueueExtended(Scan::Right);
    QueueKey(KeyEnter); // opens EVALUATE
    QueueKey(KeyEnter); // READING EASE
    QueueKey(KeyEsc);   // leaves the report
    QueueKey(KeyEsc);   // closes the pull-down
    RunMenuBar(TestApp());
    EXPECT_EQ(KeysLeft(), 0u);
    ASSERT_EQ(Scripted.frames.size(), 5u);
    EXPECT_TRUE(RowHolds(Scripted.frames[3], 7, "Easy...Pulp Magazine Level"));
    const std::vector<Cell>& after = Scripted.frames[4];
    // The pull-down box stands over columns 21 to 40 of rows 6 and 7.
    EXPECT_EQ(FrameText(after, 6, 41, 79), std::string(39, ' '));
    EXPECT_EQ(FrameText(after, 7, 41, 79), std::string(39, ' '));
    EXPECT_EQ(FrameText(after, 10, 2, 79), std::string(78, ' '));
    for (int row = 14; row <= 20; ++row) {
        EXPECT_EQ(FrameText(after, row, 5, 76), std::string(72, ' ')) << row;
    }
    // Column 15 is where the report's bar began. Blanks alone could still carry the bar's colour,
    // so the attribute is checked as well.
    EXPECT_EQ(FrameAttr(after, 10, 15), TestScreen().colors.PanelAttr);
    // The report put " ESC=QUIT " back although the pull-down is open again.
    EXPECT_EQ(FrameText(after, 2, 52, 65), " ESC=QUIT     ");
    EXPECT_EQ(FrameText(after, 5, 22, 37), " READING EASE   ");
}

} // namespace
