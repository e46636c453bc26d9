// The personal and the negative words, compared with each word of a chunk
// ignoring the case of ASCII letters. Every matching entry counts, so
// "never", which stands twice in the negative list, counts twice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexoma::engine {

// How many entries of each list equal a word.
struct ListedTimes {
    int personal = 0;
    int negative = 0;
};

// One look at one table for both lists.
ListedTimes TimesListed(std::string_view word);

// What a word must have for an entry to equal it: a shape (its length, its
// first and its last character in either case) that some entry has. Most
// words of prose fail this test, which needs no call and no look at the table.
constexpr size_t ListedShapeCount = 1024;
constexpr size_t LongestListedWord = 15;
extern const std::array<uint64_t, ListedShapeCount / 64> ListedShapes;

constexpr size_t ShapeOf(std::string_view word) {
    auto lower = [](char ch) {
        unsigned char c = static_cast<unsigned char>(ch);
        return c >= 'A' && c <= 'Z' ? static_cast<size_t>(c + 32) : static_cast<size_t>(c);
    };
    return (word.size() * 67 + lower(word.front()) * 13 + lower(word.back())) % ListedShapeCount;
}

inline bool MayBeListed(std::string_view word) {
    if (word.empty() || word.size() > LongestListedWord) {
        return false;
    }
    size_t shape = ShapeOf(word);
    return (ListedShapes[shape / 64] >> (shape % 64) & 1) != 0;
}

} // namespace lexoma::engine
