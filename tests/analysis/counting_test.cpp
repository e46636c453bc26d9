/*
 * Checks how syllables and words are counted, from single words up to a whole sample read by
 * ReadSample. The chunk tests set up the shared EvaluationCounts, call CountChunk through the
 * fixture and compare the totals. Most open a short text first, because reaching the end of the
 * file would set StopReading by itself. Key presses come from the Scripted state, which also
 * counts the polls.
 */
#include "analysis/counting.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/reading_fixture.h"
#include "analysis/sample.h"
#include "analysis/strings.h"

namespace {

struct SyllableCase {
    const char* word;
    int syllables;
};

class Syllables : public ::testing::TestWithParam<SyllableCase> {};

TEST_P(Syllables, CountVowelRunsWithASilentFinalVowel) {
    // Counting syllables polls for keys, so a key left over from another test could cut it short.
    ResetScripted();
    EXPECT_EQ(WordSyllables(GetParam().word), GetParam().syllables) << GetParam().word;
}

// "like" has the vowel runs i and e, and the e that ends it is silent: 1. In "like." the dot comes
// last, so both runs count: 2. A word's sole run is kept, as in "the". One character alone gives 1
// even without a vowel, while "hmm" and "--" give 0.
INSTANTIATE_TEST_SUITE_P(
    Counting, Syllables,
    ::testing::Values(SyllableCase{"a", 1}, SyllableCase{"I", 1}, SyllableCase{"x", 1},
                      SyllableCase{".", 1}, SyllableCase{"the", 1}, SyllableCase{"be", 1},
                      SyllableCase{"by", 1}, SyllableCase{"try", 1}, SyllableCase{"like", 1},
                      SyllableCase{"baby", 1}, SyllableCase{"free", 1}, SyllableCase{"like.", 2},
                      SyllableCase{"idea", 2}, SyllableCase{"they", 1}, SyllableCase{"strength", 1},
                      SyllableCase{"hmm", 0}, SyllableCase{"you're", 1}, SyllableCase{"it's", 1},
                      SyllableCase{"beautiful", 3}, SyllableCase{"me", 1}, SyllableCase{"me.", 1},
                      SyllableCase{"ab", 1}, SyllableCase{"--", 0}, SyllableCase{"AEIOUY", 1},
                      SyllableCase{"banana", 2}, SyllableCase{"banana,", 3},
                      SyllableCase{"rhythm", 1}, SyllableCase{"12345", 0},
                      SyllableCase{"caf\xe9", 1}));

// Going through the codes in order puts the capitals first, and covering all 256 shows that no
// accented letter of an 8-bit set counts.
TEST(Counting, VowelsAreTheTwelveAsciiLetters) {
    std::string vowels;
    for (int code = 0; code < 256; ++code) {
        if (IsVowel(static_cast<char>(code))) {
            vowels += static_cast<char>(code);
        }
    }
    EXPECT_EQ(vowels, "AEIOUYaeiouy");
}

class CountChunkTest : public ReadingTest {
  protected:
    // CountChunk on chunk as the reading loop calls it.
    void Count(const std::string& chunk) {
        CountChunk(chunk, EvaluationCounts.SyllableTotal, EvaluationCounts.WordTotal);
    }
};

TEST_F(CountChunkTest, AddsWordsAndSyllables) {
    Open("More.");
    Count("The beautiful idea.");
    EXPECT_EQ(EvaluationCounts.WordTotal, 3);
    EXPECT_EQ(EvaluationCounts.SyllableTotal, 1 + 3 + 2);
    EXPECT_FALSE(EvaluationCounts.StopReading);
}

// The totals run on through the four calls, which add 2, 2, 1 and 0: a double dash is left out
// when a space stands before it, but counts when it is the whole chunk.
TEST_F(CountChunkTest, SpacedDoubleDashIsNotAWord) {
    Open("More.");
    Count("it ended --");
    EXPECT_EQ(EvaluationCounts.WordTotal, 2);
    Count("it ended--");
    EXPECT_EQ(EvaluationCounts.WordTotal, 4);
    Count("--");
    EXPECT_EQ(EvaluationCounts.WordTotal, 5);
    Count(" --");
    EXPECT_EQ(EvaluationCounts.WordTotal, 5);
}

TEST_F(CountChunkTest, ChunkThatCompletesTheSampleAddsWordsOnly) {
    Open("More.");
    EvaluationCounts.WordTotal = 98;
    EvaluationCounts.SyllableTotal = 120;
    // Here the spaced dash does count: 98 + 3 = 101. The syllables stay at 120 because the chunk
    // completes the sample.
    Count("one two --");
    EXPECT_EQ(EvaluationCounts.WordTotal, 101);
    EXPECT_EQ(EvaluationCounts.SyllableTotal, 120);
    EXPECT_TRUE(EvaluationCounts.StopReading);
}

TEST_F(CountChunkTest, LongSentenceEstimateUsesTheRunningTotal) {
    Open("More.");
    EvaluationCounts.SyllableTotal = 10;
    EvaluationCounts.LongChunk = true;
    EvaluationCounts.TailWords = 10;
    // The chunk brings 30 words and 30 syllables, the tail 10 more words. The estimate for the
    // tail is 40 x 10 / 40 = 10 from the running total; the chunk's own 30 syllables would give 7.
    Count(Repeat("cat ", 29) + "cat.");
    EXPECT_EQ(EvaluationCounts.WordTotal, 40);
    EXPECT_EQ(EvaluationCounts.SyllableTotal, 40 + 10);
}

TEST_F(CountChunkTest, LongSentenceEstimateIsExact) {
    // 21 x 5 / 7 is 15 exactly; a rounded floating-point quotient can give 14.
    Open("More.");
    EvaluationCounts.SyllableTotal = 19;
    EvaluationCounts.LongChunk = true;
    EvaluationCounts.TailWords = 5;
    // Two syllables bring the total to 21, and two words plus a tail of five make 7.
    Count("cat cat");
    EXPECT_EQ(EvaluationCounts.SyllableTotal, 21 + 15);
    EXPECT_EQ(EvaluationCounts.WordTotal, 7);
}

struct WordLengthCase {
    size_t length;
    bool notEnglish;
};

class WordLength : public CountChunkTest, public ::testing::WithParamInterface<WordLengthCase> {};

TEST_P(WordLength, WordsOver31CharactersAreNotEnglish) {
    Open("More.");
    // The long word stands in the middle so that no punctuation adds to its length.
    Count("a " + std::string(GetParam().length, 'x') + " b.");
    EXPECT_EQ(EvaluationCounts.NotEnglish, GetParam().notEnglish);
    EXPECT_EQ(EvaluationCounts.StopReading, GetParam().notEnglish);
}

INSTANTIATE_TEST_SUITE_P(Counting, WordLength,
                         ::testing::Values(WordLengthCase{31, false}, WordLengthCase{32, true},
                                           WordLengthCase{40, true}));

TEST_F(CountChunkTest, EndOfTheFileStopsAfterTheChunkIsCounted) {
    Open("Only this.");
    ReadChunk();
    Count(CurrentChunk);
    EXPECT_TRUE(EvaluationCounts.StopReading);
    EXPECT_EQ(EvaluationCounts.WordTotal, 2);
    EXPECT_EQ(EvaluationCounts.SyllableTotal, 2);

    // StopReading is still set from the first half and has to be cleared for the next check to
    // prove anything.
    FreshRecords();
    // A Ctrl-Z after a dot would be taken as the character the dot run drops.
    Open("Only this!\x1a more");
    ReadChunk();
    Count(CurrentChunk);
    EXPECT_TRUE(EvaluationCounts.StopReading);
}

TEST_F(CountChunkTest, ChunkWithoutWordsAddsNothing) {
    Open("More.");
    Count("");
    Count("   ");
    EXPECT_EQ(EvaluationCounts.WordTotal, 0);
    EXPECT_EQ(EvaluationCounts.SyllableTotal, 0);
    EXPECT_FALSE(EvaluationCounts.StopReading);
}

// Every poll of one CountChunk call, each in turn answered with Esc.
TEST_F(CountChunkTest, EscAnywhereDropsTheChunksSyllables) {
    const std::string chunk = "The beautiful idea, strength.";
    Open("More.");
    // The first run, with no key queued, finds how many polls there are to try.
    int before = Scripted.polls;
    Count(chunk);
    int polls = Scripted.polls - before;
    // One poll per word and more inside the syllable count.
    EXPECT_GT(polls, 4);
    for (int p = 0; p < polls; ++p) {
        SCOPED_TRACE("Esc at poll " + std::to_string(p));
        FreshRecords();
        // A total that is not zero shows that the chunk's syllables are dropped while earlier ones
        // are kept.
        EvaluationCounts.SyllableTotal = 7;
        ResetScripted();
        QueueTypeAhead(KeyEsc);
        Scripted.pollsBeforeKey = p;
        Count(chunk);
        EXPECT_TRUE(EvaluationCounts.StopReading);
        EXPECT_EQ(ProgramState.LastKey, KeyEsc);
        EXPECT_EQ(EvaluationCounts.SyllableTotal, 7);
        // The four words count even when Esc comes at the first poll.
        EXPECT_EQ(EvaluationCounts.WordTotal, 4);
    }
}

TEST_F(CountChunkTest, SyllablesOfTheFirst90WordsOnly) {
    // Chunks of 30, 30, 30 and 15 words; the last one completes the sample.
    std::string thirty = Repeat("cat ", 29) + "cat. ";
    // The three chunks of "cat" give 90 words and 90 syllables. The fifteen words of the last
    // would add 45 syllables if they were counted, and "And on." is never reached, which leaves 4
    // sentences.
    OpenSampleBytes(dir, Repeat(thirty, 3) + Repeat("beautiful ", 14) + "beautiful. And on.");
    ReadSample(ReadingEaseKind);
    EXPECT_EQ(EvaluationCounts.WordTotal, 105);
    EXPECT_EQ(EvaluationCounts.SyllableTotal, 90);
    EXPECT_EQ(EvaluationCounts.SentenceTotal, 4);
}

} // namespace
