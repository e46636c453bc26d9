// The reading of a sample: the text chunk by chunk, each chunk running up to
// the next sentence terminator, and the counts of its words, syllables,
// sentences and listed words, until 100 words are counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chunk_bits.h"
#include "engine/stop_check.h"
#include "engine/text_stream.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {

constexpr int SampleWords = lexoma::sample_words;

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
    // The reading met a Ctrl-Z pair: the text ends there.
    bool ctrlZPair = false;
    // The errno of a failed read, or 0.
    int error = 0;
};

// The chunk most recently read: at most 255 characters.
constexpr size_t ChunkLimit = 255;

// What one counted chunk added, and where it stands.
struct ChunkTrace {
    Position start;
    int words = 0;
    int syllables = 0;
    int tailWords = 0; // with longChunk: the words whose syllables were estimated
    bool longChunk = false;
    bool personal = false;
    bool negative = false;
};

struct ListedTrace {
    std::string word;
    Position at;
    int chunk = 0; // 0-based, in SampleTrace::chunks
    int matches = 0;
};

struct LongTrace {
    std::string word;
    Position at;
    int chunk = 0; // 0-based, in SampleTrace::chunks
    int syllables = 0;
};

// The chunks a reading counted as sentences, and the listed and long words
// it found.
struct SampleTrace {
    std::vector<ChunkTrace> chunks;
    std::vector<ListedTrace> personalWords;
    std::vector<ListedTrace> negativeWords;
    std::vector<LongTrace> longWords;
};

// Which word lists to count, and who may stop the reading.
struct ReadOptions {
    bool personal = true;
    bool negative = true;
    StopCheck stop = nullptr;
    // When set, filled with the reading's chunks and listed words.
    SampleTrace* trace = nullptr;
};

class ChunkReader {
  public:
    ChunkReader(TextStream& text, SampleCounts& counts) : text_(text), counts_(counts) {}

    // Reads the next chunk and updates the counts; false when the reading
    // stops (the chunk is then not to be counted): the end of the text after a
    // Ctrl-Z pair, a failed read or a stop, text that is not prose, or more
    // than twice the sample's words read.
    bool ReadChunk();
    std::string_view Chunk() const { return std::string_view(chunk_, size_); }
    // What the characters of the chunk are, worked out once for all who ask.
    const ChunkClasses& Classify();
    // The counters' figures of the chunk, worked out once too.
    const ChunkFigures& Figures();
    int Words() { return Figures().words; }
    // The tail of a long chunk, as read (line ends as spaces, CR left out).
    std::string_view Tail() const { return std::string_view(tail_, tailSize_); }
    // The reading stopped at a Ctrl-Z pair, where the text ends.
    bool AtCtrlZPair() const { return ctrlZPair_; }

    // Keeps where each character of a chunk came from; before the first read.
    void KeepPositions() {
        positions_ = true;
        charPositions_.resize(ChunkLimit);
    }
    // Where the chunk's character at index came from; where its reading began.
    Position PositionOf(size_t index) const { return charPositions_[index]; }
    Position Start() const { return start_; }

  private:
    enum class Step { Going, Stopped };
    enum class DotRun { Ended, Joined, Stopped };

    Step MainLoop(uint8_t& c, uint8_t& n);
    bool ScanPlainBytes(uint8_t& c, uint8_t& n);
    Step ReadTail(uint8_t& c, uint8_t& n);
    bool TakePlainTail(uint8_t& c, uint8_t& n);
    DotRun AbsorbDotsAndDashes(uint8_t& c, uint8_t& n);
    bool Broken() { return text_.Broken(); }
    void Append(char ch) {
        if (size_ < ChunkLimit) {
            ClassifyOne(classes_, size_, ch);
            measured_ = false;
            if (positions_) {
                charPositions_[size_] = text_.Last();
            }
            chunk_[size_++] = ch;
        }
    }
    void AppendCleaned(uint8_t c);
    void StopAsNotEnglish();

    TextStream& text_;
    SampleCounts& counts_;
    char chunk_[ChunkLimit];
    size_t size_ = 0;
    // The classes of the characters, kept as they are appended, and the
    // figures read off them when last asked. A chunk cleaned of control
    // characters is classified again, and every change makes the figures
    // stale.
    ChunkClasses classes_;
    ChunkFigures figures_;
    bool classified_ = false;
    bool measured_ = false;
    void Restart() {
        classes_.space = ChunkBits();
        classes_.vowel = ChunkBits();
        classified_ = true;
        measured_ = false;
    }
    // The chunk may hold a control character or one above ASCII.
    bool unclean_ = false;
    char tail_[ChunkLimit];
    size_t tailSize_ = 0;
    bool ctrlZPair_ = false;
    bool positions_ = false;
    Position start_;
    // Only a reading that keeps positions has them: most readings would
    // otherwise set 255 of them for nothing.
    std::vector<Position> charPositions_;
};

// Reads a sample from where the text stands: chunk by chunk, counting each,
// until 100 words are counted or the reading stops. With a trace, positions
// are kept.
SampleCounts ReadSample(TextStream& text, const ReadOptions& options);

// "it ended --": the spaced double dash is counted as a word but stands for
// punctuation.
bool EndsInSpacedDoubleDash(std::string_view chunk);

// The syllables of one word: the runs of vowels, less a lone final vowel
// after a consonant when another run came before it.
int WordSyllables(std::string_view word);

} // namespace lexoma::engine
