// The reading of a sample: the text chunk by chunk, each chunk running up to
// the next sentence terminator, and the counts of its words, syllables,
// sentences and listed words, until 100 words are counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/stop_check.h"
#include "engine/text_stream.h"

namespace lexoma::engine {

constexpr int SampleWords = 100;

// What one reading found. The syllable total is the raw count; the measures
// adjust it.
struct SampleCounts {
    int wordTotal = 0;
    int rawWordTotal = 0;
    int syllableTotal = 0;
    int sentenceTotal = 0;
    int personalWordTotal = 0;
    int personalSentenceTotal = 0;
    int negativeWordTotal = 0;
    int negativeSentenceTotal = 0;
    // The words of the part of an overlong sentence that was not kept.
    int tailWords = 0;
    bool longChunk = false;
    bool punctuationSeen = false;
    bool notEnglish = false;
    // Some counted chunk held an ASCII letter.
    bool letterSeen = false;
    // The stop check ended the reading.
    bool stopped = false;
    // The errno of a failed read, or 0.
    int error = 0;
};

// Which word lists to count, and who may stop the reading.
struct ReadOptions {
    bool personal = true;
    bool negative = true;
    StopCheck stop = nullptr;
};

// The chunk most recently read: at most 255 characters.
constexpr size_t ChunkLimit = 255;

class ChunkReader {
  public:
    ChunkReader(TextStream& text, SampleCounts& counts) : text_(text), counts_(counts) {}

    // Reads the next chunk and updates the counts; false when the reading
    // stops (the chunk is then not to be counted): the end of the text after a
    // Ctrl-Z pair, a failed read or a stop, text that is not prose, or more
    // than twice the sample's words read.
    bool ReadChunk();
    std::string_view Chunk() const { return std::string_view(chunk_, size_); }

  private:
    enum class Step { Going, Stopped };
    enum class DotRun { Ended, Joined, Stopped };

    Step MainLoop(uint8_t& c, uint8_t& n);
    Step ReadTail(uint8_t& c, uint8_t& n);
    DotRun AbsorbDotsAndDashes(uint8_t& c, uint8_t& n);
    bool Broken();
    void Append(char ch) {
        if (size_ < ChunkLimit) {
            chunk_[size_++] = ch;
        }
    }
    void AppendCleaned(uint8_t c);
    void StopAsNotEnglish();

    TextStream& text_;
    SampleCounts& counts_;
    char chunk_[ChunkLimit];
    size_t size_ = 0;
};

// Reads a sample from its start: chunk by chunk, counting each, until 100
// words are counted or the reading stops.
SampleCounts ReadSample(TextStream& text, const ReadOptions& options);

// The syllables of one word: the runs of vowels, less a lone final vowel
// after a consonant when another run came before it.
int WordSyllables(std::string_view word);

} // namespace lexoma::engine
