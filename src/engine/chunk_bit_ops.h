// The bit algebra of a chunk's sets and the tests of single characters that
// the chunk routines share: small enough to be built into each of them.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/chunk_bits.h"

// Processors of the x86-64 baseline have no instruction to count bits, and
// std::popcount then calls a library routine for every limb. Where the
// compiler can, the functions that count bits are built twice, and the
// loader picks the one with the instruction on a processor that has it.
// ThreadSanitizer cannot run the loader's choice, which comes before it is
// ready.
#if defined(__SANITIZE_THREAD__)
#define LEXOMA_ONE_BUILD_ONLY
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LEXOMA_ONE_BUILD_ONLY
#endif
#endif
#if defined(__x86_64__) && !defined(__POPCNT__) && !defined(LEXOMA_ONE_BUILD_ONLY) &&              \
    defined(__has_attribute)
#if __has_attribute(target_clones)
#define LEXOMA_WITH_POPCOUNT __attribute__((target_clones("popcnt", "default")))
#endif
#endif
#ifndef LEXOMA_WITH_POPCOUNT
#define LEXOMA_WITH_POPCOUNT
#endif

namespace lexoma::engine::chunk_ops {
inline constexpr size_t ChunkRoom = ChunkBits::Size - 1;
inline constexpr size_t Limbs = ChunkBits::Limbs;
// No English word is longer than 31 characters.
inline constexpr int LongWordRun = 32;

inline int Popcount(uint64_t x) {
    return std::popcount(x);
}

// a without b.
inline ChunkBits Without(const ChunkBits& a, const ChunkBits& b) {
    ChunkBits r;
    for (size_t k = 0; k < Limbs; ++k) {
        r.limbs[k] = a.limbs[k] & ~b.limbs[k];
    }
    return r;
}

// Each bit moved to the next position: bit i of the result tells about the
// character before i.
inline ChunkBits OfCharacterBefore(const ChunkBits& a) {
    ChunkBits r;
    r.limbs[0] = a.limbs[0] << 1;
    for (size_t k = 1; k < Limbs; ++k) {
        r.limbs[k] = a.limbs[k] << 1 | a.limbs[k - 1] >> 63;
    }
    return r;
}

// Each bit moved back by one: bit i of the result tells about the character
// after i.
inline ChunkBits OfCharacterAfter(const ChunkBits& a) {
    ChunkBits r;
    for (size_t k = 0; k + 1 < Limbs; ++k) {
        r.limbs[k] = a.limbs[k] >> 1 | a.limbs[k + 1] << 63;
    }
    r.limbs[Limbs - 1] = a.limbs[Limbs - 1] >> 1;
    return r;
}

// The positions 0 to size - 1.
inline ChunkBits Within(size_t size) {
    ChunkBits r;
    for (size_t k = 0; k < Limbs; ++k) {
        size_t from = k * 64;
        if (size >= from + 64) {
            r.limbs[k] = ~uint64_t(0);
        } else if (size > from) {
            r.limbs[k] = (uint64_t(1) << (size - from)) - 1;
        }
    }
    return r;
}

inline void Set(ChunkBits& bits, size_t index) {
    bits.limbs[index / 64] |= uint64_t(1) << (index % 64);
}

inline bool IsVowel(unsigned char ch) {
    switch (ch | 0x20) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
        return true;
    default:
        return false;
    }
}

inline bool IsLetter(unsigned char ch) {
    return static_cast<unsigned char>((ch | 0x20) - 'a') < 26;
}

inline bool IsTerminator(unsigned char ch) {
    switch (ch) {
    case '!':
    case '-':
    case '.':
    case ':':
    case ';':
    case '?':
        return true;
    default:
        return false;
    }
}

// Sets the bits of a block of Width characters, from index at on.
template <unsigned Width = 16> inline void OrBlock(ChunkBits& bits, size_t at, uint64_t block) {
    size_t limb = at / 64;
    unsigned shift = static_cast<unsigned>(at % 64);
    bits.limbs[limb] |= block << shift;
    if (shift > 64 - Width && limb + 1 < ChunkBits::Limbs) {
        bits.limbs[limb + 1] |= block >> (64 - shift);
    }
}

} // namespace lexoma::engine::chunk_ops
