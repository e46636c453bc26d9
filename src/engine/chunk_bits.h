// The characters of a chunk as sets of positions, one bit a character, and
// the figures the counters need read off them with a few operations on whole
// words of bits instead of a loop that branches at every character.
//
// A chunk holds at most 255 characters, so four 64-bit words hold a set; bit
// i stands for the chunk's character at index i.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexoma::engine {

struct ChunkBits {
    static constexpr size_t Limbs = 4;
    static constexpr size_t Size = Limbs * 64;
    std::array<uint64_t, Limbs> limbs{};
};

// What the characters of a chunk are. Only the first 255 characters count.
struct ChunkClasses {
    ChunkBits space; // ' '
    ChunkBits vowel; // AEIOUY aeiouy
    size_t size = 0;
};

ChunkClasses ClassesOf(std::string_view chunk);
// The same, into a record that is kept.
void Classify(std::string_view chunk, ChunkClasses& into);
// The same, one character at a time: what ClassesOf is checked against, and
// what it falls back on where the processor has no 16-byte compares.
ChunkClasses ClassesOneByOne(std::string_view chunk);

// The counters' figures of one chunk. Words are the runs of characters other
// than the space; a word's syllables are its runs of vowels, less a lone
// final vowel after a consonant when another run came before it, and a word
// of one character has one.
struct ChunkFigures {
    int words = 0;
    int syllables = 0;
    bool longWord = false; // some word is longer than 31 characters
};

ChunkFigures FiguresOf(const ChunkClasses& classes);

// Whether some character is an ASCII letter; is a quote, a question mark or
// an exclamation mark. Asked of a chunk only when the answer is needed.
bool HasLetter(std::string_view chunk);
bool HasPersonalMark(std::string_view chunk);

// The words of a chunk one after another, read off its bit sets.
class WordCursor {
  public:
    explicit WordCursor(const ChunkClasses& classes);
    // The index of the next word's first and last character; false after
    // the last word.
    bool Next(size_t& first, size_t& last) {
        return Pop(starts_, startLimb_, first) && Pop(lasts_, lastLimb_, last);
    }

  private:
    static bool Pop(ChunkBits& bits, size_t& limb, size_t& index) {
        while (limb < ChunkBits::Limbs && bits.limbs[limb] == 0) {
            ++limb;
        }
        if (limb == ChunkBits::Limbs) {
            return false;
        }
        uint64_t& word = bits.limbs[limb];
        index = limb * 64 + static_cast<size_t>(std::countr_zero(word));
        word &= word - 1;
        return true;
    }

    ChunkBits starts_;
    ChunkBits lasts_;
    size_t startLimb_ = 0;
    size_t lastLimb_ = 0;
};

// The words of s: the runs of characters other than the space.
int WordCount(std::string_view s);
// The same, one character at a time: what WordCount is checked against.
int WordCountOneByOne(std::string_view s);

// Adds one character at index to the classes (the size is left as it is).
void ClassifyOne(ChunkClasses& classes, size_t index, char ch);

// Copies the bytes from `from` on (at most limit) that a reader may take as
// they are, a line feed as the space it stands for, and returns how many. A
// byte below 32 other than the line feed, one above 127 and the terminators
// ! - . : ; ? end the run. Up to limit bytes at `to` may be written.
size_t CopyPlainRun(const unsigned char* from, size_t limit, char* to);
// The same, one byte at a time.
size_t CopyPlainRunOneByOne(const unsigned char* from, size_t limit, char* to);
// The same, adding the copied characters to the classes of the chunk that
// `to` lies in, from index at on (the size is left as it is); at + limit
// stays within the chunk's room.
size_t CopyAndClassify(const unsigned char* from, size_t limit, char* to, ChunkClasses& classes,
                       size_t at);

// The instructions CopyAndClassify may take a run with: it takes the best the
// processor has. Each may be asked for by name, to be checked against the
// others.
enum class BlockInstructions { OneByOne, Sse2, Ssse3, Avx2 };
bool HasBlockInstructions(BlockInstructions kind);
size_t CopyAndClassifyWith(BlockInstructions kind, const unsigned char* from, size_t limit,
                           char* to, ChunkClasses& classes, size_t at);
size_t CopyAndClassifyOneByOne(const unsigned char* from, size_t limit, char* to,
                               ChunkClasses& classes, size_t at);

} // namespace lexoma::engine
