// The copy of plain runs into a chunk, with the classes of what it copies,
// by each instruction set the processor may have.
#include "engine/chunk_bits.h"

#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

#include "engine/chunk_bit_ops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The look-ups of sixteen bytes at once (SSSE3) and of thirty-two (AVX2) are
// built beside the baseline's compares and taken where the processor has them.
#if defined(__SSE2__) && defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target)
#define LEXOMA_BYTE_TABLES
#include <immintrin.h>
#endif
#endif

namespace lexoma::engine {
using chunk_ops::IsTerminator;
using chunk_ops::OrBlock;

size_t CopyPlainRunOneByOne(const unsigned char* from, size_t limit, char* to) {
    size_t i = 0;
    for (; i < limit; ++i) {
        unsigned char b = from[i];
        if (b == '\n') {
            to[i] = ' ';
        } else if (b >= 32 && b < 128 && !IsTerminator(b)) {
            to[i] = static_cast<char>(b);
        } else {
            break;
        }
    }
    return i;
}

size_t CopyAndClassifyOneByOne(const unsigned char* from, size_t limit, char* to,
                               ChunkClasses& classes, size_t at) {
    size_t taken = CopyPlainRunOneByOne(from, limit, to);
    for (size_t j = 0; j < taken; ++j) {
        ClassifyOne(classes, at + j, to[j]);
    }
    return taken;
}

#if defined(__SSE2__)
size_t CopyPlainRun(const unsigned char* from, size_t limit, char* to) {
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i lineFeedToSpace = _mm_set1_epi8('\n' ^ ' ');
    size_t i = 0;
    // Whole blocks only: the bytes past limit may not be there to read, and
    // there may be no room for them.
    for (; i + 16 <= limit; i += 16) {
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        __m128i isLineFeed = _mm_cmpeq_epi8(c, lineFeed);
        // Compared as signed bytes, those above 127 are below 32 too.
        __m128i control = _mm_andnot_si128(isLineFeed, _mm_cmplt_epi8(c, _mm_set1_epi8(32)));
        auto is = [&c](char terminator) { return _mm_cmpeq_epi8(c, _mm_set1_epi8(terminator)); };
        __m128i marks = _mm_or_si128(_mm_or_si128(is('!'), is('?')), is('-'));
        __m128i pairs = _mm_or_si128(_mm_or_si128(is('.'), is(':')), is(';'));
        __m128i spaced = _mm_xor_si128(c, _mm_and_si128(isLineFeed, lineFeedToSpace));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), spaced);
        int found = _mm_movemask_epi8(_mm_or_si128(control, _mm_or_si128(marks, pairs)));
        if (found != 0) {
            return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(found)));
        }
    }
    return i + CopyPlainRunOneByOne(from + i, limit - i, to + i);
}

