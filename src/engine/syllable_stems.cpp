// The suffixes taken off a word to find its stem in the dictionary.
#include "engine/syllable_stems.h"

#include <array>
#include <cstddef>

namespace lexoma::engine {
namespace {

// What a suffix adds to its stem's syllables when the sound before it
// matters: -s and -es after a hissing sound, -ed after t or d.
enum class SuffixSound { Fixed, AfterHiss, AfterTOrD };

struct Suffix {
    std::string_view ending;
    int syllables;
    SuffixSound sound;
};

// Longer endings first, so that "-ness" is tried before "-s".
constexpr std::array Suffixes{
    Suffix{"ization", 3, SuffixSound::Fixed}, Suffix{"ability", 4, SuffixSound::Fixed},
    Suffix{"ments", 1, SuffixSound::Fixed},   Suffix{"ness", 1, SuffixSound::Fixed},
    Suffix{"ment", 1, SuffixSound::Fixed},    Suffix{"less", 1, SuffixSound::Fixed},
    Suffix{"able", 2, SuffixSound::Fixed},    Suffix{"ible", 2, SuffixSound::Fixed},
    Suffix{"ship", 1, SuffixSound::Fixed},    Suffix{"hood", 1, SuffixSound::Fixed},
    Suffix{"like", 1, SuffixSound::Fixed},    Suffix{"wise", 1, SuffixSound::Fixed},
    Suffix{"ward", 1, SuffixSound::Fixed},    Suffix{"ful", 1, SuffixSound::Fixed},
    Suffix{"ing", 1, SuffixSound::Fixed},     Suffix{"est", 1, SuffixSound::Fixed},
    Suffix{"ism", 2, SuffixSound::Fixed},     Suffix{"ist", 1, SuffixSound::Fixed},
    Suffix{"ity", 2, SuffixSound::Fixed},     Suffix{"ize", 1, SuffixSound::Fixed},
    Suffix{"ish", 1, SuffixSound::Fixed},     Suffix{"ous", 1, SuffixSound::Fixed},
    Suffix{"dom", 1, SuffixSound::Fixed},     Suffix{"ly", 1, SuffixSound::Fixed},
    Suffix{"er", 1, SuffixSound::Fixed},      Suffix{"ed", 0, SuffixSound::AfterTOrD},
    Suffix{"es", 0, SuffixSound::AfterHiss},  Suffix{"al", 1, SuffixSound::Fixed},
    Suffix{"s", 0, SuffixSound::AfterHiss},   Suffix{"y", 1, SuffixSound::Fixed},
};

// How the stem was found: as it stands, with an e put back, with a doubled
// consonant made single, with a final i turned back to y, or with the "le"
// that "-ly" replaced ("simply": simple).
enum class Repair { None, AddE, Undouble, IToY, AddLe };

constexpr std::size_t LongestStem = 48;

bool IsVowelLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

bool EndsWith(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

bool EndsInHiss(std::string_view stem) {
    return EndsWith(stem, "s") || EndsWith(stem, "x") || EndsWith(stem, "z") ||
           EndsWith(stem, "ch") || EndsWith(stem, "sh") || EndsWith(stem, "ce") ||
           EndsWith(stem, "ge") || EndsWith(stem, "se") || EndsWith(stem, "ze");
}

// A stem ending in a consonant and "le" loses that syllable before "-er"
// and "-est" ("simple", "simpler"); before "-ing" the dictionary keeps it
// ("circle", "circling").
bool EndsInSyllabicLe(std::string_view stem) {
    return stem.size() >= 3 && EndsWith(stem, "le") && !IsVowelLetter(stem[stem.size() - 3]);
}

int AddedSyllables(const Suffix& suffix, std::string_view word, std::string_view stem,
                   Repair repair) {
    switch (suffix.sound) {
    case SuffixSound::AfterHiss:
        return repair == Repair::IToY ? 0 : (EndsInHiss(stem) ? 1 : 0);
    case SuffixSound::AfterTOrD: {
        const char before = word[word.size() - 3];
        return before == 't' || before == 'd' ? 1 : 0;
    }
    case SuffixSound::Fixed:
        break;
    }
    if (repair == Repair::AddLe) {
        return 0;
    }
    if (repair == Repair::AddE && EndsInSyllabicLe(stem) &&
        (suffix.ending == "er" || suffix.ending == "est")) {
        return suffix.syllables - 1;
    }
    return suffix.syllables;
}

// The stem spelt with `repair` into `buffer`, or an empty view when the
// repair does not apply to this stem.
std::string_view Repaired(std::string_view bare, const Suffix& suffix, Repair repair,
                          char (&buffer)[LongestStem + 2]) {
    const bool vowelSuffix = IsVowelLetter(suffix.ending[0]);
    const std::size_t n = bare.size();
    switch (repair) {
    case Repair::None:
        return bare;
    case Repair::AddE:
        if (!vowelSuffix || EndsWith(bare, "e")) {
            return {};
        }
        bare.copy(buffer, n);
        buffer[n] = 'e';
        return {buffer, n + 1};
    case Repair::Undouble:
        if (!vowelSuffix || n < 3 || bare[n - 1] != bare[n - 2] || IsVowelLetter(bare[n - 1])) {
            return {};
        }
        return bare.substr(0, n - 1);
    case Repair::IToY:
        if (n == 0 || bare[n - 1] != 'i' || suffix.ending == "ing") {
            return {};
        }
        bare.copy(buffer, n);
        buffer[n - 1] = 'y';
        return {buffer, n};
    case Repair::AddLe:
        // Only a consonant before "le" makes it a syllable of its own.
        if (suffix.ending != "ly" || n == 0 || IsVowelLetter(bare[n - 1]) || bare[n - 1] == 'l') {
            return {};
        }
        bare.copy(buffer, n);
        buffer[n] = 'l';
        buffer[n + 1] = 'e';
        return {buffer, n + 2};
    }
    return {};
}

// A word in "-ss" is no plural ("cross"), except "boss's" as spelt without
// its apostrophe; a y after a vowel is no suffix ("valley").
bool Plausible(const Suffix& suffix, std::string_view bare) {
    if (suffix.ending == "s") {
        return !EndsWith(bare, "s") || EndsWith(bare, "ss");
    }
    if (suffix.ending == "y") {
        return !IsVowelLetter(bare.back());
    }
    // "-ial" is one ending ("partial"), not "parti" and "-al".
    if (suffix.ending == "al") {
        return bare.back() != 'i';
    }
    return true;
}

int KnownStemSyllables(const SyllableDictionary& dictionary, std::string_view stem, int depth) {
    if (const int known = DictionarySyllables(dictionary, stem)) {
        return known;
    }
    return depth > 1 ? StemmedSyllables(dictionary, stem, depth - 1) : 0;
}

} // namespace

int StemmedSyllables(const SyllableDictionary& dictionary, std::string_view word, int depth) {
    constexpr Repair Repairs[] = {Repair::None, Repair::AddE, Repair::Undouble, Repair::IToY,
                                  Repair::AddLe};
    for (const Suffix& suffix : Suffixes) {
        // A stem keeps at least three letters: "bed" is not "b" and "-ed".
        if (word.size() < suffix.ending.size() + 3 || word.size() > LongestStem ||
            !EndsWith(word, suffix.ending)) {
            continue;
        }
        const std::string_view bare = word.substr(0, word.size() - suffix.ending.size());
        if (!Plausible(suffix, bare)) {
            continue;
        }
        char buffer[LongestStem + 2];
        for (Repair repair : Repairs) {
            const std::string_view stem = Repaired(bare, suffix, repair, buffer);
            if (stem.empty()) {
                continue;
            }
            if (const int syllables = KnownStemSyllables(dictionary, stem, depth)) {
                return syllables + AddedSyllables(suffix, word, stem, repair);
            }
        }
    }
    return 0;
}

} // namespace lexoma::engine
