/*
 * Tells words from bare marks and counts their letters and syllables, in ASCII only; a compound is
 * split at its hyphens and each part sent to syllable_count.
 */
#include "engine/formula_words.h"

#include "lexoma/counting.h"

namespace lexoma::engine {
namespace {
bool IsLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
} // namespace

bool IsFormulaWord(std::string_view token) {
    for (char ch : token) {
        if (IsLetter(ch) || (ch >= '0' && ch <= '9')) {
            return true;
        }
    }
    return false;
}

int FormulaLetters(std::string_view word) {
    int letters = 0;
    for (char ch : word) {
        letters += static_cast<int>(IsLetter(ch));
    }
    return letters;
}

int FormulaSyllables(std::string_view word) {
    int syllables = 0;
    size_t start = 0;
    for (;;) {
        size_t hyphen = word.find('-', start);
        std::string_view part = word.substr(
            start, hyphen == std::string_view::npos ? std::string_view::npos : hyphen - start);
        // Parts without a letter or digit add nothing, such as the empty one after a closing
        // hyphen. "mother-in-law" makes three calls, and the last part ends the loop.
        if (IsFormulaWord(part)) {
            syllables += syllable_count(part);
        }
        if (hyphen == std::string_view::npos) {
            return syllables;
        }
        start = hyphen + 1;
    }
}

} // namespace lexoma::engine