namespace {
// A block of Width bytes at index at of the chunk, from the classes of its
// bytes: the characters before the one that ends the run (the lowest bit of
// found) join the chunk's classes. Where that byte stands, or Width when no
// byte of the block ends the run.
template <unsigned Width>
unsigned Taken(uint32_t found, uint32_t vowels, uint32_t spaces, ChunkClasses& classes, size_t at) {
    constexpr uint32_t All = Width == 32 ? ~0u : (1u << Width) - 1;
    uint32_t taken = found != 0 ? (found & (0u - found)) - 1 : All;
    OrBlock<Width>(classes.vowel, at, vowels & taken);
    OrBlock<Width>(classes.space, at, spaces & taken);
    return found != 0 ? static_cast<unsigned>(std::countr_zero(found)) : Width;
}

// Each way of taking a block copies it to `to` as the chunk's characters
// (line feeds made spaces) and returns Taken's answer.
unsigned TakeBlock(const unsigned char* from, char* to, ChunkClasses& classes, size_t at) {
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    auto is = [](__m128i v, char ch) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(ch)); };
    __m128i isLineFeed = is(c, '\n');
    // Compared as signed bytes, those above 127 are below 32 too.
    __m128i control = _mm_andnot_si128(isLineFeed, _mm_cmplt_epi8(c, _mm_set1_epi8(32)));
    __m128i marks = _mm_or_si128(_mm_or_si128(is(c, '!'), is(c, '?')), is(c, '-'));
    __m128i pairs = _mm_or_si128(_mm_or_si128(is(c, '.'), is(c, ':')), is(c, ';'));
    __m128i spaced = _mm_xor_si128(c, _mm_and_si128(isLineFeed, _mm_set1_epi8('\n' ^ ' ')));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), spaced);
    __m128i folded = _mm_or_si128(spaced, _mm_set1_epi8(0x20));
    __m128i vowel = _mm_or_si128(_mm_or_si128(_mm_or_si128(is(folded, 'a'), is(folded, 'e')),
                                              _mm_or_si128(is(folded, 'i'), is(folded, 'o'))),
                                 _mm_or_si128(is(folded, 'u'), is(folded, 'y')));
    auto bitsOf = [](__m128i m) { return static_cast<uint32_t>(_mm_movemask_epi8(m)); };
    return Taken<16>(bitsOf(_mm_or_si128(control, _mm_or_si128(marks, pairs))), bitsOf(vowel),
                     bitsOf(is(spaced, ' ')), classes, at);
}

#if defined(LEXOMA_BYTE_TABLES)
// A byte's classes looked up by its two halves, sixteen bytes at once: each
// half picks an entry of its table, and the byte has the bits that both
// entries have. A bit thus stands for a rectangle of the byte table, some
// high halves by some low halves, and a class is one or more such bits.
enum TableBit : uint8_t {
    ControlBit = 1,   // bytes below 32 and above 127 whose low half is not A
    ControlABit = 2,  // the same whose low half is A, the line feed apart
    BangDashDot = 4,  // ! - .
    ColonsAsk = 8,    // : ; ?
    VowelsAEIO = 16,  // A E I O a e i o
    VowelsUY = 32,    // U Y u y
    SpaceBit = 64,    // ' '
    LineFeedBit = 128 // '\n', the top bit
};
constexpr uint8_t StopBits = ControlBit | ControlABit | BangDashDot | ColonsAsk;
constexpr uint8_t VowelBits = VowelsAEIO | VowelsUY;
constexpr uint8_t SpaceBits = SpaceBit | LineFeedBit;

struct Rectangle {
    uint8_t bit;
    uint16_t highs; // bit h for the high half h
    uint16_t lows;
};
constexpr uint16_t Halves(std::initializer_list<int> halves) {
    uint16_t set = 0;
    for (int half : halves) {
        set = static_cast<uint16_t>(set | 1u << half);
    }
    return set;
}
constexpr uint16_t NonAsciiHighs = 0xFF00;
constexpr Rectangle Rectangles[] = {
    {ControlBit, Halves({0, 1}) | NonAsciiHighs, static_cast<uint16_t>(~Halves({0xA}))},
    {ControlABit, Halves({1}) | NonAsciiHighs, Halves({0xA})},
    {BangDashDot, Halves({2}), Halves({0x1, 0xD, 0xE})},
    {ColonsAsk, Halves({3}), Halves({0xA, 0xB, 0xF})},
    {VowelsAEIO, Halves({4, 6}), Halves({0x1, 0x5, 0x9, 0xF})},
    {VowelsUY, Halves({5, 7}), Halves({0x5, 0x9})},
    {SpaceBit, Halves({2}), Halves({0x0})},
    {LineFeedBit, Halves({0}), Halves({0xA})},
};
struct HalfTables {
    alignas(16) std::array<uint8_t, 16> high{};
    alignas(16) std::array<uint8_t, 16> low{};
};
constexpr HalfTables MakeHalfTables() {
    HalfTables tables;
    for (const Rectangle& rectangle : Rectangles) {
        for (int half = 0; half < 16; ++half) {
            if (rectangle.highs >> half & 1) {
                tables.high[half] |= rectangle.bit;
            }
            if (rectangle.lows >> half & 1) {
                tables.low[half] |= rectangle.bit;
            }
        }
    }
    return tables;
}
constexpr HalfTables ByteTables = MakeHalfTables();

