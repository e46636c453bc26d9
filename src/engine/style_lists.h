// The word lists of the style rules: wordy phrases with their shorter
// forms, the forms of "be" and "get" that make the passive voice, past
// participles that do not end in -ed, words that look like participles or
// adverbs and are not used as them, intensifiers and hedges. Every list is
// in lower case and sorted as bytes, so that a word is found by a binary
// search; the tests check each entry's shape.
#pragma once

#include <span>
#include <string_view>

namespace lexoma::engine {

struct WordyPhrase {
    std::string_view phrase;  // words in lower case, one space apart
    std::string_view shorter; // what says the same in fewer words
};

std::span<const WordyPhrase> WordyPhrases();

// am, is, was, been, isn't, they're ... and get, got, gotten ...
std::span<const std::string_view> PassiveAuxiliaries();
// written, taken, built ... : the participles a passive takes besides -ed.
std::span<const std::string_view> IrregularParticiples();
// Words in -ed that are no participle (bed, hundred, indeed), and
// participles that after "be" describe a state rather than an action done
// to the subject (tired, interested, married): no passive voice either way.
std::span<const std::string_view> NotPassiveParticiples();
// Words that may stand between the auxiliary and the participle: "was not
// written", "is often taken", "were quickly sold" (any -ly word as well).
std::span<const std::string_view> PassiveInterveners();

// Words in -ly that are no adverb (family, friendly, July, reply), and
// adverbs in -ly that carry meaning a writer cannot drop (only, early).
std::span<const std::string_view> NotAdverbs();
// Adverbs that only strengthen what follows: very, really, extremely.
std::span<const std::string_view> Intensifiers();
// Words that weaken a claim: quite, rather, somewhat, perhaps.
std::span<const std::string_view> Hedges();

// Whether a is before b as bytes, as the lists are sorted.
bool ShortLess(std::string_view a, std::string_view b);

// Whether a sorted list holds the lower-case word.
bool Listed(std::span<const std::string_view> list, std::string_view lowerWord);

} // namespace lexoma::engine
