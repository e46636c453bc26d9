// The Evaluate command's reading of the chosen document: each scale counts its
// own totals, Esc stops the reading, a failed read shows its message, and no
// input keeps the reading going for long.
#include "report/sample_reading.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/rating.h"
#include "files/text_file.h"
#include "screen/io_check.h"
#include "screen/keyboard.h"
#include "support/counting_cases.h"
#include "support/repeat.h"
#include "support/sample_file.h"
#include "support/screen_test.h"

namespace {
using lexoma::Scale;
using lexoma::engine::SampleCounts;

constexpr Scale AllScales[] = {Scale::ReadingEase, Scale::HumanInterest, Scale::Negativity};

// Eight-word sentences with personal and negative words among them.
std::string Prose(int sentences) {
    return Repeat("You said no to me and never came. ", static_cast<size_t>(sentences));
}

// text repeated until it fills at least size bytes.
std::string Fill(const std::string& text, size_t size) {
    return Repeat(text, (size + text.size() - 1) / text.size());
}

class SampleTest : public ::testing::Test {
  protected:
    void SetUp() override { StartScripted(); }

    void TearDown() override { CloseTextFile(TestSession().SampleFile); }

    void Open(const std::string& bytes) { OpenSampleBytes(dir, bytes); }

    size_t Consumed() const { return BytesConsumed(TestSession().SampleFile); }

    void Read(const std::string& bytes, Scale scale) {
        Open(bytes);
        counts = ReadSample(TestScreen(), TestSession(), scale);
    }

    // Whether the evaluation refuses what was read as not English.
    bool NotEnglish() const {
        return lexoma::engine::JudgeSample(counts) == lexoma::Outcome::NotEnglish;
    }

    SampleCounts counts;