__attribute__((target("ssse3"))) inline unsigned
TakeBlockByTable(const unsigned char* from, char* to, ChunkClasses& classes, size_t at) {
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    auto table = [](const std::array<uint8_t, 16>& entries) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(entries.data()));
    };
    const __m128i halfMask = _mm_set1_epi8(0x0F);
    __m128i low = _mm_shuffle_epi8(table(ByteTables.low), _mm_and_si128(c, halfMask));
    __m128i high =
        _mm_shuffle_epi8(table(ByteTables.high), _mm_and_si128(_mm_srli_epi16(c, 4), halfMask));
    __m128i bits = _mm_and_si128(low, high);
    const __m128i zero = _mm_setzero_si128();
    auto any = [&](uint8_t of) {
        __m128i none =
            _mm_cmpeq_epi8(_mm_and_si128(bits, _mm_set1_epi8(static_cast<char>(of))), zero);
        return static_cast<uint32_t>(_mm_movemask_epi8(none)) ^ 0xFFFFu;
    };
    __m128i isLineFeed = _mm_cmplt_epi8(bits, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                     _mm_xor_si128(c, _mm_and_si128(isLineFeed, _mm_set1_epi8('\n' ^ ' '))));
    return Taken<16>(any(StopBits), any(VowelBits), any(SpaceBits), classes, at);
}

// The same look-up, thirty-two bytes at once in both halves of an AVX2
// register: a run, the stretch of a sentence between two stops, is mostly
// longer than that, and takes about half as many blocks.
// The bytes that have some bit of the set, as bits.
__attribute__((target("avx2"))) inline uint32_t WideAny(__m256i bits, uint8_t of) {
    __m256i none = _mm256_cmpeq_epi8(
        _mm256_and_si256(bits, _mm256_set1_epi8(static_cast<char>(of))), _mm256_setzero_si256());
    return ~static_cast<uint32_t>(_mm256_movemask_epi8(none));
}

__attribute__((target("avx2"))) inline unsigned TakeWideBlock(const unsigned char* from, char* to,
                                                              ChunkClasses& classes, size_t at) {
    __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i lowTable = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(ByteTables.low.data())));
    const __m256i highTable = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(ByteTables.high.data())));
    const __m256i halfMask = _mm256_set1_epi8(0x0F);
    __m256i low = _mm256_shuffle_epi8(lowTable, _mm256_and_si256(c, halfMask));
    __m256i high =
        _mm256_shuffle_epi8(highTable, _mm256_and_si256(_mm256_srli_epi16(c, 4), halfMask));
    __m256i bits = _mm256_and_si256(low, high);
    __m256i isLineFeed = _mm256_cmpgt_epi8(_mm256_setzero_si256(), bits);
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(to),
        _mm256_xor_si256(c, _mm256_and_si256(isLineFeed, _mm256_set1_epi8('\n' ^ ' '))));
    return Taken<32>(WideAny(bits, StopBits), WideAny(bits, VowelBits), WideAny(bits, SpaceBits),
                     classes, at);
}
#endif

// Built into each caller, so that the block's look-ups are built into it
// too, with the caller's instructions.
template <unsigned Width, unsigned (*Take)(const unsigned char*, char*, ChunkClasses&, size_t)>
__attribute__((always_inline)) inline size_t CopyAndClassifyBy(const unsigned char* from,
                                                               size_t limit, char* to,
                                                               ChunkClasses& classes, size_t at) {
    size_t i = 0;
    for (; i + Width <= limit; i += Width) {
        unsigned stop = Take(from + i, to + i, classes, at + i);
        if (stop < Width) {
            return i + stop;
        }
    }
    size_t rest = limit - i;
    if (rest == 0) {
        return i;
    }
    // The last bytes through a block of their own: the zeros after them end
    // the run there, and only the bytes taken are written.
    unsigned char last[Width] = {};
    char copied[Width];
    std::memcpy(last, from + i, rest);
    unsigned stop = Take(last, copied, classes, at + i);
    std::memcpy(to + i, copied, stop);
    return i + stop;
}

