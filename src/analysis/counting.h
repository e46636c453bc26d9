// Word and syllable counting of each chunk.
#pragma once

#include <string>
#include <string_view>

#include "analysis/strings.h"

// Adds the chunk's words (with the tail of a long chunk) to wordTotal and
// their syllables to syllableTotal, and stops the reading at 100 words, at
// Esc, at a word too long for English and at the end of the file.
void CountChunk(const std::string& chunk, int& syllableTotal, int& wordTotal);
// The same with the chunk's words already listed (ListWords).
void CountChunk(const std::string& chunk, const WordList& words, int& syllableTotal,
                int& wordTotal);
// The syllables of one word of 1 to 31 characters. The keyboard is polled
// before each character step; Esc sets StopReading and ends the count early.
int WordSyllables(std::string_view word);
bool IsVowel(char ch);
