// The three scores read off the charts, the long-word correction, and the
// category and label that name each score.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/charts.h"
#include "engine/measures.h"

namespace {
using lexoma::Scale;
using lexoma::engine::CategoryOf;
using lexoma::engine::HumanInterestCategories;
using lexoma::engine::HumanInterestLevels;
using lexoma::engine::LabelRange;
using lexoma::engine::LevelOf;
using lexoma::engine::Measures;
using lexoma::engine::NegativityCategories;
using lexoma::engine::PositivityLabels;
using lexoma::engine::ReadingEaseCategories;
using lexoma::engine::ReadingEaseLevels;
using lexoma::engine::Scores;

// Goes straight to ScoresFor and past the limits MeasuresOf applies, so tests can also pass
// figures an evaluation would not produce, such as 300 syllables or 0 percent. The percentages are
// ordered personal words, personal sentences, negative words, negative sentences, and default to
// 1, the lowest value MeasuresOf gives.
Scores Rate(int syllables, int wordsPerSentence, int pw = 1, int ps = 1, int nw = 1, int ns = 1) {
    Measures measures;
    measures.syllables = syllables;
    measures.wordsPerSentence = wordsPerSentence;
    measures.personalWordPercent = pw;
    measures.personalSentencePercent = ps;
    measures.negativeWordPercent = nw;
    measures.negativeSentencePercent = ns;
    return lexoma::engine::ScoresFor(measures);
}

// Neighbouring rows step over one edge at a time where they can: at 8 words per sentence, 127
// syllables give 92 and 128 give 90; at 127 syllables, going from 8 to 9 words gives 89.
TEST(Rating, ReadingEaseAtTheBandEdgesAndTheLongWordCorrection) {
    struct Case {
        int syllables, wordsPerSentence, score;
        const char* category;
        const char* level;
    };
    // From 181 syllables on, the score follows the syllables alone: 181 gives 20 with 1 word per
    // sentence as well as with 36, while 180 still gives 48 and 25 there. It then falls by 5 at
    // 196, 211 and 226. Category and level are both listed because their ranges are cut at
    // different scores: 90 is already "Easy" but still "Comic Book Level".
    const std::vector<Case> cases = {
        {110, 5, 92, "Very Easy", "Comic Book Level"},
        {127, 8, 92, "Very Easy", "Comic Book Level"},
        {128, 8, 90, "Easy", "Comic Book Level"},
        {127, 9, 89, "Easy", "Pulp Magazine Level"},
        {150, 20, 63, "Standard", "Reader's Digest Level"},
        {151, 20, 56, "Fairly Difficult", "Literary Level"},
        {142, 14, 76, "Fairly Easy", "Time Magazine Level"},
        {143, 15, 66, "Standard", "Reader's Digest Level"},
        {166, 22, 46, "Difficult", "Scholarly Level"},
        {167, 29, 36, "Difficult", "Scientific Level"},
        {175, 30, 32, "Difficult", "Scientific Level"},
        {176, 1, 48, "Difficult", "Scholarly Level"},
        {180, 36, 25, "Extremely Difficult", "Pedantic Level"},
        {180, 1, 48, "Difficult", "Scholarly Level"},
        {181, 1, 20, "Extremely Difficult", "Pedantic Level"},
        {181, 36, 20, "Extremely Difficult", "Pedantic Level"},
        {195, 10, 20, "Extremely Difficult", "Pedantic Level"},
        {196, 10, 15, "Ultra Difficult", "Ultra Pedantic Level"},
        {210, 10, 15, "Ultra Difficult", "Ultra Pedantic Level"},
        {211, 10, 10, "Ultra Difficult", "Ultra Pedantic Level"},
        {225, 10, 10, "Ultra Difficult", "Ultra Pedantic Level"},
        {226, 10, 5, "Ultra Difficult", "Ultra Pedantic Level"},
        {255, 36, 5, "Ultra Difficult", "Ultra Pedantic Level"},
        // Outside every row: the chart gives nothing, the correction still applies.
        {150, 37, 0, "Ultra Difficult", "Ultra Pedantic Level"},
        {226, 37, 5, "Ultra Difficult", "Ultra Pedantic Level"},
        {109, 5, 0, "Ultra Difficult", "Ultra Pedantic Level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.syllables) + " syllables, " +
                     std::to_string(c.wordsPerSentence) + " words per sentence");
        // The names are looked up from the computed score, not the expected one, so a wrong score
        // usually fails the name checks of that row as well.
        int score = Rate(c.syllables, c.wordsPerSentence).readingEase;
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(CategoryOf(Scale::ReadingEase, score), c.category);
        EXPECT_EQ(LevelOf(Scale::ReadingEase, score), c.level);
    }
}

// The two scores run in opposite directions: many personal words raise human interest, many
// negative words lower positivity. So 14 % personal words with 79 % personal sentences give 72,
// and so do 2 % negative words with 20 % negative sentences.
TEST(Rating, HumanInterestAndPositivityFromTheSharedChart) {
    struct Case {
        int pw, ps, nw, ns;
        int humanInterest, positivity;
    };
    // Several neighbouring entries cross a word edge and a sentence edge together: 12/60 personal
    // gives 72 and 11/59 gives 53. Others pair a high word share with a low sentence share, such
    // as 15/19 for 65, to reach cells off the diagonal. The entry of four zeros shows that 0
    // percent is read like the lowest band and is not a miss: it gives 10 and 90.
    const std::vector<Case> cases = {
        {20, 85, 1, 1, 90, 90}, // most personal; no negative words or sentences
        {1, 1, 12, 50, 10, 0},  // 11 to 15 % negative words select no row
        {1, 1, 15, 100, 10, 0},  {30, 100, 10, 100, 90, 10}, {15, 80, 11, 1, 90, 0},
        {14, 79, 2, 20, 72, 72}, {12, 60, 3, 39, 72, 72},    {11, 59, 4, 40, 53, 53},
        {8, 40, 5, 45, 53, 53},  {7, 39, 6, 60, 32, 32},     {4, 20, 7, 79, 32, 32},
        {3, 19, 8, 80, 10, 10},  {0, 0, 0, 0, 10, 90},       {15, 19, 2, 80, 65, 53},
        {3, 100, 10, 0, 36, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "/" << c.ps << "/" << c.nw << "/" << c.ns);
        // Syllables and sentence length stay at ordinary values, so the four percentages are all
        // that changes between rows.
        Scores rated = Rate(150, 20, c.pw, c.ps, c.nw, c.ns);
        EXPECT_EQ(rated.humanInterest, c.humanInterest);
        EXPECT_EQ(rated.positivity, c.positivity);
    }
}

TEST(Rating, MeasuresOutsideEveryBandLeaveTheScoresAtZero) {
    // Every figure lies outside the limits MeasuresOf keeps: 40 words per sentence is past 36, 31
    // past 30, 101 past 100, 16 past 15, and -1 is below 1. The lookup has to answer with 0 for
    // them instead of reading beyond its tables.
    Scores rated = Rate(300, 40, 31, 101, 16, -1);
    EXPECT_EQ(rated.readingEase, 0); // 300 has no syllable band, so no correction either
    EXPECT_EQ(rated.humanInterest, 0);
    EXPECT_EQ(rated.positivity, 0);
}

TEST(Rating, HarderTextNeverScoresHigher) {
    // Longer sentences and more syllables never make reading easier; more
    // personal words and sentences never make a text duller; more negative
    // words and sentences never make it more affirmative. Any misplaced chart
    // value breaks one of these.
    for (int wps = 1; wps <= 36; ++wps) {
        // Covers the whole range MeasuresOf can produce, 36 sentence lengths by 146 syllable
        // totals. Comparing direct neighbours is enough, because a chain of such steps links any
        // two cells in a row or column.
        for (int syllables = 110; syllables <= 255; ++syllables) {
            int score = Rate(syllables, wps).readingEase;
            // A 0 would mean that a pair within the limits found no chart value, which the
            // comparisons below could miss, as 0 is never higher than its neighbour.
            ASSERT_GT(score, 0);
            // 109 syllables have no band and score 0, so comparing 110 with it would fail although
            // the chart is right.
            if (syllables > 110) {
                ASSERT_LE(score, Rate(syllables - 1, wps).readingEase) << syllables << "/" << wps;
            }
            // The shortest sentence length in the range has no easier neighbour to be compared
            // with.
            if (wps > 1) {
                ASSERT_LE(score, Rate(syllables, wps - 1).readingEase) << syllables << "/" << wps;
            }
        }
    }
    for (int word = 1; word <= 30; ++word) {
        for (int sentence = 1; sentence <= 100; ++sentence) {
            // No guard is needed at 1 here: the neighbour with 0 percent falls in the lowest band
            // and has a real score.
            int interest = Rate(150, 20, word, sentence).humanInterest;
            ASSERT_GE(interest, Rate(150, 20, word - 1, sentence).humanInterest);
            ASSERT_GE(interest, Rate(150, 20, word, sentence - 1).humanInterest);
        }
    }
    for (int word = 1; word <= 15; ++word) {
        for (int sentence = 1; sentence <= 100; ++sentence) {
            // Positivity is not required to be above 0, because 11 to 15 % negative words select
            // no row. The drop from 10 % to 11 % therefore ends at 0, which still satisfies "not
            // higher". At the other end, 0 percent must find a band: a miss would score 0 and
            // break the comparison at 1 percent.
            int positivity = Rate(150, 20, 1, 1, word, sentence).positivity;
            ASSERT_LE(positivity, Rate(150, 20, 1, 1, word - 1, sentence).positivity);
            ASSERT_LE(positivity, Rate(150, 20, 1, 1, word, sentence - 1).positivity);
        }
    }
}

TEST(Rating, LabelsAtEveryRangeEdge) {
    struct Case {
        // A span refers to a table without copying it and carries its length, so tables with
        // different numbers of ranges fit the same column.
        std::span<const LabelRange> table;
        int score;
        const char* text;
    };
    // LabelIn is called with the tables themselves, so scores the charts do not give can be tried
    // too. Ranges include both of their ends, as with 81 and 90 for "Easy". A score no range
    // holds, such as 101 or -1, gives an empty text and not the nearest label. Categories and
    // levels of one scale need their own edges: human interest 60 is still "Very Interesting" but
    // already "New Yorker Level".
    const std::vector<Case> cases = {
        {ReadingEaseCategories, 100, "Very Easy"},
        {ReadingEaseCategories, 91, "Very Easy"},
        {ReadingEaseCategories, 90, "Easy"},
        {ReadingEaseCategories, 81, "Easy"},
        {ReadingEaseCategories, 80, "Fairly Easy"},
        {ReadingEaseCategories, 71, "Fairly Easy"},
        {ReadingEaseCategories, 70, "Standard"},
        {ReadingEaseCategories, 61, "Standard"},
        {ReadingEaseCategories, 60, "Fairly Difficult"},
        {ReadingEaseCategories, 51, "Fairly Difficult"},
        {ReadingEaseCategories, 50, "Difficult"},
        {ReadingEaseCategories, 31, "Difficult"},
        {ReadingEaseCategories, 30, "Extremely Difficult"},
        {ReadingEaseCategories, 16, "Extremely Difficult"},
        {ReadingEaseCategories, 15, "Ultra Difficult"},
        {ReadingEaseCategories, 0, "Ultra Difficult"},
        {ReadingEaseLevels, 90, "Comic Book Level"},
        {ReadingEaseLevels, 89, "Pulp Magazine Level"},
        {ReadingEaseLevels, 82, "Pulp Magazine Level"},
        {ReadingEaseLevels, 81, "Time Magazine Level"},
        {ReadingEaseLevels, 72, "Time Magazine Level"},
        {ReadingEaseLevels, 71, "Reader's Digest Level"},
        {ReadingEaseLevels, 62, "Reader's Digest Level"},
        {ReadingEaseLevels, 61, "Literary Level"},
        {ReadingEaseLevels, 52, "Literary Level"},
        {ReadingEaseLevels, 51, "Scholarly Level"},
        {ReadingEaseLevels, 42, "Scholarly Level"},
        {ReadingEaseLevels, 41, "Scientific Level"},
        {ReadingEaseLevels, 32, "Scientific Level"},
        {ReadingEaseLevels, 31, "Pedantic Level"},
        {ReadingEaseLevels, 16, "Pedantic Level"},
        {ReadingEaseLevels, 15, "Ultra Pedantic Level"},
        {ReadingEaseLevels, 0, "Ultra Pedantic Level"},
        {HumanInterestCategories, 0, "Dull"},
        {HumanInterestCategories, 10, "Dull"},
        {HumanInterestCategories, 11, "Mildly Interesting"},
        {HumanInterestCategories, 20, "Mildly Interesting"},
        {HumanInterestCategories, 21, "Interesting"},
        {HumanInterestCategories, 40, "Interesting"},
        {HumanInterestCategories, 41, "Very Interesting"},
        {HumanInterestCategories, 53, "Very Interesting"},
        {HumanInterestCategories, 60, "Very Interesting"},
        {HumanInterestCategories, 61, "Dramatic"},
        {HumanInterestCategories, 100, "Dramatic"},
        {HumanInterestLevels, 19, "Scientific Level"},
        {HumanInterestLevels, 20, "Trade Level"},
        {HumanInterestLevels, 39, "Trade Level"},
        {HumanInterestLevels, 40, "Digest Level"},
        {HumanInterestLevels, 59, "Digest Level"},
        {HumanInterestLevels, 60, "New Yorker Level"},
        {HumanInterestLevels, 79, "New Yorker Level"},
        {HumanInterestLevels, 80, "Soap Opera Level"},
        {NegativityCategories, 100, "Affirmative"},
        {NegativityCategories, 55, "Affirmative"},
        {NegativityCategories, 54, "Mildly Affirmitive"},
        {NegativityCategories, 33, "Mildly Affirmitive"},
        {NegativityCategories, 32, "Neutral"},
        {NegativityCategories, 21, "Neutral"},
        {NegativityCategories, 20, "Mildly Negative"},
        {NegativityCategories, 12, "Mildly Negative"},
        {NegativityCategories, 11, "Negative"},
        {NegativityCategories, 0, "Negative"},
        {PositivityLabels, 100, "Optimistic"},
        {PositivityLabels, 86, "Optimistic"},
        {PositivityLabels, 85, "Mostly Positive"},
        {PositivityLabels, 66, "Mostly Positive"},
        {PositivityLabels, 65, "Somewhat Negative"},
        {PositivityLabels, 46, "Somewhat Negative"},
        {PositivityLabels, 45, "Mostly Negative"},
        {PositivityLabels, 16, "Mostly Negative"},
        {PositivityLabels, 15, "Cynical"},
        {PositivityLabels, 0, "Cynical"},
        {PositivityLabels, 101, ""},
        {ReadingEaseCategories, -1, ""},
    };
    for (const Case& c : cases) {
        // The added message gives the score alone; since many scores recur in several tables, the
        // expected text is what tells which table failed.
        EXPECT_EQ(lexoma::engine::LabelIn(c.table, c.score), c.text) << c.score;
    }
}

TEST(Rating, EachScaleIsNamedFromItsOwnScore) {
    // The scores here are 92, 90 and 53, chosen so that looking one up in another scale's tables
    // would give a different name.
    Scores scores = Rate(110, 5, 20, 85, 5, 45);
    EXPECT_EQ(CategoryOf(Scale::ReadingEase, scores.readingEase), "Very Easy");
    EXPECT_EQ(LevelOf(Scale::ReadingEase, scores.readingEase), "Comic Book Level");
    EXPECT_EQ(CategoryOf(Scale::HumanInterest, scores.humanInterest), "Dramatic");
    EXPECT_EQ(LevelOf(Scale::HumanInterest, scores.humanInterest), "Soap Opera Level");
    // The negativity scale is named from the positivity score, so a high figure means affirmative.
    // The category comes from NegativityCategories and the level from PositivityLabels, which
    // divide the scores differently: 53 is in the 33 to 54 category but in the 46 to 65 label.
    EXPECT_EQ(CategoryOf(Scale::Negativity, scores.positivity), "Mildly Affirmitive");
    EXPECT_EQ(LevelOf(Scale::Negativity, scores.positivity), "Somewhat Negative");

    // The other end of the scales: 255 syllables give 5, the lowest personal shares give 10, and
    // 12 % negative words find no row and give 0. That 0 is still within the last range of both
    // tables, so the scale keeps a category and a label.
    scores = Rate(255, 36, 1, 1, 12, 1);
    EXPECT_EQ(CategoryOf(Scale::ReadingEase, scores.readingEase), "Ultra Difficult");
    EXPECT_EQ(CategoryOf(Scale::HumanInterest, scores.humanInterest), "Dull");
    EXPECT_EQ(LevelOf(Scale::HumanInterest, scores.humanInterest), "Scientific Level");
    EXPECT_EQ(CategoryOf(Scale::Negativity, scores.positivity), "Negative");
    EXPECT_EQ(LevelOf(Scale::Negativity, scores.positivity), "Cynical");
}

} // namespace
