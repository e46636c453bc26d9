// The personal and the negative words, compared with each word of a chunk
// ignoring the case of ASCII letters. Every matching entry counts, so
// "never", which stands twice in the negative list, counts twice.
#pragma once

#include <string_view>

namespace lexoma::engine {

// How many entries of each list equal a word.
struct ListedTimes {
    int personal = 0;
    int negative = 0;
};

// One look at one table for both lists.
ListedTimes TimesListed(std::string_view word);

} // namespace lexoma::engine
