// The words of a sentence as the standard formulas count them. A token
// between white spaces is a word when it holds a letter or a digit: a
// hyphenated compound ("well-known") and a contraction ("don't") are one
// word, a number ("3.5", "1,200") is a word, and marks alone ("...", a lone
// quote, "&", "|", "--") are none. A double dash between two words parts
// them ("now--then" is two), as a dash set off by spaces would.
#pragma once

#include <string_view>

namespace lexoma::engine {

bool IsFormulaWord(std::string_view token);

// The ASCII letters of a word: what Coleman-Liau and ARI count.
int FormulaLetters(std::string_view word);

// The syllables of a word: each part of a hyphenated compound counted as a
// word of its own ("mother-in-law" as "mother", "in", "law").
int FormulaSyllables(std::string_view word);

// Calls take(word) for each word of the text, in order.
template <typename Take> void ForEachFormulaWord(std::string_view text, Take take) {
    auto isSpace = [](char ch) {
        return ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
    };
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isSpace(text[pos])) {
            ++pos;
        }
        size_t start = pos;
        while (pos < text.size() && !isSpace(text[pos])) {
            bool dash = text[pos] == '-' && pos + 1 < text.size() && text[pos + 1] == '-';
            if (dash) {
                if (IsFormulaWord(text.substr(start, pos - start))) {
                    take(text.substr(start, pos - start));
                }
                while (pos < text.size() && text[pos] == '-') {
                    ++pos;
                }
                start = pos;
                continue;
            }
            ++pos;
        }
        if (pos > start && IsFormulaWord(text.substr(start, pos - start))) {
            take(text.substr(start, pos - start));
        }
    }
}

} // namespace lexoma::engine
