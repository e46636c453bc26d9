// Whole evaluations of texts as editors save them today: UTF-8 with curly
// quotes, dashes and accents must rate as their plain-ASCII twins, and 8-bit
// files of old word processors as before.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/rating.h"
#include "engine/utf8.h"
#include "files/text_file.h"
#include "lexoma/json.h"
#include "report/evaluate.h"
#include "report/sample_reading.h"
#include "screen/io_check.h"
#include "support/repeat.h"
#include "support/sample_file.h"
#include "support/screen_test.h"

namespace {
using lexoma::Scale;

const Scale AllScales[] = {Scale::ReadingEase, Scale::HumanInterest, Scale::Negativity};

// About 140 words; its UTF-8 twin below differs only in typography.
const std::string StoryAscii =
    "Mara runs the small cafe on the corner of Hill Street, and she doesn't\n"
    "open before nine. \"People want coffee first and talk later,\" she says --\n"
    "and she means it. Her brother thinks the place won't last another winter.\n"
    "He is wrong, of course; the regulars come back every morning, in rain or\n"
    "in sun. They sit by the window, read the paper and argue about the\n"
    "weather... Everyone leaves happy. When the old oven broke last spring,\n"
    "Mara baked the bread at home and carried it across town in a borrowed\n"
    "van. \"It isn't hard,\" she told me, \"you just keep going.\" The naive plan\n"
    "of a young woman became a quiet success. Today she has two helpers, a new\n"
    "oven and a long list of loyal friends. She still doesn't open before\n"
    "nine, and nobody minds.\n";

// A byte-order mark, a no-break space, curly quotes and apostrophes, an
// unspaced em dash, an ellipsis and accented letters.
const std::string StoryUtf8 =
    "\xEF\xBB\xBF"
    "Mara runs the small café on the corner of Hill\u00A0Street, and she doesn’t\n"
    "open before nine. “People want coffee first and talk later,” she says—\n"
    "and she means it. Her brother thinks the place won’t last another winter.\n"
    "He is wrong, of course; the regulars come back every morning, in rain or\n"
    "in sun. They sit by the window, read the paper and argue about the\n"
    "weather… Everyone leaves happy. When the old oven broke last spring,\n"
    "Mara baked the bread at home and carried it across town in a borrowed\n"
    "van. “It isn’t hard,” she told me, “you just keep going.” The naïve plan\n"
    "of a young woman became a quiet success. Today she has two helpers, a new\n"
    "oven and a long list of loyal friends. She still doesn’t open before\n"
    "nine, and nobody minds.\n";

// Every figure of a reading and its rating, one per line, so that a
// difference names the figure.
std::string Figures(const lexoma::engine::SampleCounts& c, const lexoma::Rating& rating) {
    std::ostringstream out;
    out << "words " << c.wordTotal << " raw " << c.rawWordTotal << " tail " << c.tailWords
        << "\nsyllables " << c.syllableTotal << "\nsentences " << c.sentenceTotal << "\npersonal "
        << c.personalWordTotal << " in " << c.personalSentenceTotal << "\nnegative "
        << c.negativeWordTotal << " in " << c.negativeSentenceTotal << "\nnot English "
        << c.notEnglish << "\n"
        << lexoma::to_json(rating);
    return out.str();
}

// The same text with the last letter of every word stored with bit 7 set,
// as some old word processors saved their files.
std::string WithBitSevenLetters(const std::string& text) {
    std::string marked = text;
    auto isLetter = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); };
    for (size_t i = 0; i < marked.size(); ++i) {
        if (isLetter(marked[i]) && (i + 1 == marked.size() || !isLetter(marked[i + 1]))) {
            marked[i] = static_cast<char>(static_cast<unsigned char>(marked[i]) | 0x80);
        }
    }
    return marked;
}

class Utf8EvaluationTest : public ::testing::Test {
  protected:
    scratch::Directory dir;

    void SetUp() override { StartScripted(); }
    void TearDown() override {
        CloseTextFile(TestSession().SampleFile);
        // No file error was shown.
        EXPECT_EQ(CountSounds(Sound::Bell), 0);
    }

    // Rates bytes on one scale as the Evaluate command reads them and returns
    // every figure the report uses.
    std::string Rate(const std::string& bytes, Scale scale) {
        OpenSampleBytes(dir, bytes);
        counts = ReadSample(TestScreen(), TestSession(), scale);
        return Figures(counts, lexoma::engine::RateReading(scale, counts));
    }

