// String routines. Positions are 1-based; a word is a maximal run of
// characters other than the space (32). Case folding touches only ASCII letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

int WordCount(const std::string& s);
// The n-th word without its spaces; a word longer than 35 characters gives
// its last 35.
std::string NthWord(const std::string& s, int n);
// NthWord gives the last characters of a word longer than this.
constexpr size_t LongestWordKept = 35;

// The word that follows position pos (0-based) of s, as NthWord gives it,
// with pos moved past it; false when no word is left. Counting a chunk word
// by word this way reads it once instead of once per word.
inline bool NextWord(const std::string& s, size_t& pos, std::string_view& word) {
    const size_t size = s.size();
    size_t start = pos;
    while (start < size && s[start] == ' ') {
        ++start;
    }
    if (start >= size) {
        pos = size;
        return false;
    }
    size_t end = start + 1;
    while (end < size && s[end] != ' ') {
        ++end;
    }
    pos = end;
    word = std::string_view(s).substr(start, end - start);
    if (word.size() > LongestWordKept) {
        word.remove_prefix(word.size() - LongestWordKept);
    }
    return true;
}

// The words of a chunk, each as NthWord gives it, in order; views into the
// chunk, valid while it stays as it is.
using WordList = std::vector<std::string_view>;

// Finds the words of s in one pass, for the counters that each go through
// the words of the same chunk.
inline void ListWords(const std::string& s, WordList& words) {
    words.clear();
    size_t pos = 0;
    std::string_view word;
    while (NextWord(s, pos, word)) {
        words.push_back(word);
    }
}
std::string Substring(const std::string& s, int index, int count);
void DeleteChars(std::string& s, int index, int count);
void TrimLeading(std::string& s);
void RemoveCharRange(std::string& s, int low, int high);
void MakeUpper(std::string& s);
bool SameText(std::string_view a, std::string_view b);
int FindNoCase(const std::string& text, const std::string& pattern, int start);
// Cuts the next display line of at most width characters off the front of s.
std::string SplitLine(std::string& s, int width);
// How many characters SplitLine would cut off the front of s.
size_t SplitLineLength(const std::string& s, int width);

// Appends to s without letting it grow past limit characters.
void AppendLimited(std::string& s, const std::string& more, size_t limit);
// The reader appends every character this way.
inline void AppendLimited(std::string& s, char ch, size_t limit) {
    if (s.size() < limit) {
        s += ch;
    }
}
