// A sample whose last chunk brings the count to exactly 100 words: that chunk
// completes the sample, so it adds its words but neither its syllables nor
// its listed words, and nothing after it is read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "engine/rating.h"
#include "engine/sample_reader.h"
#include "engine/text_stream.h"
#include "lexoma/lexoma.h"
#include "support/counting_cases.h"
#include "support/temp_dir.h"

namespace {
using counting_cases::HundredWords;
using counting_cases::HundredWordsWithoutALetter;
using lexoma::Outcome;
using lexoma::Scale;
using lexoma::engine::ReadOptions;
using lexoma::engine::SampleCounts;
using lexoma::engine::TextStream;

void ExpectCompletedAtHundred(const SampleCounts& counts, const char* how) {
    SCOPED_TRACE(how);
    EXPECT_EQ(counts.wordTotal, 100);
    EXPECT_EQ(counts.sentenceTotal, 4);
    EXPECT_EQ(counts.syllableTotal, 124);
    EXPECT_EQ(counts.personalWordTotal, 0);
    EXPECT_EQ(counts.personalSentenceTotal, 0);
    EXPECT_EQ(counts.negativeWordTotal, 0);
    EXPECT_EQ(counts.negativeSentenceTotal, 0);
    EXPECT_FALSE(counts.notEnglish);
}

TEST(HundredWords, TheCompletingChunkAddsOnlyItsWords) {
    TextStream memory(HundredWords);
    ExpectCompletedAtHundred(lexoma::engine::ReadSample(memory, ReadOptions()), "from memory");

    scratch::Directory dir;
    dir.WriteFile("sample.txt", HundredWords);
    int fd = open(dir.Join("sample.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    TextStream file(fd, nullptr);
    ExpectCompletedAtHundred(lexoma::engine::ReadSample(file, ReadOptions()), "from a file");
    close(fd);
}

// The ratings as the report shows them: 128 adjusted syllables and 25 words
// a sentence; no personal or negative word counted.
TEST(HundredWords, IsEnoughToRate) {
    struct Expected {
        Scale scale;
        int score;
        const char* category;
        const char* label;
    };
    const Expected expected[] = {
        {Scale::ReadingEase, 72, "Fairly Easy", "Time Magazine Level"},
        {Scale::HumanInterest, 10, "Dull", "Scientific Level"},
        {Scale::Negativity, 90, "Affirmative", "Optimistic"},
    };
    for (const Expected& e : expected) {
        lexoma::Rating rating = lexoma::rate(HundredWords, e.scale);
        ASSERT_EQ(rating.outcome, Outcome::Report);
        EXPECT_EQ(rating.score, e.score);
        EXPECT_EQ(rating.category, e.category);
        EXPECT_EQ(rating.label, e.label);
        EXPECT_EQ(rating.counts.syllable_total, 128);
        EXPECT_EQ(rating.counts.words_per_sentence, 25);
    }
}

// Exactly 100 words and not one letter among them is no English prose.
TEST(HundredWords, WithoutALetterAreNotEnglish) {
    const std::string& digits = HundredWordsWithoutALetter;
    TextStream memory(digits);
    SampleCounts counts = lexoma::engine::ReadSample(memory, ReadOptions());
    EXPECT_EQ(counts.wordTotal, 100);
    EXPECT_EQ(lexoma::engine::JudgeSample(counts), Outcome::NotEnglish);
    EXPECT_EQ(lexoma::rate(digits, Scale::ReadingEase).outcome, Outcome::NotEnglish);
}

} // namespace