    lexoma::engine::SampleCounts counts;
};

TEST_F(Utf8EvaluationTest, TypographicTwinsRateAlikeOnEveryScale) {
    for (Scale scale : AllScales) {
        SCOPED_TRACE(static_cast<int>(scale));
        std::string ascii = Rate(StoryAscii, scale);
        ASSERT_NE(ascii.find("\"outcome\":\"report\""), std::string::npos) << ascii;
        EXPECT_EQ(Rate(StoryUtf8, scale), ascii);
    }
    // The quotes are what make sentences personal; they must have been seen.
    Rate(StoryUtf8, Scale::HumanInterest);
    EXPECT_GE(counts.personalSentenceTotal, 3);
}

TEST_F(Utf8EvaluationTest, CurlyApostropheCountsTheNegativeWord) {
    const std::string text = "The tide doesn’t wait for anyone, and the old boat doesn’t "
                             "either. “Tomorrow,” said Tom, “we sail at dawn.” "
                             "The crew packed bread, rope and lamps into the hold. ";
    const std::string sample = Repeat(text, 4);
    Rate(sample, Scale::Negativity);
    // 29 words a copy: the sentence with both words is read in all four
    // copies before the sample is full.
    EXPECT_EQ(counts.negativeWordTotal, 8);
    EXPECT_EQ(counts.negativeSentenceTotal, 4);
    std::string ascii = sample;
    for (const auto& [curly, plain] :
         std::vector<std::pair<std::string, std::string>>{{"’", "'"}, {"“", "\""}, {"”", "\""}}) {
        for (size_t at = ascii.find(curly); at != std::string::npos; at = ascii.find(curly)) {
            ascii.replace(at, curly.size(), plain);
        }
    }
    EXPECT_EQ(Rate(sample, Scale::Negativity), Rate(ascii, Scale::Negativity));
}

TEST_F(Utf8EvaluationTest, EmDashesCountAsTheSpacedDoubleDash) {
    auto repeat = [](const std::string& dash) {
        std::string text;
        for (int i = 0; i < 12; ++i) {
            text += "The rain came early" + dash + "the farmers smiled" + dash +
                    "and the fields turned green. ";
        }
        return text;
    };
    std::string spaced = Rate(repeat(" -- "), Scale::ReadingEase);
    int dashedSentences = counts.sentenceTotal;
    for (const std::string& dash : {std::string("—"), std::string(" — "), std::string("―")}) {
        EXPECT_EQ(Rate(repeat(dash), Scale::ReadingEase), spaced) << dash;
    }
    Rate(repeat(", "), Scale::ReadingEase);
    EXPECT_GT(dashedSentences, counts.sentenceTotal)
        << "the dashes did not end the sentence pieces";
}

TEST_F(Utf8EvaluationTest, OldWordProcessorFilesReadAsPlainLetters) {
    std::string marked = WithBitSevenLetters(StoryAscii);
    // The premise: the marked letters do not happen to form UTF-8.
    for (size_t i = 0; i < marked.size(); ++i) {
        char32_t codePoint = 0;
        ASSERT_EQ(DecodeUtf8(marked, i, codePoint), 0u) << i;
    }
    ASSERT_NE(marked, StoryAscii);
    for (Scale scale : AllScales) {
        SCOPED_TRACE(static_cast<int>(scale));
        EXPECT_EQ(Rate(marked, scale), Rate(StoryAscii, scale));
    }
}

TEST_F(Utf8EvaluationTest, TheReportScreenOfTwinsIsTheSame) {
    scratch::Directory otherDir;
    std::vector<std::vector<Cell>> reports;
    for (const auto& [where, text] : std::vector<std::pair<const scratch::Directory*, std::string>>{
             {&dir, StoryAscii}, {&otherDir, StoryUtf8}}) {
        StartScripted();
        Scripted.recordFrames = true;
        std::string path = OpenSampleBytes(*where, text, "story.txt");
        Session& state = TestSession();
        state.FileSpec = state.DocumentPath = path;
        state.FileMask = "story.txt";
        state.FileSelected = true;
        QueueKey(KeyEsc);
        EvaluateSample(TestScreen(), TestSession(), Scale::ReadingEase, TestHooks());
        ASSERT_EQ(Scripted.frames.size(), 1u);
        reports.push_back(Scripted.frames[0]);
    }
    EXPECT_TRUE(reports[0] == reports[1]);
}

} // namespace
