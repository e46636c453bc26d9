// Syllables from spelling: one for each run of vowels, less the letters that
// are silent at the end of a word, more for the vowel pairs that are said as
// two. The adjustments were chosen by measuring them on dictionary words the
// table was built without (bench/syllable_bench.cpp).
#include "engine/syllable_estimate.h"

#include <cstddef>

namespace lexoma::engine {
namespace {

bool IsVowelLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// A y before a vowel at the start of a word ("yes", "young") is a consonant.
bool IsVowelAt(std::string_view word, std::size_t i) {
    if (word[i] == 'y') {
        return !(i == 0 && word.size() > 1 && IsVowelLetter(word[1]));
    }
    return IsVowelLetter(word[i]);
}

bool EndsWith(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

int VowelRuns(std::string_view word) {
    int runs = 0;
    bool inRun = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool vowel = IsVowelAt(word, i);
        runs += vowel && !inRun;
        inRun = vowel;
    }
    return runs;
}

// Letter pairs inside one run of vowels that are two syllables ("di-al",
// "vi-o-lin", "stere-o", "du-al").
int SplitVowelPairs(std::string_view word) {
    static constexpr std::string_view Pairs[] = {"ia", "io", "eo", "ua", "uo", "iu", "ii", "oa"};
    int splits = 0;
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        const std::string_view pair = word.substr(i, 2);
        for (std::string_view split : Pairs) {
            if (pair != split) {
                continue;
            }
            // "-tion", "-sion", "-cial", "-tious", "quiet" keep the pair as one.
            const char before = i > 0 ? word[i - 1] : ' ';
            const bool softened = pair[0] == 'i' && (before == 't' || before == 's' ||
                                                     before == 'c' || before == 'g');
            const bool afterQ = pair[0] == 'u' && before == 'q';
            const bool road = pair == "oa";
            splits += !softened && !afterQ && !road;
        }
    }
    return splits;
}

// A silent e at the end: "made", "hopes", "loved", but not "table" or "tied".
int SilentEndings(std::string_view word) {
    const std::size_t n = word.size();
    if (n < 3) {
        return 0;
    }
    auto consonantAt = [&](std::size_t i) { return !IsVowelAt(word, i); };
    if (word[n - 1] == 'e' && consonantAt(n - 2)) {
        const bool syllabicLe = word[n - 2] == 'l' && n >= 3 && consonantAt(n - 3);
        return syllabicLe ? 0 : 1;
    }
    if (word[n - 2] == 'e' && consonantAt(n - 3)) {
        const char last = word[n - 1];
        const char before = word[n - 3];
        if (last == 'd') {
            return before == 't' || before == 'd' ? 0 : 1;
        }
        if (last == 's') {
            const bool sibilant = before == 's' || before == 'x' || before == 'z' ||
                                  before == 'c' || before == 'g' || EndsWith(word, "ches") ||
                                  EndsWith(word, "shes");
            const bool syllabicLes = before == 'l' && n >= 4 && consonantAt(n - 4);
            return sibilant || syllabicLes ? 0 : 1;
        }
    }
    return 0;
}

// Endings said with a syllable no vowel letter shows: "prism", "rhythm".
int HiddenSyllables(std::string_view word) {
    return EndsWith(word, "sm") || EndsWith(word, "thm") ? 1 : 0;
}

} // namespace

int EstimatedSyllables(std::string_view word) {
    if (word.empty()) {
        return 0;
    }
    const int runs = VowelRuns(word);
    const int count =
        runs + SplitVowelPairs(word) + HiddenSyllables(word) - (runs > 1 ? SilentEndings(word) : 0);
    return count < 1 ? 1 : count;
}

} // namespace lexoma::engine