    scratch::Directory dir;
};

TEST_F(SampleTest, EachScaleCountsOnlyItsOwnLists) {
    Read(Prose(20), Scale::ReadingEase);
    EXPECT_EQ(counts.wordTotal, 104);
    EXPECT_EQ(counts.sentenceTotal, 13);
    EXPECT_EQ(counts.personalWordTotal, 0);
    EXPECT_EQ(counts.negativeWordTotal, 0);

    // The thirteenth sentence completes the sample and is not examined.
    Read(Prose(20), Scale::HumanInterest);
    EXPECT_EQ(counts.personalWordTotal, 2 * 12);
    EXPECT_EQ(counts.personalSentenceTotal, 12);
    EXPECT_EQ(counts.negativeWordTotal, 0);

    Read(Prose(20), Scale::Negativity);
    EXPECT_EQ(counts.negativeWordTotal, 3 * 12);
    EXPECT_EQ(counts.negativeSentenceTotal, 12);
    EXPECT_EQ(counts.personalWordTotal, 0);
    EXPECT_FALSE(NotEnglish());
}

// The syllable table through the program's own reading of the document.
TEST_F(SampleTest, SyllablesOfEveryKindOfWord) {
    for (const counting_cases::SyllableCase& c : counting_cases::SyllableTable) {
        for (Scale scale : AllScales) {
            Read(counting_cases::SentenceAround(c.word), scale);
            EXPECT_EQ(counts.syllableTotal, c.syllables) << c.word;
        }
    }
}

TEST_F(SampleTest, SameDocumentGivesTheSameCountsTwice) {
    for (Scale scale : AllScales) {
        Read(Prose(20), scale);
        SampleCounts first = counts;
        Read(Prose(20), scale);
        EXPECT_EQ(counts.wordTotal, first.wordTotal);
        EXPECT_EQ(counts.syllableTotal, first.syllableTotal);
        EXPECT_EQ(counts.sentenceTotal, first.sentenceTotal);
        EXPECT_EQ(counts.personalWordTotal, first.personalWordTotal);
        EXPECT_EQ(counts.negativeWordTotal, first.negativeWordTotal);
    }
}

TEST_F(SampleTest, HundredWordsAreEnoughAndNinetyNineAreNot) {
    std::string ten = "one two three four five six seven eight nine ten. ";
    Read(Repeat(ten, 10), Scale::ReadingEase);
    EXPECT_EQ(counts.wordTotal, 100);
    Read(Repeat(ten, 9) + "one two three four five six seven eight nine.\r\n", Scale::ReadingEase);
    EXPECT_EQ(counts.wordTotal, 99);
    EXPECT_FALSE(NotEnglish());
}

TEST_F(SampleTest, FileWithoutTerminatorsIsNotEnglish) {
    Read(Repeat("many plain words ", 10), Scale::ReadingEase);
    EXPECT_TRUE(NotEnglish());
    Read(Repeat("many plain words ", 60), Scale::ReadingEase);
    EXPECT_TRUE(NotEnglish());
}

TEST_F(SampleTest, KeysOtherThanEscAreTakenAndDoNotStopTheReading) {
    QueueTypeAhead('x');
    QueueTypeAheadExtended(Scan::F1);
    Read(Prose(20), Scale::ReadingEase);
    EXPECT_EQ(counts.wordTotal, 104);
    EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(SampleTest, ChunkAfterEscIsReadButNotCounted) {
    QueueTypeAhead(KeyEsc);
    Read(Prose(20), Scale::ReadingEase);
    EXPECT_EQ(counts.sentenceTotal, 1);
    EXPECT_EQ(counts.wordTotal, 0);

    // So a first chunk that fails a test still marks the text.
    ResetScripted();
    QueueTypeAhead(KeyEsc);
    Read("no terminator anywhere", Scale::ReadingEase);
    EXPECT_TRUE(NotEnglish());
}

// Esc at polls spread over a whole evaluation on each scale.
TEST_F(SampleTest, EscAnywhereLeavesTooFewWords) {
    for (Scale scale : AllScales) {
        ResetScripted();
        Read(Prose(20), scale);
        int polls = Scripted.polls;
        // The reading asks before each chunk, each counted word and each
        // stretch of the file read: over a hundred times for 100 words.
        ASSERT_GT(polls, 100);
        for (int p = 0; p < polls; p += 1 + polls / 150) {
            SCOPED_TRACE("scale " + std::to_string(static_cast<int>(scale)) + ", Esc at poll " +
                         std::to_string(p));
            ResetScripted();
            QueueTypeAhead(KeyEsc);
            Scripted.pollsBeforeKey = p;
            Read(Prose(20), scale);
            EXPECT_LT(counts.wordTotal, 100);
            // Nothing is read after the poll that finds Esc, but for a chunk
            // that was about to be read: it still is, with one more look.
            EXPECT_LE(Scripted.polls, p + 2);
            EXPECT_EQ(KeysLeft(), 0u);
        }
    }
}

TEST_F(SampleTest, ReadErrorShowsItsMessageAndEndsTheSample) {
    TestSession().FileMask = "sample.txt";
    Open(Prose(20));
    FailReadsAfter(TestSession().SampleFile, dir, 300);
    Scripted.recordFrames = true;
    counts = ReadSample(TestScreen(), TestSession(), Scale::Negativity);
    EXPECT_LT(counts.wordTotal, 100);
    EXPECT_GT(counts.wordTotal, 0);
    ASSERT_EQ(Scripted.frames.size(), 1u);
    EXPECT_TRUE(FrameShows(Scripted.frames[0], "Access denied to File sample.txt"));
}

TEST_F(SampleTest, FileThatCannotBeReadAtAll) {
    // Reading the process's own memory from address 0 fails with an I/O error.
    AssignTextFile(TestSession().SampleFile, "/proc/self/mem");
    if (ResetTextFile(TestSession().SampleFile).Failed() ||
        !TextFileIsOpen(TestSession().SampleFile)) {
        GTEST_SKIP() << "no /proc/self/mem here";
    }
    Scripted.recordFrames = true;
    counts = ReadSample(TestScreen(), TestSession(), Scale::ReadingEase);
    EXPECT_EQ(counts.wordTotal, 0);
    ASSERT_EQ(Scripted.frames.size(), 1u);
    EXPECT_TRUE(FrameShows(Scripted.frames[0], "Drive Disk Read Error!"));
    EXPECT_FALSE(NotEnglish());
}

struct BadInput {
    const char* name;
    std::string bytes;
    int notEnglish; // 1 or 0, or -1 when the outcome is not the point
    size_t mostConsumed;
};

std::string AllBytes() {
    std::string bytes;
    for (int code = 0; code < 256; ++code) {
        bytes += static_cast<char>(code);
    }
    return bytes;
}

std::string HighBytes() {
    std::string bytes;
    for (int code = 128; code < 256; ++code) {
        bytes += static_cast<char>(code);
    }
    return bytes;
}

std::string RandomBytes(unsigned seed, size_t size) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& ch : bytes) {
        ch = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

const size_t TenMegabytes = 10u << 20;

std::vector<BadInput> BadInputCases() {
    return {
        {"empty", "", 0, 0},
        {"one letter", "a", 1, 1},
        {"one dot", ".", 0, 1},
        {"NUL bytes", std::string(1000, '\0'), 1, 252},
        {"every byte value", Repeat(AllBytes(), 40), -1, 4096},
        {"high bytes only", Repeat(HighBytes(), 80), -1, 4096},
        {"lone Ctrl-Z in the first sentence", "Some words\x1a here. And more.", 1, 10},
        {"Ctrl-Z pair at the start", "\x1a\x1a" + Prose(20), 0, 2},
        {"ten megabytes of sentences on one line", Fill("Word word word word. ", TenMegabytes), 0,
         1000},
        {"ten megabytes of words without a terminator", Fill("word ", TenMegabytes), 1, 504},
        {"ten megabytes without a space", std::string(TenMegabytes, 'x'), 1, 252},
        {"words without spaces between terminators", Fill("abc.", 1u << 20), 0, 1000},
        {"nothing but spaced double dashes", Fill(" --  ", TenMegabytes), 0, 2000},
        {"random bytes 1", RandomBytes(1, 1u << 20), -1, 65536},
        {"random bytes 2", RandomBytes(2, 1u << 20), -1, 65536},
        {"random bytes 3", RandomBytes(3, 1u << 20), -1, 65536},
    };
}

class BadInputs : public SampleTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputs, ReadingEndsSoon) {
    const BadInput& c = GetParam();
    for (Scale scale : AllScales) {
        SCOPED_TRACE("scale " + std::to_string(static_cast<int>(scale)));
        ResetScripted();
        Read(c.bytes, scale);
        if (c.notEnglish >= 0) {
            EXPECT_EQ(NotEnglish(), c.notEnglish == 1);
        }
        EXPECT_LE(Consumed(), c.mostConsumed);
        // At most the words of the chunk that completed the sample and its tail
        // lie beyond 100.
        EXPECT_LT(counts.wordTotal, 100 + 128 + 126);
        EXPECT_LE(counts.rawWordTotal, 200 + 128);
        EXPECT_EQ(Scripted.frames.size(), 0u) << "a file error on a readable file";
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, BadInputs, ::testing::ValuesIn(BadInputCases()),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST_F(SampleTest, LongRunOfDotsOrDashesIsNotEnglishAndReadingStopsSoon) {
    for (char mark : {'.', '-'}) {
        std::string bytes = "a" + std::string(1u << 20, mark);
        Read(bytes, Scale::ReadingEase);
        EXPECT_TRUE(NotEnglish()) << mark;
        EXPECT_LE(Consumed(), 4096u) << mark;
    }
}

TEST_F(SampleTest, SpacedDoubleDashesStopAfter200RawWords) {
    Read(Fill(" --  ", 1u << 20), Scale::ReadingEase);
    EXPECT_EQ(counts.wordTotal, 0);
    EXPECT_EQ(counts.rawWordTotal, 201);
    // Every chunk was counted once.
    EXPECT_EQ(counts.sentenceTotal, 201);
    // The first chunk is " --" and a dropped space, each later one "  --" and
    // a dropped space.
    EXPECT_EQ(Consumed(), 4u + 200u * 5);
}

TEST_F(SampleTest, CtrlZAtTheEndChangesNothing) {
    Read(Prose(5), Scale::ReadingEase);
    SampleCounts plain = counts;
    Read(Prose(5) + "\x1a", Scale::ReadingEase);
    EXPECT_EQ(counts.wordTotal, plain.wordTotal);
    EXPECT_EQ(counts.sentenceTotal, plain.sentenceTotal);
    EXPECT_EQ(counts.syllableTotal, plain.syllableTotal);
}

} // namespace
