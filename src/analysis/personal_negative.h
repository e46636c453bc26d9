// Personal and negative words and sentences of each chunk.
#pragma once

#include <array>
#include <string>

#include "analysis/strings.h"

// Compared with each word ignoring letter case; every matching entry counts,
// so "never", which stands twice, counts twice.
extern const std::array<std::string, 47> PersonalWords;
extern const std::array<std::string, 20> NegativeWords;

void CountPersonal(const std::string& chunk, int& wordTotal, int& sentenceTotal);
void CountNegative(const std::string& chunk, int& wordTotal, int& sentenceTotal);
// The same with the chunk's words already listed (ListWords).
void CountPersonal(const std::string& chunk, const WordList& words, int& wordTotal,
                   int& sentenceTotal);
void CountNegative(const std::string& chunk, const WordList& words, int& wordTotal,
                   int& sentenceTotal);
