// The chunker: the text read into chunks, each running up to the next
// sentence terminator, with line ends, control characters, dots and dashes
// and overlong sentences taken as the counter expects them.
#include <algorithm>
#include <cstring>

#include "engine/chunk_bits.h"
#include "engine/reader_chars.h"
#include "engine/sample_reader.h"

namespace lexoma::engine {
namespace {
using namespace reader_chars;

// A chunk, and the tail of a long one, ends after this many characters.
constexpr int ChunkReadLimit = 252;
// English prose averages no more characters than this a word.
constexpr size_t LongestAverageWord = 31;
// Twice the sample: prose reaches 100 counted words long before this many
// words have been read, so only text that keeps taking its words back (a
// file of nothing but " --") gets here, and it must not be read for ever.
constexpr int RawWordLimit = 200;

// "well-" ends in a single hyphen; "--" does not, and neither does "-" alone.
bool EndsInSingleHyphen(std::string_view s) {
    size_t length = s.size();
    return length >= 2 && s[length - 1] == '-' && s[length - 2] != '-';
}
} // namespace

void ChunkReader::StopAsNotEnglish() {
    counts_.notEnglish = true;
}

// CR adds nothing and LF stands for the space between the words of two lines.
void ChunkReader::AppendCleaned(uint8_t c) {
    if (c != CarriageReturn) {
        unclean_ = unclean_ || Is(c, Unclean);
        Append(c == LineFeed ? ' ' : static_cast<char>(c));
    }
}

// The main loop's work on the plain bytes already buffered, in a loop of its
// own: each is taken, appended and looked up once in the class table, and
// the end test needs no call while the next byte is plain too. True when
// the chunk ended here (c is then its last character); false when the next
// byte needs the byte-by-byte reading.
bool ChunkReader::ScanPlainBytes(uint8_t& c, uint8_t& n) {
    // Where each character comes from is asked byte by byte.
    if (positions_) {
        return false;
    }
    const unsigned char* const start = text_.Next();
    const unsigned char* const end = text_.BufferEnd();
    const unsigned char* p = start;
    // Locals, so that the stores into the chunk need not reload them.
    char* const chunk = chunk_;
    size_t size = size_;
    unsigned count = n;
    bool unclean = false;
    bool ended = false;
    while (p < end && count < ChunkReadLimit) {
        // The common bytes first, in a loop that only appends: no byte here
        // can end the chunk or the text, or need a second look.
        size_t run =
            std::min({static_cast<size_t>(end - p), static_cast<size_t>(ChunkReadLimit - count),
                      ChunkLimit - std::min(size, ChunkLimit)});
        size_t plain = CopyAndClassify(p, run, chunk + size, classes_, size);
        size += plain;
        p += plain;
        count += static_cast<unsigned>(plain);
        if (p == end || count >= ChunkReadLimit) {
            break;
        }
        unsigned b = *p;
        uint16_t kind = CharClasses[b];
        if ((kind & Special) != 0) {
            break;
        }
        ++p;
        ++count;
        // A terminator or a control character: of no class.
        if ((kind & LineEnd) == 0) {
            unclean |= (kind & Unclean) != 0;
            if (size < ChunkLimit) {
                chunk[size++] = static_cast<char>(b);
            }
        } else if (b == LineFeed && size < ChunkLimit) {
            ClassifyOne(classes_, size, ' ');
            chunk[size++] = ' ';
        }
        if ((kind & Terminator) != 0) {
            ended = true;
            break;
        }
    }
    bool tookAny = p != start;
    if (tookAny) {
        c = p[-1];
    }
    ended = ended || (tookAny && count >= ChunkReadLimit);
    text_.Skip(p);
    if (size != size_) {
        measured_ = false;
    }
    size_ = size;
    n = static_cast<uint8_t>(count);
    unclean_ = unclean_ || unclean;
    // Unless the chunk ended here, the end test may need to read on or look
    // at what comes.
    return ended || (tookAny && text_.AtEnd());
}

// Reads characters into the chunk up to a terminator, the character limit
// or the end of the text. Stopped when the text ended on a Ctrl-Z pair, on a
// stop or on a failed read.
ChunkReader::Step ChunkReader::MainLoop(uint8_t& c, uint8_t& n) {
    for (;;) {
        if (ScanPlainBytes(c, n)) {
            return Broken() ? Step::Stopped : Step::Going;
        }
        ++n;
        c = text_.Read() & 0x7F;
        if (c == CtrlZ) {
            // A single Ctrl-Z inside the text is skipped; two in a row are
            // what the physical end reads as.
            c = text_.Read() & 0x7F;
            if (c == CtrlZ) {
                ctrlZPair_ = true;
                return Step::Stopped;
            }
        }
        if (Broken()) {
            return Step::Stopped;
        }
        AppendCleaned(c);
        if (Is(c, Terminator) || n >= ChunkReadLimit) {
            return Step::Going;
        }
        if (text_.AtEnd()) {
            return Broken() ? Step::Stopped : Step::Going;
        }
    }
}

// Takes the plain bytes already buffered at once, as the byte-by-byte
// reading of the tail would: none of them ends the tail, and none is taken
// so far that the character limit ends it. True when any was taken; c is
// then the last.
bool ChunkReader::TakePlainTail(uint8_t& c, uint8_t& n) {
    const unsigned char* p = text_.Next();
    size_t room = std::min<size_t>(ChunkReadLimit - 1 - n, ChunkLimit - tailSize_);
    size_t plain = CopyPlainRun(p, std::min(room, static_cast<size_t>(text_.BufferEnd() - p)),
                                tail_ + tailSize_);
    if (plain == 0) {
        return false;
    }
    tailSize_ += plain;
    n = static_cast<uint8_t>(n + plain);
    c = p[plain - 1];
    text_.Skip(p + plain);
    return true;
}

// Reads the rest of an overlong sentence, counts its words and throws it
// away. n counts the tail's characters from 0 and c is left on its last one.
ChunkReader::Step ChunkReader::ReadTail(uint8_t& c, uint8_t& n) {
    n = 0;
    tailSize_ = 0;
    for (;;) {
        if (TakePlainTail(c, n) && text_.AtEnd()) {
            if (Broken()) {
                return Step::Stopped;
            }
            break;
        }
        ++n;
        // Here bit 7 stays and Ctrl-Z is a character like any other.
        c = text_.Read();
        if (Broken()) {
            return Step::Stopped;
        }
        if (c != CarriageReturn && tailSize_ < ChunkLimit) {
            tail_[tailSize_++] = c == LineFeed ? ' ' : static_cast<char>(c);
        }
        if (Is(c, Terminator) || n >= ChunkReadLimit) {
            break;
        }
        if (text_.AtEnd()) {
            if (Broken()) {
                return Step::Stopped;
            }
            break;
        }
    }
    if (n >= ChunkReadLimit) {
        StopAsNotEnglish();
        return Step::Stopped;
    }
    counts_.tailWords = WordCount(Tail());
    counts_.longChunk = true;
    return Step::Going;
}

// Absorbs a run of dots and dashes after a chunk that ended in one. The
// character that ends the run is dropped, except after a single hyphen,
// where the word goes on: the hyphen becomes a space and the character stays.
ChunkReader::DotRun ChunkReader::AbsorbDotsAndDashes(uint8_t& c, uint8_t& n) {
    // No prose has a run this long; without a limit a file of dots would be
    // read to its end, however large.
    int runLength = 0;
    for (;;) {
        if (++runLength > ChunkReadLimit) {
            StopAsNotEnglish();
            return DotRun::Stopped;
        }
        ++n;
        c = text_.Read();
        if (Broken()) {
            return DotRun::Stopped;
        }
        if (Is(c, DotOrDash)) {
            Append(static_cast<char>(c));
        }
        if (EndsInSingleHyphen(Chunk())) {
            chunk_[size_ - 1] = ' ';
            ClassifyOne(classes_, size_ - 1, ' ');
            measured_ = false;
            // Taken as it is, a line end too.
            unclean_ = unclean_ || c < 32 || c >= 128;
            Append(static_cast<char>(c));
            return DotRun::Joined;
        }
        if (!Is(c, DotOrDash)) {
            return DotRun::Ended;
        }
    }
}

bool ChunkReader::ReadChunk() {
    SampleCounts& counts = counts_;
    if (counts.rawWordTotal > RawWordLimit) {
        return false;
    }
    counts.longChunk = false;
    // The characters read for this chunk, counted in a byte: a long run of
    // dots or dashes wraps it, and a chunk that goes on after a hyphen then
    // has its full 252 characters again.
    uint8_t n = 0;
    uint8_t c = 0;
    size_ = 0;
    unclean_ = false;
    Restart();
    tailSize_ = 0;
    counts.tailWords = 0;
    if (positions_) {
        start_ = text_.Here();
    }
    // A chunk that goes on after a hyphen is measured again; its words
    // already in the raw total are not added twice.
    int wordsAdded = 0;
    for (;;) {
        if (MainLoop(c, n) == Step::Stopped) {
            return false;
        }
        if (Is(c, Terminator)) {
            counts.punctuationSeen = true;
        }
        if (n < ChunkReadLimit && !counts.punctuationSeen) {
            StopAsNotEnglish();
            return false;
        }
        int words = Words();
        if (words > wordsAdded) {
            counts.rawWordTotal += words - wordsAdded;
            wordsAdded = words;
        }
        // A chunk without a word (the line end after the last sentence) has
        // no average word length and passes.
        if (words > 0 && size_ / static_cast<size_t>(words) > LongestAverageWord) {
            StopAsNotEnglish();
            return false;
        }
        if (n >= ChunkReadLimit && ReadTail(c, n) == Step::Stopped) {
            return false;
        }
        if (!Is(c, DotOrDash)) {
            break;
        }
        DotRun run = AbsorbDotsAndDashes(c, n);
        if (run == DotRun::Stopped) {
            return false;
        }
        if (run == DotRun::Ended) {
            break;
        }
    }
    // A long chunk of nothing but line ends still holds the words of its tail.
    if (size_ > 0 || counts.tailWords > 0) {
        ++counts.sentenceTotal;
    }
    if (unclean_) {
        size_t kept = 0;
        for (size_t i = 0; i < size_; ++i) {
            unsigned char code = static_cast<unsigned char>(chunk_[i]);
            if (code >= 32 && code < 128) {
                if (positions_) {
                    charPositions_[kept] = charPositions_[i];
                }
                chunk_[kept++] = chunk_[i];
            }
        }
        size_ = kept;
        classified_ = false;
        measured_ = false;
    }
    return true;
}

const ChunkClasses& ChunkReader::Classify() {
    if (!classified_) {
        engine::Classify(Chunk(), classes_);
        classified_ = true;
        measured_ = false;
    }
    classes_.size = size_;
    return classes_;
}

const ChunkFigures& ChunkReader::Figures() {
    if (!measured_ || !classified_) {
        figures_ = FiguresOf(Classify());
        measured_ = true;
    }
    return figures_;
}

} // namespace lexoma::engine
