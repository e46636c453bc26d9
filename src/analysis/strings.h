// String routines. Positions are 1-based; a word is a maximal run of
// characters other than the space (32). Case folding touches only ASCII letters.
#pragma once

#include <string>

int WordCount(const std::string& s);
// The n-th word without its spaces; a word longer than 35 characters gives
// its last 35.
std::string NthWord(const std::string& s, int n);
std::string Substring(const std::string& s, int index, int count);
void DeleteChars(std::string& s, int index, int count);
void TrimLeading(std::string& s);
void RemoveCharRange(std::string& s, int low, int high);
void MakeUpper(std::string& s);
bool SameText(const std::string& a, const std::string& b);
int FindNoCase(const std::string& text, const std::string& pattern, int start);
// Cuts the next display line of at most width characters off the front of s.
std::string SplitLine(std::string& s, int width);

// Appends to s without letting it grow past limit characters.
void AppendLimited(std::string& s, const std::string& more, size_t limit);
void AppendLimited(std::string& s, char ch, size_t limit);
