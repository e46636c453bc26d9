#include "engine/chunk_bits.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>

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
namespace {
constexpr size_t ChunkRoom = ChunkBits::Size - 1;
constexpr size_t Limbs = ChunkBits::Limbs;
// No English word is longer than 31 characters.
constexpr int LongWordRun = 32;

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
#define WITH_POPCOUNT __attribute__((target_clones("popcnt", "default")))
#endif
#endif
#ifndef WITH_POPCOUNT
#define WITH_POPCOUNT
#endif

inline int Popcount(uint64_t x) {
    return std::popcount(x);
}

// a without b.
ChunkBits Without(const ChunkBits& a, const ChunkBits& b) {
    ChunkBits r;
    for (size_t k = 0; k < Limbs; ++k) {
        r.limbs[k] = a.limbs[k] & ~b.limbs[k];
    }
    return r;
}

// Each bit moved to the next position: bit i of the result tells about the
// character before i.
ChunkBits OfCharacterBefore(const ChunkBits& a) {
    ChunkBits r;
    r.limbs[0] = a.limbs[0] << 1;
    for (size_t k = 1; k < Limbs; ++k) {
        r.limbs[k] = a.limbs[k] << 1 | a.limbs[k - 1] >> 63;
    }
    return r;
}

// Each bit moved back by one: bit i of the result tells about the character
// after i.
ChunkBits OfCharacterAfter(const ChunkBits& a) {
    ChunkBits r;
    for (size_t k = 0; k + 1 < Limbs; ++k) {
        r.limbs[k] = a.limbs[k] >> 1 | a.limbs[k + 1] << 63;
    }
    r.limbs[Limbs - 1] = a.limbs[Limbs - 1] >> 1;
    return r;
}

// The positions 0 to size - 1.
ChunkBits Within(size_t size) {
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

void Set(ChunkBits& bits, size_t index) {
    bits.limbs[index / 64] |= uint64_t(1) << (index % 64);
}

bool IsVowel(unsigned char ch) {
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

bool IsLetter(unsigned char ch) {
    return static_cast<unsigned char>((ch | 0x20) - 'a') < 26;
}

bool IsTerminator(unsigned char ch) {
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

} // namespace

// A word starts at every character other than a space that follows a space
// or the start. Every chunk is counted at least once, and a long one again
// for its tail, so many characters are looked at in one step: 64 at a time
// as bits where the processor compares 16 bytes at once, then 8 at a time
// with bit 7 of each byte of a mask marking the spaces, where a word starts
// where a space mark, moved on by one byte, meets a character that is not a
// space.
WITH_POPCOUNT int WordCount(std::string_view s) {
    static_assert(std::endian::native == std::endian::little, "bytes are read in memory order");
    constexpr uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr uint64_t Spaces = 0x2020202020202020ULL;
    const char* text = s.data();
    const size_t size = s.size();
    int count = 0;
    size_t i = 0;
    bool afterSpace = true; // the start counts as a space
#if defined(__SSE2__)
    for (; i + 64 <= size; i += 64) {
        uint64_t space = 0;
        for (unsigned block = 0; block < 4; ++block) {
            __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + block * 16));
            unsigned bits =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_set1_epi8(' '))));
            space |= static_cast<uint64_t>(bits) << (block * 16);
        }
        count += Popcount(~space & (space << 1 | static_cast<uint64_t>(afterSpace)));
        afterSpace = (space >> 63) != 0;
    }
#endif
    uint64_t spaceBefore = afterSpace ? 0x80 : 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, text + i, 8);
        uint64_t diff = bytes ^ Spaces;
        // Bit 7 set in the bytes that are spaces, and only there.
        uint64_t space = ~(((diff & Low7) + Low7) | diff | Low7);
        uint64_t starts = ~space & ((space << 8) | spaceBefore) & ~Low7;
        // At most one bit per byte, bit 7: the bytes' sum is the count.
        count += static_cast<int>(((starts >> 7) * 0x0101010101010101ULL) >> 56);
        spaceBefore = space >> 56;
    }
    afterSpace = spaceBefore != 0;
    for (; i < size; ++i) {
        bool space = text[i] == ' ';
        count += static_cast<int>(afterSpace && !space);
        afterSpace = space;
    }
    return count;
}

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

