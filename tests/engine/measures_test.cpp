// The measures the charts are looked up by: the adjusted syllable total, the
// words per sentence and the four percentages, from a reading's counts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/measures.h"

namespace {
using lexoma::engine::LimitedPercent;
using lexoma::engine::MeasuredCounts;
using lexoma::engine::Measures;
using lexoma::engine::MeasuresOf;

// The first three figures must be given in every row. The other four default to 0, so a row about
// syllables or sentence length can leave them out.
struct Counts {
    int words, sentences, syllables;
    int personalWords = 0, personalSentences = 0, negativeWords = 0, negativeSentences = 0;
};

// The percentages default to 1, not 0, because a share of nothing is raised to the lower limit of
// 1. A row without personal or negative counts therefore expects 1 four times.
struct Expected {
    int syllables, wordsPerSentence;
    int personalWord = 1, personalSentence = 1, negativeWord = 1, negativeSentence = 1;
};

// Copies field by field, so the short rows below depend on the order of Counts and not on how
// MeasuredCounts is laid out.
Measures Measure(const Counts& c) {
    MeasuredCounts counts;
    counts.words = c.words;
    counts.sentences = c.sentences;
    counts.syllables = c.syllables;
    counts.personalWords = c.personalWords;
    counts.personalSentences = c.personalSentences;
    counts.negativeWords = c.negativeWords;
    counts.negativeSentences = c.negativeSentences;
    return MeasuresOf(counts);
}

TEST(Measures, SyllablesSentenceLengthAndPercentages) {
    struct Case {
        const char* what;
        Counts counts;
        Expected expected;
    };
    // The syllable total grows by 3 %, is rounded with halves going up, and is then limited to 110
    // to 255: 117 + 3.51 = 120.51 gives 121. Words per sentence are truncated and limited to 1 to
    // 36. Word percentages are taken of the words and sentence percentages of the sentences, with
    // upper limits of 30 for personal words, 15 for negative words and 100 for both kinds of
    // sentence.
    const std::vector<Case> cases = {
        {"raw 100 is adjusted to 103, then raised to 110", {100, 5, 100}, {110, 20}},
        {"raw 106 becomes 109, still raised", {100, 5, 106}, {110, 20}},
        {"raw 107 becomes exactly 110", {100, 5, 107}, {110, 20}},
        {"140 becomes 144", {100, 5, 140}, {144, 20}},
        {"a half is rounded up: 150 becomes 155", {100, 5, 150}, {155, 20}},
        {"116 adds 3.48, rounded down", {100, 5, 116}, {119, 20}},
        {"117 adds 3.51, rounded up", {100, 5, 117}, {121, 20}},
        {"248 becomes exactly 255", {100, 5, 248}, {255, 20}},
        {"250 becomes 258, lowered to 255", {100, 5, 250}, {255, 20}},
        {"a count past 16 bits of syllables is still limited", {100, 5, 40000}, {255, 20}},
        {"100 words in 3 sentences", {100, 3, 150}, {155, 33}},
        {"104 words in 2 sentences: 52 lowered to 36", {104, 2, 150}, {155, 36}},
        {"104 words in 3 sentences: 34.67 truncated", {104, 3, 150}, {155, 34}},
        {"100 words in 200 sentences: 0 raised to 1", {100, 200, 150}, {155, 1}},
        {"no sentence counts as one", {100, 0, 150}, {155, 36}},
        {"no words at all", {0, 0, 0}, {110, 1}},
        {"1 personal sentence of 8 is 12.5, stored as 13", {100, 8, 150, 0, 1}, {155, 12, 1, 13}},
        {"9 personal words of 120 is 7.5, stored as 8", {120, 6, 150, 9, 0}, {155, 20, 8, 1}},
        {"29 of 200 words is 14.5 exactly, stored as 15",
         {200, 10, 150, 29, 0, 29, 0},
         {155, 20, 15, 1, 15, 1}},
        {"35 personal words lowered to 30, 20 negative words to 15",
         {100, 5, 150, 35, 5, 20, 5},
         {155, 20, 30, 100, 15, 100}},
        {"more counted than the base is held at the limit",
         {100, 5, 150, 0, 9, 0, 7},
         {155, 20, 1, 100, 1, 100}},
        {"0.4 % rounds to 0, raised to 1", {250, 10, 150, 1, 0, 1, 0}, {155, 25, 1, 1, 1, 1}},
        {"0.5 % rounds up to 1", {200, 10, 150, 1, 0, 1, 0}, {155, 20, 1, 1, 1, 1}},
        {"a negative count gives 1", {100, 5, 150, -3, -1, -2, -9}, {155, 20, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The checks below do not stop at a failure, so the trace is what ties a wrong field to
        // its row.
        SCOPED_TRACE(c.what);
        Measures m = Measure(c.counts);
        EXPECT_EQ(m.syllables, c.expected.syllables);
        EXPECT_EQ(m.wordsPerSentence, c.expected.wordsPerSentence);
        EXPECT_EQ(m.personalWordPercent, c.expected.personalWord);
        EXPECT_EQ(m.personalSentencePercent, c.expected.personalSentence);
        EXPECT_EQ(m.negativeWordPercent, c.expected.negativeWord);
        EXPECT_EQ(m.negativeSentencePercent, c.expected.negativeSentence);
    }
}

TEST(Measures, EveryPercentageOfEverySampleSizeRoundsFromTheExactQuotient) {
    // The floating-point quotient misses halves such as 29 / 200; the whole
    // range of counts and bases a sample can have is checked against
    // rational arithmetic.
    for (int base = 1; base <= 400; ++base) {
        for (int count = 1; count <= base; ++count) {
            int hundredfold = 100 * count;
            // A half is found without fractions, by comparing twice the remainder with the base.
            // For 29 of 200, 2900 / 200 is 14 with remainder 100, and 2 * 100 >= 200 makes it 15.
            // For 1 of 400 the quotient is 0 with remainder 100, 200 is less than 400, and the 0
            // is then raised to 1.
            int nearest = hundredfold / base + (2 * (hundredfold % base) >= base ? 1 : 0);
            int expected = nearest > 100 ? 100 : (nearest < 1 ? 1 : nearest);
            // Stops at the first mismatch, since a wrong rounding rule could otherwise report
            // thousands of the 80200 pairs.
            ASSERT_EQ(LimitedPercent(count, base, 100), expected) << count << " of " << base;
        }
    }
}

} // namespace
