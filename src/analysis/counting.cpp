#include "analysis/counting.h"

// Not built yet.
void CountChunk(const std::string&, int&, int&) {}
int WordSyllables(const std::string&) { return 0; }
bool IsVowel(char) { return false; }
