// The classes of a chunk's characters as bit sets, the figures read off them
// and the words they hold one after another.
#include "engine/chunk_bits.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/chunk_bit_ops.h"

namespace lexoma::engine {
using namespace chunk_ops;

void ClassifyOne(ChunkClasses& classes, size_t index, char ch) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ') {
        Set(classes.space, index);
    } else if (IsVowel(c)) {
        Set(classes.vowel, index);
    }
}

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
LEXOMA_WITH_POPCOUNT ChunkFigures FiguresOf(const ChunkClasses& classes) {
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
