/*
 * Turns a text's measures into three scores and names those scores. Each measure is first reduced
 * to the number of its band, counted from 1, and two band numbers then pick a cell of a chart; 0
 * means that no band fits. The position of a band in its array is therefore the row or column it
 * selects, and bands and charts must be reordered together. Scores are matched to texts by a
 * similar range search, with RowOf supplying the tables and the score field that belong to a
 * scale. The tables are constant, so results depend on the arguments alone.
 */
#include "engine/charts.h"

#include "engine/scale_table.h"

namespace lexoma::engine {

const int16_t ReadingEaseChart[8][8] = {
    {92, 90, 82, 76, 69, 62, 54, 48}, // 0-8 words per sentence
    {89, 86, 80, 73, 66, 60, 52, 46}, // 9-11
    {86, 82, 76, 70, 63, 56, 49, 43}, // 12-14
    {83, 79, 74, 66, 60, 54, 46, 40}, // 15-17
    {80, 76, 69, 63, 56, 50, 43, 36}, // 18-21
    {76, 72, 66, 59, 52, 46, 40, 32}, // 22-25
    {72, 68, 62, 56, 49, 41, 36, 28}, // 26-29
    {68, 65, 59, 52, 46, 39, 32, 25}, // 30-36
};

// Rows go by the percentage of words, columns by the percentage of sentences. With 9 % personal
// words (row 3) and 65 % personal sentences (column 2) the score is 59.
const int16_t InterestChart[5][5] = {
    {90, 85, 79, 71, 65}, {78, 72, 65, 59, 53}, {65, 59, 53, 47, 40},
    {50, 44, 38, 32, 25}, {36, 29, 23, 17, 10},
};

// The bands join without gaps from 110 to 255; a value outside them selects no column.
const Band SyllableBands[8] = {{110, 127}, {128, 134}, {135, 142}, {143, 150},
                               {151, 158}, {159, 166}, {167, 175}, {176, 255}};
const Band SentenceLengthBands[8] = {{0, 8},   {9, 11},  {12, 14}, {15, 17},
                                     {18, 21}, {22, 25}, {26, 29}, {30, 36}};
// The most personal text stands in the first column and row of the chart.
const Band PersonalSentenceBands[5] = {{80, 100}, {60, 79}, {40, 59}, {20, 39}, {0, 19}};
// More than 30 % personal words select no row, which gives a score of 0.
const Band PersonalWordBands[5] = {{15, 30}, {12, 14}, {8, 11}, {4, 7}, {0, 3}};
// The least negative text stands there too, so it gets the highest score.
const Band NegativeSentenceBands[5] = {{0, 19}, {20, 39}, {40, 59}, {60, 79}, {80, 100}};
// 11 to 15 % negative words select no row: the score stays 0.
const Band NegativeWordBands[5] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 10}};

// The ranges cover 0 to 100 without overlap, so each chart score finds one text and the order of
// the rows doesn't affect the search.
const LabelRange ReadingEaseCategories[8] = {
    {91, 100, "Very Easy"},          {81, 90, "Easy"},
    {71, 80, "Fairly Easy"},         {61, 70, "Standard"},
    {51, 60, "Fairly Difficult"},    {31, 50, "Difficult"},
    {16, 30, "Extremely Difficult"}, {0, 15, "Ultra Difficult"},
};
const LabelRange HumanInterestCategories[5] = {
    {0, 10, "Dull"},         {11, 20, "Mildly Interesting"},
    {21, 40, "Interesting"}, {41, 60, "Very Interesting"},
    {61, 100, "Dramatic"},
};
// "Mildly Affirmitive" is the category as the program has always shown it;
// keep the spelling.
const LabelRange NegativityCategories[5] = {
    {55, 100, "Affirmative"}, {33, 54, "Mildly Affirmitive"},
    {21, 32, "Neutral"},      {12, 20, "Mildly Negative"},
    {0, 11, "Negative"},
};
// Cut at other points than the categories: 89 and 90 are both "Easy", but only 90 reaches the
// first level here.
const LabelRange ReadingEaseLevels[9] = {
    {90, 100, "Comic Book Level"},   {82, 89, "Pulp Magazine Level"},
    {72, 81, "Time Magazine Level"}, {62, 71, "Reader's Digest Level"},
    {52, 61, "Literary Level"},      {42, 51, "Scholarly Level"},
    {32, 41, "Scientific Level"},    {16, 31, "Pedantic Level"},
    {0, 15, "Ultra Pedantic Level"},
};
const LabelRange HumanInterestLevels[5] = {
    {0, 19, "Scientific Level"},  {20, 39, "Trade Level"},       {40, 59, "Digest Level"},
    {60, 79, "New Yorker Level"}, {80, 100, "Soap Opera Level"},
};
const LabelRange PositivityLabels[5] = {
    {86, 100, "Optimistic"},     {66, 85, "Mostly Positive"}, {46, 65, "Somewhat Negative"},
    {16, 45, "Mostly Negative"}, {0, 15, "Cynical"},
};

