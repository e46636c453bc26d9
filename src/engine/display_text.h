// Turning outside bytes (file names, paths) into screen characters.
#pragma once

#include <string>

// Printable ASCII stays as it is; a valid UTF-8 character becomes its code
// page 437 glyph where one exists and "?" otherwise; every other byte, control
// bytes included, becomes "?". One result character per shown cell.
std::string DisplayText(const std::string& raw);

// DisplayText cut to at most width cells: a longer text keeps its first
// width - 1 cells followed by "~".
std::string FitDisplay(const std::string& raw, size_t width);

// DisplayText cut to at most width cells from the left: a longer text shows
// "..." followed by its last characters, so a deep path shows where it ends.
std::string FitDisplayTail(const std::string& raw, size_t width);

// The UTF-8 bytes of a code point.
std::string EncodeUtf8(char32_t codePoint);

// The length a UTF-8 lead byte announces; 0 for a byte that cannot start a
// shortest-form sequence above ASCII.
size_t Utf8SequenceLength(unsigned char lead);

// Decodes one UTF-8 sequence from the available bytes at bytes; returns its
// length (0 when they do not hold a valid, shortest-form sequence) and stores
// the code point.
size_t DecodeUtf8(const unsigned char* bytes, size_t available, char32_t& codePoint);
// The same at raw[pos].
size_t DecodeUtf8(const std::string& raw, size_t pos, char32_t& codePoint);
