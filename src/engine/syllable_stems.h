// Words the pronouncing dictionary lacks, counted from a stem it has: an
// inflection or a common suffix taken off, with the spelling changes the
// suffix made undone (a doubled consonant, a dropped e, y turned to i).
#pragma once

#include <string_view>

#include "engine/syllable_dictionary.h"

namespace lexoma::engine {

// The syllables of a lower-case word from the dictionary's entry for its
// stem, or 0 when no suffix leaves a stem the dictionary has. Suffixes are
// taken off up to `depth` times ("carelessness": care, less, ness).
int StemmedSyllables(const SyllableDictionary& dictionary, std::string_view word, int depth = 2);

} // namespace lexoma::engine