#if defined(LEXOMA_BYTE_TABLES)
__attribute__((target("avx2"))) size_t CopyAndClassifyByWideTable(const unsigned char* from,
                                                                  size_t limit, char* to,
                                                                  ChunkClasses& classes,
                                                                  size_t at) {
    return CopyAndClassifyBy<32, TakeWideBlock>(from, limit, to, classes, at);
}

__attribute__((target("ssse3"))) size_t CopyAndClassifyByTable(const unsigned char* from,
                                                               size_t limit, char* to,
                                                               ChunkClasses& classes, size_t at) {
    return CopyAndClassifyBy<16, TakeBlockByTable>(from, limit, to, classes, at);
}
#endif

// The best this processor has.
BlockInstructions BestBlockInstructions() {
#if defined(LEXOMA_BYTE_TABLES)
    if (__builtin_cpu_supports("avx2")) {
        return BlockInstructions::Avx2;
    }
    if (__builtin_cpu_supports("ssse3")) {
        return BlockInstructions::Ssse3;
    }
#endif
    return BlockInstructions::Sse2;
}
} // namespace

bool HasBlockInstructions(BlockInstructions kind) {
    switch (kind) {
    case BlockInstructions::OneByOne:
    case BlockInstructions::Sse2:
        return true;
#if defined(LEXOMA_BYTE_TABLES)
    case BlockInstructions::Ssse3:
        return __builtin_cpu_supports("ssse3");
    case BlockInstructions::Avx2:
        return __builtin_cpu_supports("avx2");
#else
    case BlockInstructions::Ssse3:
    case BlockInstructions::Avx2:
        return false;
#endif
    }
    return false;
}

size_t CopyAndClassifyWith(BlockInstructions kind, const unsigned char* from, size_t limit,
                           char* to, ChunkClasses& classes, size_t at) {
    switch (kind) {
    case BlockInstructions::OneByOne:
        return CopyAndClassifyOneByOne(from, limit, to, classes, at);
#if defined(LEXOMA_BYTE_TABLES)
    case BlockInstructions::Avx2:
        return CopyAndClassifyByWideTable(from, limit, to, classes, at);
    case BlockInstructions::Ssse3:
        return CopyAndClassifyByTable(from, limit, to, classes, at);
#endif
    default:
        return CopyAndClassifyBy<16, TakeBlock>(from, limit, to, classes, at);
    }
}

// The copy and the classes in one pass: the block is in a register already.
// The look-up by halves takes fewer instructions than the compares, on the
// processors that have it, and AVX2 takes twice the bytes a block.
size_t CopyAndClassify(const unsigned char* from, size_t limit, char* to, ChunkClasses& classes,
                       size_t at) {
    return CopyAndClassifyWith(BestBlockInstructions(), from, limit, to, classes, at);
}
#else
size_t CopyPlainRun(const unsigned char* from, size_t limit, char* to) {
    return CopyPlainRunOneByOne(from, limit, to);
}

bool HasBlockInstructions(BlockInstructions kind) {
    return kind == BlockInstructions::OneByOne;
}

size_t CopyAndClassifyWith(BlockInstructions, const unsigned char* from, size_t limit, char* to,
                           ChunkClasses& classes, size_t at) {
    return CopyAndClassifyOneByOne(from, limit, to, classes, at);
}

size_t CopyAndClassify(const unsigned char* from, size_t limit, char* to, ChunkClasses& classes,
                       size_t at) {
    return CopyAndClassifyOneByOne(from, limit, to, classes, at);
}
#endif

} // namespace lexoma::engine
