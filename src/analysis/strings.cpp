#include "analysis/strings.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {
char FoldCase(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
}
} // namespace

int WordCount(const std::string& s) {
    // A word starts at every character other than a space that follows a
    // space or the start. Every chunk is counted several times, so eight
    // characters are looked at in one step: bit 7 of each byte of a mask
    // marks the spaces, and a word starts where a space mark, moved on by one
    // byte, meets a character that is not a space.
    static_assert(std::endian::native == std::endian::little, "bytes are read in memory order");
    constexpr uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr uint64_t Spaces = 0x2020202020202020ULL;
    const char* text = s.data();
    const size_t size = s.size();
    int count = 0;
    uint64_t spaceBefore = 0x80; // the start counts as a space
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, text + i, 8);
        uint64_t diff = bytes ^ Spaces;
        // Bit 7 set in the bytes that are spaces, and only there.
        uint64_t space = ~(((diff & Low7) + Low7) | diff | Low7);
        uint64_t starts = ~space & ((space << 8) | spaceBefore) & ~Low7;
        // At most one bit per byte, bit 7: the bytes' sum is the count.
        count += static_cast<int>(((starts >> 7) * 0x0101010101010101ULL) >> 56);
        spaceBefore = space >> 56;
    }
    bool afterSpace = spaceBefore != 0;
    for (; i < size; ++i) {
        bool space = text[i] == ' ';
        count += static_cast<int>(afterSpace && !space);
        afterSpace = space;
    }
    return count;
}

std::string NthWord(const std::string& s, int n) {
    int count = 0;
    size_t pos = 0;
    while (pos < s.size()) {
        while (pos < s.size() && s[pos] == ' ') {
            ++pos;
        }
        if (pos >= s.size()) {
            break;
        }
        size_t end = s.find(' ', pos);
        if (end == std::string::npos) {
            end = s.size();
        }
        if (++count == n) {
            std::string word = s.substr(pos, end - pos);
            return word.size() > LongestWordKept ? word.substr(word.size() - LongestWordKept)
                                                 : word;
        }
        pos = end;
    }
    return std::string();
}

std::string Substring(const std::string& s, int index, int count) {
    index &= 0xFF;
    count &= 0xFF;
    if (index == 0) {
        index = 1;
    }
    if (count == 0 || static_cast<size_t>(index) > s.size()) {
        return std::string();
    }
    return s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

void DeleteChars(std::string& s, int index, int count) {
    index &= 0xFF;
    count &= 0xFF;
    if (index == 0) {
        // Index 0 counts as 1 with one character fewer deleted.
        index = 1;
        count -= 1;
    }
    if (s.empty() || count <= 0 || static_cast<size_t>(index) > s.size()) {
        return;
    }
    s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

void TrimLeading(std::string& s) {
    size_t first = s.find_first_not_of(' ');
    s.erase(0, first == std::string::npos ? s.size() : first);
}

void RemoveCharRange(std::string& s, int low, int high) {
    low &= 0xFF;
    high &= 0xFF;
    if (low > high) {
        int swap = low;
        low = high;
        high = swap;
    }
    auto removed = [low, high](char ch) {
        int code = static_cast<unsigned char>(ch);
        return code >= low && code <= high;
    };
    // Most chunks hold nothing to remove: they are only looked through.
    size_t kept = 0;
    while (kept < s.size() && !removed(s[kept])) {
        ++kept;
    }
    for (size_t i = kept; i < s.size(); ++i) {
        if (!removed(s[i])) {
            s[kept++] = s[i];
        }
    }
    s.resize(kept);
}

void MakeUpper(std::string& s) {
    for (char& ch : s) {
        ch = FoldCase(ch);
    }
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

int FindNoCase(const std::string& text, const std::string& pattern, int start) {
    start &= 0xFF;
    if (start == 0 || pattern.empty() || text.empty() ||
        static_cast<size_t>(start) + pattern.size() - 1 > text.size()) {
        return 0;
    }
    // Only where the first character matches is the rest compared; a first
    // character that is no letter has one case and is looked for directly.
    const char first = FoldCase(pattern[0]);
    const bool letter = first >= 'A' && first <= 'Z';
    const size_t last = text.size() - pattern.size() + 1;
    for (size_t p = static_cast<size_t>(start); p <= last; ++p) {
        if (!letter) {
            size_t at = text.find(first, p - 1);
            if (at == std::string::npos || at + 1 > last) {
                return 0;
            }
            p = at + 1;
        } else if (FoldCase(text[p - 1]) != first) {
            continue;
        }
        if (SameText(std::string_view(text).substr(p - 1, pattern.size()), pattern)) {
            return static_cast<int>(p);
        }
    }
    return 0;
}

size_t SplitLineLength(const std::string& s, int width) {
    if (s.empty() || width <= 1) {
        return 0;
    }
    size_t w = static_cast<size_t>(width);
    if (w >= s.size()) {
        return s.size();
    }
    if (s[w - 2] == ' ' && s[w - 1] == ' ') {
        return w;
    }
    size_t lastSpace = s.find_last_of(' ', w - 2);
    return lastSpace == std::string::npos ? w : lastSpace + 1;
}

std::string SplitLine(std::string& s, int width) {
    size_t length = SplitLineLength(s, width);
    std::string line = s.substr(0, length);
    s.erase(0, length);
    return line;
}

void AppendLimited(std::string& s, const std::string& more, size_t limit) {
    if (s.size() < limit) {
        s.append(more, 0, limit - s.size());
    }
}
