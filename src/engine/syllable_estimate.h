// The syllables of a word by its spelling alone: the last resort for words
// that neither the pronouncing dictionary nor its stems and halves know.
#pragma once

#include <string_view>

namespace lexoma::engine {

// At least 1 for a word of lower-case ASCII letters; 0 for an empty one.
int EstimatedSyllables(std::string_view word);

} // namespace lexoma::engine
