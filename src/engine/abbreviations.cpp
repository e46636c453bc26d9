/*
 * Sorts the word before a full stop into kinds by fixed lists and by its shape, so that a caller
 * can tell an abbreviation's stop from a sentence's end. StopKindOf runs its tests in a set order
 * and returns at the first hit; IsCommonOpener then helps with the open cases by judging the word
 * that follows. List entries carry no final stop, as the words passed in carry none.
 */
#include "engine/abbreviations.h"

#include <algorithm>
#include <array>

namespace lexoma::engine {
namespace {

// Setting bit 0x20 turns a capital into its small letter and leaves a stop as it is, so "E.G"
// equals "e.g".
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i] | 0x20) != (b[i] | 0x20)) {
            return false;
        }
    }
    return true;
}

template <size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view word) {
    return std::any_of(list.begin(), list.end(),
                       [word](std::string_view entry) { return SameLetters(entry, word); });
}

// Capitalised as written: "no." and "st." in lower case are words or
// endings of their own ("I said no.").
constexpr std::array<std::string_view, 30> TitlesAndReferences = {
    "Mr",  "Mrs",  "Ms",  "Dr",  "Prof", "St",  "Rev", "Gen",    "Capt", "Sgt",
    "Lt",  "Col",  "Hon", "Sen", "Rep",  "Gov", "Mt",  "Messrs", "No",   "Nos",
    "Fig", "Figs", "Vol", "Ch",  "Sec",  "Eq",  "Art", "Dept",   "Ft",   "Pres"};

// Any case: none of these is an English word on its own.
constexpr std::array<std::string_view, 12> InsideASentence = {
    "e.g", "i.e", "eg", "ie", "cf", "vs", "viz", "approx", "ca", "pp", "p", "ff"};

constexpr std::array<std::string_view, 12> AtAnEndToo = {
    "etc", "Inc", "Co", "Ltd", "Corp", "Jr", "Sr", "Bros", "a.m", "p.m", "al", "esp"};

// Keep the array size equal to the number of entries: a surplus slot would be an empty view, and
// that matches an empty word.
constexpr std::array<std::string_view, 64> Openers = {
    "a",       "an",    "the",   "this",  "that",   "these", "those", "i",     "he",   "she",
    "it",      "we",    "they",  "you",   "there",  "here",  "his",   "her",   "its",  "our",
    "their",   "my",    "your",  "but",   "and",    "or",    "so",    "yet",   "then", "now",
    "if",      "when",  "while", "after", "before", "since", "as",    "in",    "on",   "at",
    "for",     "from",  "with",  "by",    "to",     "of",    "what",  "who",   "why",  "how",
    "where",   "some",  "many",  "most",  "all",    "no",    "each",  "every", "one",  "both",
    "however", "still", "also",  "today"};

bool IsLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsCapital(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

// "U.S", "T.V", "Ph.D", "a.m": letters in short groups with stops between.
bool IsDottedAcronym(std::string_view word) {
    if (word.find('.') == std::string_view::npos) {
        return false;
    }
    // Counts the letters since the last stop. "Ph.D" reaches 2, drops to 0, ends at 1 and passes;
    // "end.The" fails at its third letter.
    size_t group = 0;
    for (char ch : word) {
        if (ch == '.') {
            if (group == 0) {
                return false;
            }
            group = 0;
        } else if (IsLetter(ch) && group < 2) {
            ++group;
        } else {
            return false;
        }
    }
    // A word that still ends in a stop leaves an empty group and is refused.
    return group > 0;
}

} // namespace

StopKind StopKindOf(std::string_view word) {
    if (word.size() == 1 && IsCapital(word[0])) {
        return StopKind::NeverEnds; // an initial: "J. R. Smith"
    }
    if (Listed(InsideASentence, word)) {
        return StopKind::NeverEnds;
    }
    for (std::string_view title : TitlesAndReferences) {
        if (title == word) {
            return StopKind::NeverEnds;
        }
    }
    // The shape test has to come after InsideASentence: "e.g" and "i.e" look like dotted acronyms
    // too and would otherwise get MayEnd.
    if (Listed(AtAnEndToo, word) || IsDottedAcronym(word)) {
        return StopKind::MayEnd;
    }
    return StopKind::Plain;
}

bool IsCommonOpener(std::string_view word) {
    return Listed(Openers, word);
}

} // namespace lexoma::engine