void ClassifyOne(ChunkClasses& classes, size_t index, char ch) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ') {
        Set(classes.space, index);
    } else if (IsVowel(c)) {
        Set(classes.vowel, index);
    }
}

namespace {
// Sets the bits of a block of Width characters, from index at on.
template <unsigned Width = 16> void OrBlock(ChunkBits& bits, size_t at, uint64_t block) {
    size_t limb = at / 64;
    unsigned shift = static_cast<unsigned>(at % 64);
    bits.limbs[limb] |= block << shift;
    if (shift > 64 - Width && limb + 1 < ChunkBits::Limbs) {
        bits.limbs[limb + 1] |= block >> (64 - shift);
    }
}
} // namespace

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

ChunkClasses ClassesOneByOne(std::string_view chunk) {
    ChunkClasses classes;
    classes.size = std::min(chunk.size(), ChunkRoom);
    for (size_t i = 0; i < classes.size; ++i) {
        unsigned char ch = static_cast<unsigned char>(chunk[i]);
        if (ch == ' ') {
            Set(classes.space, i);
        }
        if (IsVowel(ch)) {
            Set(classes.vowel, i);
        }
    }
    return classes;
}

ChunkClasses ClassesOf(std::string_view chunk) {
    ChunkClasses classes;
    Classify(chunk, classes);
    return classes;
}

#if defined(__SSE2__)
namespace {
// Sixteen characters at a time: a compare gives a byte of all ones for each
// character of a class, and the bytes' top bits give its bits.
struct BlockClassifier {
    ChunkClasses& into;

    static __m128i Is(__m128i c, char ch) { return _mm_cmpeq_epi8(c, _mm_set1_epi8(ch)); }
    static uint64_t BitsOf(__m128i m) {
        return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(m)));
    }

    void Take(__m128i c, size_t block) {
        __m128i folded = _mm_or_si128(c, _mm_set1_epi8(0x20));
        __m128i vowel = _mm_or_si128(_mm_or_si128(_mm_or_si128(Is(folded, 'a'), Is(folded, 'e')),
                                                  _mm_or_si128(Is(folded, 'i'), Is(folded, 'o'))),
                                     _mm_or_si128(Is(folded, 'u'), Is(folded, 'y')));
        size_t limb = block / 4;
        unsigned shift = static_cast<unsigned>(block % 4) * 16;
        into.vowel.limbs[limb] |= BitsOf(vowel) << shift;
        into.space.limbs[limb] |= BitsOf(Is(c, ' ')) << shift;
    }
};
} // namespace

void Classify(std::string_view chunk, ChunkClasses& into) {
    into.size = std::min(chunk.size(), ChunkRoom);
    into.space = ChunkBits();
    into.vowel = ChunkBits();
    BlockClassifier classifier{into};
    size_t whole = into.size / 16;
    for (size_t block = 0; block < whole; ++block) {
        classifier.Take(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk.data() + block * 16)), block);
    }
    if (size_t rest = into.size % 16; rest > 0) {
        // Zeros past the end belong to no class.
        alignas(16) unsigned char last[16] = {};
        std::memcpy(last, chunk.data() + whole * 16, rest);
        classifier.Take(_mm_load_si128(reinterpret_cast<const __m128i*>(last)), whole);
    }
}
#else
void Classify(std::string_view chunk, ChunkClasses& into) {
    into = ClassesOneByOne(chunk);
}
#endif

