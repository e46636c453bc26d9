#include "engine/sample_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/chunk_bits.h"
#include "engine/word_lists.h"

namespace lexoma::engine {
namespace {
constexpr uint8_t CarriageReturn = 13;
constexpr uint8_t LineFeed = 10;
// A chunk, and the tail of a long one, ends after this many characters.
constexpr int ChunkReadLimit = 252;
// English prose averages no more characters than this a word.
constexpr size_t LongestAverageWord = 31;
// Twice the sample: prose reaches 100 counted words long before this many
// words have been read, so only text that keeps taking its words back (a
// file of nothing but " --") gets here, and it must not be read for ever.
constexpr int RawWordLimit = 200;
// A word longer than this is kept as its last characters.
constexpr size_t LongestWordKept = 35;

enum CharClass : uint16_t {
    Plain = 0,
    Terminator = 1, // ! - . : ; ?
    DotOrDash = 2,  // . -
    Vowel = 8,      // AEIOUY aeiouy
    Space = 16,
    ClosingMark = 32, // . ? ! : ; (what a listed word may end in)
    // What the reader's loop over buffered bytes leaves to the byte-by-byte
    // reading: bytes above ASCII (UTF-8 is translated) and Ctrl-Z.
    Special = 128,
    LineEnd = 256, // CR and LF
    Unclean = 512  // kept in the chunk, removed from it at its end
};

constexpr std::array<uint16_t, 256> CharClasses = [] {
    std::array<uint16_t, 256> table{};
    for (int c = 0x80; c < 0x100; ++c) {
        table[c] |= Special | Unclean;
    }
    for (int c = 0; c < 32; ++c) {
        table[c] |= Unclean;
    }
    table[26] |= Special;
    table['\r'] = LineEnd;
    table['\n'] = LineEnd;
    for (unsigned char c : {'!', '-', '.', ':', ';', '?'}) {
        table[c] |= Terminator;
    }
    for (unsigned char c : {'.', '-'}) {
        table[c] |= DotOrDash;
    }
    for (unsigned char c : {'.', '?', '!', ':', ';'}) {
        table[c] |= ClosingMark;
    }
    for (unsigned char c : {'A', 'E', 'I', 'O', 'U', 'Y', 'a', 'e', 'i', 'o', 'u', 'y'}) {
        table[c] |= Vowel;
    }
    table[' '] |= Space;
    return table;
}();

bool Is(uint8_t c, uint16_t kind) {
    return (CharClasses[c] & kind) != 0;
}

bool IsChar(char c, uint16_t kind) {
    return Is(static_cast<unsigned char>(c), kind);
}

// "well-" ends in a single hyphen; "--" does not, and neither does "-" alone.
bool EndsInSingleHyphen(std::string_view s) {
    size_t length = s.size();
    return length >= 2 && s[length - 1] == '-' && s[length - 2] != '-';
}

// A word from its first to its last character; a word longer than
// LongestWordKept is kept as its last characters.
std::string_view KeptWord(std::string_view chunk, size_t first, size_t last) {
    size_t size = last + 1 - first;
    if (size > LongestWordKept) {
        first += size - LongestWordKept;
        size = LongestWordKept;
    }
    return chunk.substr(first, size);
}

// Adds the chunk's words (with the tail of a long chunk) and their
// syllables; stops the reading at 100 words, at a word too long for English
// and at the end of the text.
void CountChunk(std::string_view chunk, ChunkReader& reader, StopCheck stop, SampleCounts& counts) {
    const int words = reader.Words();
    int n = words;
    if (counts.longChunk) {
        n += counts.tailWords;
    }
    counts.wordTotal += n;
    // The chunk that completes the sample adds its words but no syllables.
    if (counts.wordTotal >= SampleWords) {
        return;
    }
    if (EndsInSpacedDoubleDash(chunk)) {
        counts.wordTotal -= 1;
    }
    // An interactive reading may be stopped between any two words.
    if (stop != nullptr) {
        for (int i = 0; i < words; ++i) {
            if (StopAsked(stop)) {
                counts.stopped = true;
                return;
            }
        }
    }
    const ChunkFigures& figures = reader.Figures();
    if (figures.longWord) {
        counts.notEnglish = true;
        return;
    }
    counts.syllableTotal += figures.syllables;
    // The part of an overlong sentence that was not kept is taken to have as
    // many syllables per word as the sample so far.
    if (counts.tailWords > 0 && n > 0) {
        counts.syllableTotal += counts.syllableTotal * counts.tailWords / n;
    }
}

// The words of three or more syllables in a chunk whose syllables were
// counted, with where each stands.
void TraceLongWords(std::string_view chunk, const ChunkClasses& classes, const ChunkReader& reader,
                    int chunkIndex, std::vector<LongTrace>& found) {
    constexpr int LongWordSyllables = 3;
    WordCursor cursor(classes);
    for (size_t first = 0, last = 0; cursor.Next(first, last);) {
        std::string_view word = KeptWord(chunk, first, last);
        int syllables = WordSyllables(word);
        if (syllables >= LongWordSyllables) {
            Position at = reader.PositionOf(static_cast<size_t>(word.data() - chunk.data()));
            found.push_back({std::string(word), at, chunkIndex, syllables});
        }
    }
}

// Where each listed word is found goes into found, when given.
struct ListedFinds {
    std::vector<ListedTrace>* found = nullptr;
    const ChunkReader* reader = nullptr;
    int chunk = 0;

