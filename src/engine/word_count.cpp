// The word count of a text of any length, many characters a step.
#include <bit>
#include <cstring>

#include "engine/chunk_bit_ops.h"
#include "engine/chunk_bits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexoma::engine {
using chunk_ops::Popcount;

// A word starts at every character other than a space that follows a space
// or the start. Every chunk is counted at least once, and a long one again
// for its tail, so many characters are looked at in one step: 64 at a time
// as bits where the processor compares 16 bytes at once, then 8 at a time
// with bit 7 of each byte of a mask marking the spaces, where a word starts
// where a space mark, moved on by one byte, meets a character that is not a
// space.
LEXOMA_WITH_POPCOUNT int WordCount(std::string_view s) {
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

int WordCountOneByOne(std::string_view s) {
    int count = 0;
    bool afterSpace = true; // the start counts as a space
    for (char ch : s) {
        bool space = ch == ' ';
        count += static_cast<int>(afterSpace && !space);
        afterSpace = space;
    }
    return count;
}

} // namespace lexoma::engine
