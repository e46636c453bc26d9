// The classes of the bytes the reader and its counter look at, one table
// for both.
#pragma once

#include <array>
#include <cstdint>

namespace lexoma::engine::reader_chars {
inline constexpr uint8_t CarriageReturn = 13;
inline constexpr uint8_t LineFeed = 10;

enum CharClass : uint16_t {
    Plain = 0,
    Terminator = 1, // ! - . : ; ?
    DotOrDash = 2,  // . -
    Vowel = 8,      // AEIOUY aeiouy
    Space = 16,
    ClosingMark = 32, // . ? ! : ; (what a listed word may end in)
    // What the reader's loop over buffered bytes leaves to the byte-by-byte
    // reading: bytes above ASCII (UTF-8 is translated) and Ctrl-Z.
    Special = 128,
    LineEnd = 256, // CR and LF
    Unclean = 512  // kept in the chunk, removed from it at its end
};

inline constexpr std::array<uint16_t, 256> CharClasses = [] {
    std::array<uint16_t, 256> table{};
    for (int c = 0x80; c < 0x100; ++c) {
        table[c] |= Special | Unclean;
    }
    for (int c = 0; c < 32; ++c) {
        table[c] |= Unclean;
    }
    table[26] |= Special;
    table['\r'] = LineEnd;
    table['\n'] = LineEnd;
    for (unsigned char c : {'!', '-', '.', ':', ';', '?'}) {
        table[c] |= Terminator;
    }
    for (unsigned char c : {'.', '-'}) {
        table[c] |= DotOrDash;
    }
    for (unsigned char c : {'.', '?', '!', ':', ';'}) {
        table[c] |= ClosingMark;
    }
    for (unsigned char c : {'A', 'E', 'I', 'O', 'U', 'Y', 'a', 'e', 'i', 'o', 'u', 'y'}) {
        table[c] |= Vowel;
    }
    table[' '] |= Space;
    return table;
}();

inline bool Is(uint8_t c, uint16_t kind) {
    return (CharClasses[c] & kind) != 0;
}

inline bool IsChar(char c, uint16_t kind) {
    return Is(static_cast<unsigned char>(c), kind);
}

} // namespace lexoma::engine::reader_chars
