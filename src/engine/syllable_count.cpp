// The syllables of a word by the formulas' rules.
#include "engine/sample_reader.h"
#include "lexoma/counting.h"

namespace lexoma::inline v1 {

int syllable_count(std::string_view word) {
    return engine::WordSyllables(word);
}

} // namespace lexoma::inline v1
