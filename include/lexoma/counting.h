// The counting rules of the standard formulas (Flesch, Flesch-Kincaid, fog,
// SMOG, Coleman-Liau, ARI and the rest): syllables of a word and the
// sentences of a text, counted as a linguist counts them.
//
// These are not the rules of the three chart scales. Those read a 100-word
// sample chunk by chunk exactly as the interactive program does and are the
// product's own definition; the formulas were published for counts made by
// people, and these rules come as close to those as a program can.
//
// Every function here is pure and safe to call from many threads at once.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "lexoma/lexoma.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {

// The syllables of one word: from a pronouncing dictionary built into the
// library, else from the dictionary's entry for its stem or its two halves,
// else from spelling rules. Marks around the word (quotes, brackets, stops)
// never change the count. A token without a letter has no syllable.
int syllable_count(std::string_view word);

// One sentence of a text: its bytes [begin, end), without the white space
// around it, and the line and column of its first byte.
struct Sentence {
    std::size_t begin = 0;
    std::size_t end = 0;
    Position start;
};

// The sentences of a text, in order.
std::vector<Sentence> sentences(std::string_view text);

} // namespace v1
} // namespace lexoma
