// Every cell of the two charts, reached through the bands that select it: a
// measure at the low and at the high edge of its row band and of its column
// band must give the very value the chart holds.
#include <gtest/gtest.h>

#include <string>

#include "engine/charts.h"
#include "engine/measures.h"

namespace {
using lexoma::engine::Measures;
using lexoma::engine::Scores;
using lexoma::engine::ScoresFor;

struct Edges {
    int low, high;
};

// Rows: words per sentence; columns: adjusted syllables. The last column
// stops at 180: above it the long-word correction replaces the chart.
const Edges SentenceRows[8] = {{0, 8},   {9, 11},  {12, 14}, {15, 17},
                               {18, 21}, {22, 25}, {26, 29}, {30, 36}};
const Edges SyllableColumns[8] = {{110, 127}, {128, 134}, {135, 142}, {143, 150},
                                  {151, 158}, {159, 166}, {167, 175}, {176, 180}};
const int ReadingEase[8][8] = {
    {92, 90, 82, 76, 69, 62, 54, 48}, {89, 86, 80, 73, 66, 60, 52, 46},
    {86, 82, 76, 70, 63, 56, 49, 43}, {83, 79, 74, 66, 60, 54, 46, 40},
    {80, 76, 69, 63, 56, 50, 43, 36}, {76, 72, 66, 59, 52, 46, 40, 32},
    {72, 68, 62, 56, 49, 41, 36, 28}, {68, 65, 59, 52, 46, 39, 32, 25},
};

const int Interest[5][5] = {
    {90, 85, 79, 71, 65}, {78, 72, 65, 59, 53}, {65, 59, 53, 47, 40},
    {50, 44, 38, 32, 25}, {36, 29, 23, 17, 10},
};
// Human interest: rows by personal words, columns by personal sentences,
// the most personal first.
const Edges PersonalWordRows[5] = {{15, 30}, {12, 14}, {8, 11}, {4, 7}, {0, 3}};
const Edges PersonalSentenceColumns[5] = {{80, 100}, {60, 79}, {40, 59}, {20, 39}, {0, 19}};
// Negativity: rows by negative words, columns by negative sentences, the
// least negative first.
const Edges NegativeWordRows[5] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 10}};
const Edges NegativeSentenceColumns[5] = {{0, 19}, {20, 39}, {40, 59}, {60, 79}, {80, 100}};

std::string Where(int row, int column, int rowValue, int columnValue) {
    return "row " + std::to_string(row + 1) + " (" + std::to_string(rowValue) + "), column " +
           std::to_string(column + 1) + " (" + std::to_string(columnValue) + ")";
}

TEST(Charts, EveryReadingEaseCell) {
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            for (int words : {SentenceRows[row].low, SentenceRows[row].high}) {
                for (int syllables : {SyllableColumns[column].low, SyllableColumns[column].high}) {
                    Measures measures;
                    measures.wordsPerSentence = words;
                    measures.syllables = syllables;
                    EXPECT_EQ(ScoresFor(measures).readingEase, ReadingEase[row][column])
                        << Where(row, column, words, syllables);
                }
            }
        }
    }
}

TEST(Charts, EveryHumanInterestCell) {
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            for (int words : {PersonalWordRows[row].low, PersonalWordRows[row].high}) {
                for (int sentences :
                     {PersonalSentenceColumns[column].low, PersonalSentenceColumns[column].high}) {
                    Measures measures;
                    measures.personalWordPercent = words;
                    measures.personalSentencePercent = sentences;
                    EXPECT_EQ(ScoresFor(measures).humanInterest, Interest[row][column])
                        << Where(row, column, words, sentences);
                }
            }
        }
    }
}

TEST(Charts, EveryNegativityCell) {
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            for (int words : {NegativeWordRows[row].low, NegativeWordRows[row].high}) {
                for (int sentences :
                     {NegativeSentenceColumns[column].low, NegativeSentenceColumns[column].high}) {
                    Measures measures;
                    measures.negativeWordPercent = words;
                    measures.negativeSentencePercent = sentences;
                    EXPECT_EQ(ScoresFor(measures).positivity, Interest[row][column])
                        << Where(row, column, words, sentences);
                }
            }
        }
    }
}

} // namespace
