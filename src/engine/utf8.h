// UTF-8 as the reader, the file services and the screen decode and encode it.
#pragma once

#include <cstddef>
#include <string>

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