namespace {
// Long words outweigh the chart in the last syllable band: each threshold
// passed lowers the score further, whatever the sentence length.
int LongWordScore(int syllables, int chartScore) {
    // The tests run upwards and the last one passed wins: 200 syllables set 20, then 15. From 176
    // to 180 the chart's score stands.
    int score = chartScore;
    if (syllables > 180) {
        score = 20;
    }
    if (syllables > 195) {
        score = 15;
    }
    if (syllables > 210) {
        score = 10;
    }
    if (syllables > 225) {
        score = 5;
    }
    return score;
}

// For example, 145 syllables select column 4 and 20 words per sentence row 5, which gives 63.
int ReadingEaseScore(int syllables, int wordsPerSentence) {
    int column = BandOf(SyllableBands, syllables);
    int row = BandOf(SentenceLengthBands, wordsPerSentence);
    int score = 0;
    if (row > 0 && column > 0) {
        score = ReadingEaseChart[row - 1][column - 1];
    }
    // This stands outside the test above, so above 180 syllables the fixed scores apply even when
    // the sentence length fits no band and the chart gave nothing.
    if (column == 8) {
        score = LongWordScore(syllables, score);
    }
    return score;
}

int InterestScore(int rowValue, std::span<const Band> rowBands, int columnValue,
                  std::span<const Band> columnBands) {
    int row = BandOf(rowBands, rowValue);
    int column = BandOf(columnBands, columnValue);
    return row > 0 && column > 0 ? InterestChart[row - 1][column - 1] : 0;
}
} // namespace

// Both ends of a band count as inside. Callers must rule out 0 before they subtract 1 to index a
// chart.
int BandOf(std::span<const Band> bands, int value) {
    for (size_t i = 0; i < bands.size(); ++i) {
        if (value >= bands[i].Low && value <= bands[i].High) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::string_view LabelIn(std::span<const LabelRange> table, int score) {
    for (const LabelRange& range : table) {
        if (score >= range.Low && score <= range.High) {
            return range.Text;
        }
    }
    return std::string_view();
}

// Both interest calls pass the word measure first, as the row; swapping the pairs would read the
// chart across its diagonal.
Scores ScoresFor(const Measures& measures) {
    Scores scores;
    scores.readingEase = ReadingEaseScore(measures.syllables, measures.wordsPerSentence);
    scores.humanInterest = InterestScore(measures.personalWordPercent, PersonalWordBands,
                                         measures.personalSentencePercent, PersonalSentenceBands);
    scores.positivity = InterestScore(measures.negativeWordPercent, NegativeWordBands,
                                      measures.negativeSentencePercent, NegativeSentenceBands);
    return scores;
}

std::string_view CategoryOf(Scale scale, int score) {
    return LabelIn(RowOf(scale).categories, score);
}

std::string_view LevelOf(Scale scale, int score) {
    return LabelIn(RowOf(scale).levels, score);
}

// The scale's row holds a pointer to a member of Scores, which picks the field without a switch
// over the scales.
int ScoreOf(Scale scale, const Scores& scores) {
    return scores.*RowOf(scale).score;
}

int BarLength(int score) {
    // Scores come from the charts (0 to 100); the bar never leaves the panel.
    if (score < 0) {
        score = 0;
    }
    if (score > 100) {
        score = 100;
    }
    // The added cell keeps a bar visible at score 0. Halves are dropped: 63 gives 32 cells, and
    // 100 gives 51.
    return score / 2 + 1;
}

} // namespace lexoma::engine
