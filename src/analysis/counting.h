// Word and syllable counting of each chunk.
#pragma once

#include <string>

void CountChunk(const std::string& chunk, int& syllableTotal, int& wordTotal);
int WordSyllables(const std::string& word);
bool IsVowel(char ch);
