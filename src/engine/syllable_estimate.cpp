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

// A y before a vowel is a consonant at the start of a word ("yes") and
// after another vowel ("player", "mayor").
bool IsVowelAt(std::string_view word, std::size_t i) {
    if (word[i] != 'y') {
        return IsVowelLetter(word[i]);
    }
    const bool vowelNext = i + 1 < word.size() && IsVowelLetter(word[i + 1]);
    const bool vowelBefore = i > 0 && IsVowelLetter(word[i - 1]) && word[i - 1] != 'y';
    return !(vowelNext && (i == 0 || vowelBefore));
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

// A silent e at the end: "made", "hopes", "loved", "antique", "Belle", but
// not "table" or "tied"; and the e of a name's "-eman" ("Heineman").
int SilentEndings(std::string_view word) {
    const std::size_t n = word.size();
    if (n < 3) {
        return 0;
    }
    auto consonantAt = [&](std::size_t i) { return !IsVowelAt(word, i); };
    if (EndsWith(word, "que") || (n >= 5 && EndsWith(word, "eman") && consonantAt(n - 5))) {
        return 1;
    }
    if (word[n - 1] == 'e' && consonantAt(n - 2)) {
        const bool syllabicLe = word[n - 2] == 'l' && consonantAt(n - 3) && word[n - 3] != 'l';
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

// Three vowels in a row are mostly two syllables ("Meier", "Bauer"), but
// not in "beau" or the "-ious" that SplitVowelPairs already weighed.
int TripleVowels(std::string_view word) {
    int splits = 0;
    for (std::size_t i = 0; i + 2 < word.size(); ++i) {
        const std::string_view three = word.substr(i, 3);
        if (IsVowelAt(word, i) && IsVowelAt(word, i + 1) && IsVowelAt(word, i + 2) &&
            three != "eau" && three[1] != 'o' && (i == 0 || word[i - 1] != 'q')) {
            ++splits;
        }
    }
    return splits;
}

// Syllables no vowel letter shows: the "Mc" of a name, the end of "prism"
// and "rhythm", the "ue" of "cruel" and the "ie" of "quiet".
int HiddenSyllables(std::string_view word) {
    int hidden = word.substr(0, 2) == "mc" ? 1 : 0;
    hidden += EndsWith(word, "sm") || EndsWith(word, "thm") ? 1 : 0;
    for (std::size_t i = 0; i + 2 < word.size(); ++i) {
        const std::string_view three = word.substr(i, 3);
        hidden += three == "uel" || three == "iet";
    }
    return hidden;
}

// A short word without a vowel is an abbreviation said letter by letter.
int SpelledOutSyllables(std::string_view word) {
    int syllables = 0;
    for (char c : word) {
        syllables += c == 'w' ? 3 : 1;
    }
    return syllables;
}

} // namespace

int EstimatedSyllables(std::string_view word) {
    if (word.empty()) {
        return 0;
    }
    const int runs = VowelRuns(word);
    if (runs == 0 && word.size() <= 4) {
        return SpelledOutSyllables(word);
    }
    const int count = runs + SplitVowelPairs(word) + TripleVowels(word) + HiddenSyllables(word) -
                      (runs > 1 ? SilentEndings(word) : 0);
    return count < 1 ? 1 : count;
}

} // namespace lexoma::engine
