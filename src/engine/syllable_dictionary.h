// The pronouncing dictionary's syllable counts, compiled into the library.
//
// scripts/gen-syllable-table writes the table at build time from the
// dictionary in Festival's format: an open-addressing hash table (linear
// probing, at most half full) of 32-bit slots over one string holding every
// spelling end to end. A look-up hashes the word once and compares a slot or
// two; nothing is allocated and nothing is read from a file at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexoma::engine {

// A slot is 0 when empty, else the spelling's offset, its length and its
// syllables packed as below; scripts/gen-syllable-table packs them alike.
inline constexpr unsigned SlotOffsetShift = 9;
inline constexpr unsigned SlotLengthShift = 4;
inline constexpr std::uint32_t SlotSyllableMask = 0xf;
inline constexpr std::uint32_t SlotLengthMask = 0x1f;
inline constexpr std::size_t LongestDictionaryWord = 31;

struct SyllableDictionary {
    const char* spellings;
    const std::uint32_t* slots;
    std::uint32_t slotMask;
};

// The whole dictionary (generated).
const SyllableDictionary& PronouncingDictionary();

// FNV-1a over the bytes: the table's hash.
constexpr std::uint32_t SpellingHash(std::string_view word) {
    std::uint32_t value = 2166136261u;
    for (char c : word) {
        value ^= static_cast<unsigned char>(c);
        value *= 16777619u;
    }
    return value;
}

// The syllables of a headword, given in lower case with letters only, or 0
// when the dictionary lacks it.
int DictionarySyllables(const SyllableDictionary& dictionary, std::string_view word);

} // namespace lexoma::engine