    void Note(std::string_view chunk, std::string_view word, int times) const {
        if (times > 0 && found != nullptr) {
            Keep(chunk, word, times);
        }
    }
    void Keep(std::string_view chunk, std::string_view word, int times) const {
        Position at = reader->PositionOf(static_cast<size_t>(word.data() - chunk.data()));
        found->push_back({std::string(word), at, this->chunk, times});
    }
};

// The listed words of a chunk and whether it counts as a listed sentence,
// for the lists asked for. Only the last word loses its closing mark:
// anything else attached to a word keeps it from matching. A quote, a
// question or an exclamation also makes a personal sentence.
void CountListed(std::string_view chunk, const ChunkClasses& classes, const ChunkFigures& figures,
                 const ReadOptions& options, SampleCounts& counts, const ListedFinds& personalFinds,
                 const ListedFinds& negativeFinds) {
    int personal = 0;
    int negative = 0;
    WordCursor cursor(classes);
    int index = 0;
    for (size_t first = 0, last = 0; cursor.Next(first, last); ++index) {
        std::string_view word = KeptWord(chunk, first, last);
        if (index + 1 == figures.words && IsChar(word.back(), ClosingMark)) {
            word.remove_suffix(1);
        }
        if (!MayBeListed(word)) {
            continue;
        }
        ListedTimes times = TimesListed(word);
        if (options.personal) {
            personal += times.personal;
            personalFinds.Note(chunk, word, times.personal);
        }
        if (options.negative) {
            negative += times.negative;
            negativeFinds.Note(chunk, word, times.negative);
        }
    }
    if (options.personal) {
        bool listed = personal > 0 || HasPersonalMark(chunk);
        counts.personalWordTotal += personal;
        counts.personalSentenceTotal += static_cast<int>(listed);
    }
    if (options.negative) {
        counts.negativeWordTotal += negative;
        counts.negativeSentenceTotal += static_cast<int>(negative > 0);
    }
}

// Where a chunk starts for a reader of the trace: at its first word.
Position ChunkStart(const ChunkReader& reader) {
    std::string_view chunk = reader.Chunk();
    size_t first = chunk.find_first_not_of(' ');
    return first == std::string_view::npos ? reader.Start() : reader.PositionOf(first);
}
} // namespace

bool EndsInSpacedDoubleDash(std::string_view chunk) {
    return chunk.size() >= 3 && chunk.substr(chunk.size() - 3) == " --";
}

int WordSyllables(std::string_view word) {
    size_t length = word.size();
    if (length <= 1) {
        return static_cast<int>(length);
    }
    int runs = 0;
    bool afterVowel = false;
    for (char ch : word) {
        bool vowel = IsChar(ch, Vowel);
        runs += static_cast<int>(vowel && !afterVowel);
        afterVowel = vowel;
    }
    bool loneFinalVowel = IsChar(word[length - 1], Vowel) && !IsChar(word[length - 2], Vowel);
    return runs - static_cast<int>(loneFinalVowel && runs > 1);
}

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

SampleCounts ReadSample(TextStream& text, const ReadOptions& options) {
    SampleCounts counts;
    ChunkReader reader(text, counts);
    SampleTrace* trace = options.trace;
    if (trace != nullptr) {
        reader.KeepPositions();
    }
    for (;;) {
        // A chunk is read even when asked to stop before it, and then not
        // counted: a first chunk that is no prose still marks the text.
        bool stopAfterChunk = StopAsked(options.stop);
        int sentencesBefore = counts.sentenceTotal;
        if (!reader.ReadChunk()) {
            break;
        }
        std::string_view chunk = reader.Chunk();
        if (stopAfterChunk) {
            counts.stopped = true;
            break;
        }
        const ChunkClasses& classes = reader.Classify();
        counts.letterSeen = counts.letterSeen || HasLetter(chunk);
        SampleCounts before = counts;
        CountChunk(chunk, reader, options.stop, counts);
        if (counts.stopped) {
            break;
        }
        ListedFinds personal;
        ListedFinds negative;
        bool traced = trace != nullptr && counts.sentenceTotal > sentencesBefore;
        int index = traced ? static_cast<int>(trace->chunks.size()) : 0;
        if (traced) {
            personal = {&trace->personalWords, &reader, index};
            negative = {&trace->negativeWords, &reader, index};
        }
        // The chunk that completes the sample is not examined for listed words,
        // and its syllables are not counted.
        bool listing = options.personal || options.negative;
        if (counts.wordTotal < SampleWords && (traced || listing)) {
            if (traced) {
                TraceLongWords(chunk, classes, reader, index, trace->longWords);
            }
            if (listing) {
                CountListed(chunk, classes, reader.Figures(), options, counts, personal, negative);
            }
        }
        if (traced) {
            ChunkTrace added;
            added.start = ChunkStart(reader);
            added.words = counts.wordTotal - before.wordTotal;
            added.syllables = counts.syllableTotal - before.syllableTotal;
            added.longChunk = counts.longChunk;
            added.tailWords = counts.longChunk ? counts.tailWords : 0;
            added.personal = counts.personalSentenceTotal > before.personalSentenceTotal;
            added.negative = counts.negativeSentenceTotal > before.negativeSentenceTotal;
            trace->chunks.push_back(added);
        }
        if (counts.wordTotal >= SampleWords || counts.notEnglish || text.AtEnd()) {
            break;
        }
    }
    counts.error = text.Error();
    counts.stopped = counts.stopped || text.Stopped();
    counts.ctrlZPair = reader.AtCtrlZPair();
    return counts;
}

} // namespace lexoma::engine
