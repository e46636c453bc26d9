// The ASCII text that UTF-8 characters of a text file stand for.
#pragma once

#include <cstddef>

struct Utf8AsciiEntry {
    char32_t codePoint;
    const char* text; // printable ASCII, at most 8 characters, may be empty
};

// Sorted by code point.
extern const Utf8AsciiEntry Utf8AsciiTable[];
extern const size_t Utf8AsciiTableSize;

// The ASCII text a UTF-8 character above ASCII is delivered as, or nullptr
// when the table does not list it (it is then delivered as nothing).
const char* Utf8AsciiText(char32_t codePoint);

// The ASCII text a UTF-8 character above ASCII is delivered as, or nullptr
// when the table does not list it (it is then delivered as nothing).
const char* Utf8AsciiText(char32_t codePoint);