// The characters of limb k that are in a word: within the chunk, no space.
uint64_t InWordLimb(const ChunkClasses& classes, size_t k) {
    size_t from = k * 64;
    uint64_t within = classes.size >= from + 64 ? ~uint64_t(0)
                      : classes.size > from     ? (uint64_t(1) << (classes.size - from)) - 1
                                                : 0;
    return within & ~classes.space.limbs[k];
}

// Each limb is worked on in turn, with what the words of bits before it left
// (the top character of the limb before, the carry of the sum): the sets then
// stay in registers.
WITH_POPCOUNT ChunkFigures FiguresOf(const ChunkClasses& classes) {
    ChunkFigures figures;
    uint64_t wordBefore = 0;  // the character before the limb is in a word
    uint64_t vowelBefore = 0; // ... is a vowel
    uint64_t carry = 0;
    int runLength = 0; // of characters in a word, up to the limb
    // The limbs past the chunk's characters are empty.
    const size_t used = (classes.size + 63) / 64;
    uint64_t word = InWordLimb(classes, 0);
    for (size_t k = 0; k < used; ++k) {
        uint64_t vowel = classes.vowel.limbs[k];
        uint64_t next = k + 1 < used ? InWordLimb(classes, k + 1) : 0;
        uint64_t wordAfter = next & 1;
        uint64_t starts = word & ~(word << 1 | wordBefore);
        uint64_t lasts = word & ~(word >> 1 | wordAfter << 63);
        // The first vowel of each run of vowels.
        uint64_t runs = vowel & ~(vowel << 1 | vowelBefore);
        // Words of one character that is no vowel have one syllable, not
        // none.
        uint64_t lone = starts & lasts & ~vowel;
        // A word's last character that is a vowel after a consonant.
        uint64_t loneFinal = lasts & runs & ~starts;
        // The first run of each word: a carry entering at the word's start
        // runs through the characters that start no run and stops at the
        // first that does; in a word with none it stops at the space after.
        uint64_t addend = word & ~runs;
        uint64_t sum = addend + starts;
        uint64_t total = sum + carry;
        carry = static_cast<uint64_t>(sum < addend) | static_cast<uint64_t>(total < sum);
        uint64_t firstRuns = total & runs;
        // The lone final vowel is no syllable of its own unless it is the
        // word's only run; lone words are never vowels, so never runs.
        uint64_t syllables = (runs & ~(loneFinal & ~firstRuns)) | lone;
        figures.words += Popcount(starts);
        figures.syllables += Popcount(syllables);
        // 32 characters in a row in a word: within the limb, a bit that stays
        // after the steps; across limbs, the run that reaches into it.
        uint64_t inLimb = word & word >> 1;
        inLimb &= inLimb >> 2;
        inLimb &= inLimb >> 4;
        inLimb &= inLimb >> 8;
        inLimb &= inLimb >> 16;
        int reaching = runLength + std::countr_one(word);
        figures.longWord = figures.longWord || inLimb != 0 || reaching >= LongWordRun;
        runLength = word == ~uint64_t(0) ? runLength + 64 : std::countl_one(word);
        wordBefore = word >> 63;
        vowelBefore = vowel >> 63;
        word = next;
    }
    return figures;
}

bool HasLetter(std::string_view chunk) {
    // Prose has one at once, so a plain loop soon ends.
    for (char ch : chunk) {
        if (IsLetter(static_cast<unsigned char>(ch))) {
            return true;
        }
    }
    return false;
}

bool HasPersonalMark(std::string_view chunk) {
    for (char mark : {'"', '?', '!'}) {
        if (std::memchr(chunk.data(), mark, chunk.size()) != nullptr) {
            return true;
        }
    }
    return false;
}

WordCursor::WordCursor(const ChunkClasses& classes) {
    ChunkBits inWord = Without(Within(classes.size), classes.space);
    starts_ = Without(inWord, OfCharacterBefore(inWord));
    lasts_ = Without(inWord, OfCharacterAfter(inWord));
}

} // namespace lexoma::engine
