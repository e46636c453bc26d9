// The personal and the negative words, compared with each word of a chunk
// ignoring the case of ASCII letters. Every matching entry counts, so
// "never", which stands twice in the negative list, counts twice.
#pragma once

#include <string_view>

namespace lexoma::engine {

enum class WordList { Personal, Negative };

// How many entries of the list equal word.
int ListedTimes(WordList list, std::string_view word);

} // namespace lexoma::engine
