// The syllables of a word by the formulas' rules: dictionary first, then a
// stem the dictionary has, then two dictionary words side by side, and only
// then the spelling rules.
#include "engine/syllable_count.h"

#include <cstddef>

#include "engine/syllable_estimate.h"
#include "engine/syllable_stems.h"
#include "lexoma/counting.h"

namespace lexoma::engine {
namespace {

// Longer parts are no English word; they are counted by spelling alone.
constexpr std::size_t LongestLookedUp = 48;
// A half of a closed compound has at least this many letters, so that
// names are not cut into the dictionary's short words and letters.
constexpr std::size_t ShortestHalf = 4;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A half that begins with a vowel is mostly a suffix the dictionary lists
// as a word ("-ion", "-ian"), not the second word of a compound.
bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The typographic apostrophe, U+2019, in UTF-8.
constexpr std::string_view CurlyApostrophe = "\xe2\x80\x99";

// The length of the apostrophe at `i`, or 0.
std::size_t ApostropheAt(std::string_view token, std::size_t i) {
    if (token[i] == '\'') {
        return 1;
    }
    return token.substr(i, CurlyApostrophe.size()) == CurlyApostrophe ? CurlyApostrophe.size() : 0;
}

bool EndsWith(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

// "isn't", "couldn't", "haven't": the stem and a syllable for the "n't",
// which the dictionary's spellings without the apostrophe often lack. Where
// the stem ends in a vowel sound ("don't", "aren't") the n't adds none, and
// the whole word is counted as usual. 0 when the rule does not apply.
int NegatedSyllables(const SyllableDictionary& dictionary, std::string_view word) {
    const std::string_view stem = word.substr(0, word.size() - 2);
    if (stem.empty()) {
        return 0;
    }
    const bool endsInConsonantSound = !IsVowel(stem.back()) || EndsWith(stem, "ve");
    if (!endsInConsonantSound) {
        return 0;
    }
    const int syllables = DictionarySyllables(dictionary, stem);
    return syllables == 0 ? 0 : syllables + 1;
}

int CompoundSyllables(const SyllableDictionary& dictionary, std::string_view word) {
    if (word.size() < 2 * ShortestHalf) {
        return 0;
    }
    for (std::size_t left = word.size() - ShortestHalf; left >= ShortestHalf; --left) {
        const int head = DictionarySyllables(dictionary, word.substr(0, left));
        if (head == 0) {
            continue;
        }
        const std::string_view tail = word.substr(left);
        if (IsVowel(tail[0])) {
            continue;
        }
        int rest = DictionarySyllables(dictionary, tail);
        if (rest == 0) {
            rest = StemmedSyllables(dictionary, tail, 1);
        }
        if (rest != 0) {
            return head + rest;
        }
    }
    return 0;
}

// One part of a token, [begin, end) with letters at both ends.
int PartSyllables(const SyllableDictionary& dictionary, std::string_view part) {
    char word[LongestLookedUp];
    std::size_t length = 0;
    bool negated = false;
    for (std::size_t i = 0; i < part.size();) {
        if (const std::size_t apostrophe = ApostropheAt(part, i)) {
            negated = i + apostrophe + 1 == part.size() && Lower(part[i + apostrophe]) == 't' &&
                      i > 0 && Lower(part[i - 1]) == 'n';
            i += apostrophe;
            continue;
        }
        if (length == LongestLookedUp) {
            return EstimatedSyllables(std::string_view(word, length)) +
                   PartSyllables(dictionary, part.substr(i));
        }
        word[length++] = Lower(part[i++]);
    }
    const std::string_view spelled(word, length);
    if (const int withNot = negated ? NegatedSyllables(dictionary, spelled) : 0) {
        return withNot;
    }
    return SpelledWordSyllables(dictionary, spelled);
}

} // namespace

int SpelledWordSyllables(const SyllableDictionary& dictionary, std::string_view word) {
    if (const int known = DictionarySyllables(dictionary, word)) {
        return known;
    }
    if (const int stemmed = StemmedSyllables(dictionary, word)) {
        return stemmed;
    }
    if (const int halves = CompoundSyllables(dictionary, word)) {
        return halves;
    }
    return EstimatedSyllables(word);
}

int TokenSyllables(const SyllableDictionary& dictionary, std::string_view token) {
    int syllables = 0;
    std::size_t i = 0;
    while (i < token.size()) {
        if (!IsAsciiLetter(token[i])) {
            ++i;
            continue;
        }
        // A part runs over letters and the apostrophes between them.
        std::size_t end = i;
        std::size_t lastLetter = i;
        while (end < token.size()) {
            if (IsAsciiLetter(token[end])) {
                lastLetter = end++;
            } else if (const std::size_t apostrophe = ApostropheAt(token, end)) {
                end += apostrophe;
            } else {
                break;
            }
        }
        // Letters right after a digit ("4th", "1990s") belong to the number,
        // which has no syllables here.
        const bool afterDigit = i > 0 && token[i - 1] >= '0' && token[i - 1] <= '9';
        if (!afterDigit) {
            syllables += PartSyllables(dictionary, token.substr(i, lastLetter + 1 - i));
        }
        i = end;
    }
    return syllables;
}

} // namespace lexoma::engine

namespace lexoma {
inline namespace LEXOMA_API v1 {

int syllable_count(std::string_view word) {
    return engine::TokenSyllables(engine::PronouncingDictionary(), word);
}

} // namespace v1
} // namespace lexoma
