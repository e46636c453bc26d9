// Personal and negative words and sentences of each chunk.
#pragma once

#include <string>

void CountPersonal(const std::string& chunk, int& wordTotal, int& sentenceTotal);
void CountNegative(const std::string& chunk, int& wordTotal, int& sentenceTotal);
