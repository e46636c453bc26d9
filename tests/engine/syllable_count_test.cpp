// The formulas' syllables of a word: the dictionary's count for the words it
// has, the stem's for inflections it lacks, the halves' for compounds, the
// spelling rules' for the rest, and no effect from the marks around a word.
// The chart scales' own rule is in syllables_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "lexoma/counting.h"

namespace {

struct SyllableCase {
    const char* word;
    int syllables;
};

TEST(SyllableCount, WordsInflectionsCompoundsNamesAndMarks) {
    const SyllableCase cases[] = {
        // In the dictionary, where spelling rules go wrong.
        {"puzzle", 2},
        {"family", 3},
        {"really", 2},
        {"idea", 3},
        {"business", 2},
        {"beautiful", 3},
        {"the", 1},
        {"PUZZLE", 2},
        {"Family", 3},
        // Inflections and suffixes the dictionary lacks, on stems it has.
        {"blogging", 2},
        {"zoomers", 2},
        {"outworked", 2},
        {"glumness", 2},
        {"rewilding", 3},
        {"selfies", 2},
        {"quizzically", 4},
        {"poemlike", 3},
        {"creatable", 4},
        // Contractions and possessives.
        {"isn't", 2},
        {"couldn't", 2},
        {"don't", 1},
        {"John's", 1},
        {"boss's", 2},
        {"it\xe2\x80\x99s", 1},
        // Compounds: closed, and hyphenated as the sum of their parts.
        {"doomscrolling", 3},
        {"businessperson", 4},
        {"poemfest", 3},
        {"well-known", 2},
        {"mother-in-law", 4},
        {"state-of-the-art", 4},
        // Names and abbreviations.
        {"McCabe", 2},
        {"BBC", 3},
        // Marks around a word.
        {"time", 1},
        {"time,", 1},
        {"(time)", 1},
        {"\"time\"", 1},
        {"'time'", 1},
        {"time.", 1},
        {"--time--", 1},
        {"[family];", 3},
        // No letter, no syllable; a number has none either.
        {"", 0},
        {"--", 0},
        {"...", 0},
        {"12345", 0},
        {"&", 0},
        // A number's letters are the number's.
        {"4th", 0},
        {"1990s", 0},
    };
    for (const SyllableCase& c : cases) {
        EXPECT_EQ(lexoma::syllable_count(c.word), c.syllables) << c.word;
    }
}

// Past the longest word a look-up takes, a token is still counted, by its
// spelling, a piece at a time.
TEST(SyllableCount, AVeryLongTokenIsCountedWithoutOverrun) {
    std::string word;
    for (int i = 0; i < 40; ++i) {
        word += "ba";
    }
    EXPECT_EQ(lexoma::syllable_count(word), 40);
}

} // namespace
