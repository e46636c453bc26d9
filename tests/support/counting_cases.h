// Cases of the counting rules that every way of reading a sample must give
// alike: the engine's own reading and the interactive program's.
#pragma once

#include <string>

#include "support/repeat.h"

namespace counting_cases {

struct SyllableCase {
    const char* word;
    int syllables;
};

// The syllables of words of each kind the rule tells apart.
inline const SyllableCase SyllableTable[] = {
    {"a", 1},         {"I", 1},    {"x", 1},        {".", 1},    {"the", 1},    {"be", 1},
    {"by", 1},        {"try", 1},  {"like", 1},     {"baby", 1}, {"free", 1},   {"like.", 2},
    {"idea", 2},      {"they", 1}, {"strength", 1}, {"hmm", 0},  {"you're", 1}, {"it's", 1},
    {"beautiful", 3}, {"me", 1},   {"me.", 1},
};

inline bool EndsSentence(const std::string& word) {
    return word.back() == '.';
}

// One sentence holding the word between two words without a syllable ("zz"
// has no vowel), so that its syllables are the sample's whole total. A word
// that ends in a dot ends the sentence itself.
inline std::string SentenceAround(const std::string& word) {
    return "zz " + word + (EndsSentence(word) ? "" : " zz.");
}

// 90 words of 124 syllables in three sentences ("idea" has two, "cat" one),
// then a sentence of ten words and 11 syllables that brings the count to
// exactly 100, with two personal and three negative words ("never" stands
// twice in its list), then a sentence that must not be read. The ten words
// complete the sample: only their words count, and nothing after them.
inline const std::string HundredWords = Repeat("idea ", 29) + "idea. " + Repeat("idea ", 4) +
                                        Repeat("cat ", 25) + "cat. " + Repeat("cat ", 29) +
                                        "cat. " + "you never know what we do not see here now. " +
                                        "More words follow.";

// Exactly 100 words in four sentences, and not one letter among them.
inline const std::string HundredWordsWithoutALetter =
    Repeat(Repeat("1 ", 24) + "1. ", 4) + "And more words.";

} // namespace counting_cases
