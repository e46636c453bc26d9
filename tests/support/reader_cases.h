// The texts the reader's tests read, for every test that wants to go over
// all of them.
#pragma once

#include <string>
#include <vector>

namespace reader_cases {

// A text and the chunks the reader delivers from it, one call after another.
struct ChunkCase {
    const char* name;
    std::string text;
    std::vector<std::string> chunks;
};
const std::vector<ChunkCase>& ChunkCases();

// A text and whether the reader finds it is not prose.
struct EnglishCase {
    const char* name;
    std::string text;
    bool notEnglish;
};
const std::vector<EnglishCase>& EnglishCases();

// "word word ... word." of exactly 300 characters.
std::string LongSentence();

// Every text of the reader's tests.
std::vector<std::string> AllTexts();

} // namespace reader_cases
