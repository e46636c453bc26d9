// The formulas' syllables of a token, with the dictionary as a parameter so
// that the benchmark can measure the rules on words a table was built
// without. lexoma::syllable_count is this with the whole dictionary.
#pragma once

#include <string_view>

#include "engine/syllable_dictionary.h"

namespace lexoma::engine {

// The syllables of one token: marks around it are ignored, its parts between
// hyphens (or other marks inside it) are counted alone and added up, and a
// token without an ASCII letter has none.
int TokenSyllables(const SyllableDictionary& dictionary, std::string_view token);

// The syllables of one word of lower-case ASCII letters: its dictionary
// entry, else its stem's, else its two halves', else the spelling rules'.
int SpelledWordSyllables(const SyllableDictionary& dictionary, std::string_view word);

} // namespace lexoma::engine
