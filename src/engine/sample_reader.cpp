#include "engine/sample_reader.h"

#include <array>
#include <cstring>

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
// No English word is longer.
constexpr size_t LongestWord = 31;
// A word longer than this is kept as its last characters.
constexpr size_t LongestWordKept = 35;

enum CharClass : uint8_t {
    Plain = 0,
    Terminator = 1, // ! - . : ; ?
    DotOrDash = 2,  // . -
    Letter = 4,     // A-Z a-z
    Vowel = 8,      // AEIOUY aeiouy
    Space = 16,
    ClosingMark = 32, // . ? ! : ; (what a listed word may end in)
    PersonalMark = 64 // " ? ! (a quote, a question, an exclamation)
};

constexpr std::array<uint8_t, 256> CharClasses = [] {
    std::array<uint8_t, 256> table{};
    for (unsigned char c : {'!', '-', '.', ':', ';', '?'}) {
        table[c] |= Terminator;
    }
    for (unsigned char c : {'.', '-'}) {
        table[c] |= DotOrDash;
    }
    for (unsigned char c : {'.', '?', '!', ':', ';'}) {
        table[c] |= ClosingMark;
    }
    for (unsigned char c : {'"', '?', '!'}) {
        table[c] |= PersonalMark;
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[c] |= Letter;
        table[c + 32] |= Letter;
    }
    for (unsigned char c : {'A', 'E', 'I', 'O', 'U', 'Y', 'a', 'e', 'i', 'o', 'u', 'y'}) {
        table[c] |= Vowel;
    }
    table[' '] |= Space;
    return table;
}();

bool Is(uint8_t c, CharClass kind) {
    return (CharClasses[c] & kind) != 0;
}

bool IsChar(char c, CharClass kind) {
    return Is(static_cast<unsigned char>(c), kind);
}

// "well-" ends in a single hyphen; "--" does not, and neither does "-" alone.
bool EndsInSingleHyphen(std::string_view s) {
    size_t length = s.size();
    return length >= 2 && s[length - 1] == '-' && s[length - 2] != '-';
}

bool HoldsControlOrHighCharacter(std::string_view s) {
    for (char ch : s) {
        unsigned char code = static_cast<unsigned char>(ch);
        if (code < 32 || code >= 128) {
            return true;
        }
    }
    return false;
}

// The words of a chunk, each cut to its last 35 characters.
struct ChunkWords {
    std::array<std::string_view, ChunkLimit / 2 + 1> words;
    size_t count = 0;
};

void ListWords(std::string_view s, ChunkWords& list) {
    list.count = 0;
    size_t pos = 0;
    const size_t size = s.size();
    for (;;) {
        while (pos < size && s[pos] == ' ') {
            ++pos;
        }
        if (pos >= size) {
            return;
        }
        size_t start = pos;
        while (pos < size && s[pos] != ' ') {
            ++pos;
        }
        std::string_view word = s.substr(start, pos - start);
        if (word.size() > LongestWordKept) {
            word.remove_prefix(word.size() - LongestWordKept);
        }
        list.words[list.count++] = word;
    }
}

bool HoldsLetter(std::string_view s) {
    for (char ch : s) {
        if (IsChar(ch, Letter)) {
            return true;
        }
    }
    return false;
}

// Adds the chunk's words (with the tail of a long chunk) and their
// syllables; stops the reading at 100 words, at a word too long for English
// and at the end of the text.
void CountChunk(std::string_view chunk, const ChunkWords& list, StopCheck stop,
                SampleCounts& counts) {
    int n = static_cast<int>(list.count);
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
    int syllables = 0;
    for (size_t i = 0; i < list.count; ++i) {
        if (StopAsked(stop)) {
            counts.stopped = true;
            return;
        }
        std::string_view word = list.words[i];
        if (word.size() > LongestWord) {
            counts.notEnglish = true;
            return;
        }
        syllables += WordSyllables(word);
    }
    counts.syllableTotal += syllables;
    // The part of an overlong sentence that was not kept is taken to have as
    // many syllables per word as the sample so far.
    if (counts.tailWords > 0 && n > 0) {
        counts.syllableTotal += counts.syllableTotal * counts.tailWords / n;
    }
}

// The words of three or more syllables in a chunk whose syllables were
// counted, with where each stands.
void TraceLongWords(std::string_view chunk, const ChunkWords& list, const ChunkReader& reader,
                    int chunkIndex, std::vector<LongTrace>& found) {
    constexpr int LongWordSyllables = 3;
    for (size_t i = 0; i < list.count; ++i) {
        std::string_view word = list.words[i];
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
};

// The listed words of a chunk and whether it counts as a listed sentence.
// Only the last word loses its closing mark: anything else attached to a
// word keeps it from matching. marks tells whether quotes, questions and
// exclamations also make the chunk count.
void CountListed(std::string_view chunk, const ChunkWords& list, WordList which, bool marks,
                 int& wordTotal, int& sentenceTotal, const ListedFinds& finds) {
    int found = 0;
    for (size_t i = 0; i < list.count; ++i) {
        std::string_view word = list.words[i];
        if (i + 1 == list.count && !word.empty() && IsChar(word.back(), ClosingMark)) {
            word.remove_suffix(1);
        }
        int times = ListedTimes(which, word);
        found += times;
        if (times > 0 && finds.found != nullptr) {
            Position at = finds.reader->PositionOf(static_cast<size_t>(word.data() - chunk.data()));
            finds.found->push_back({std::string(word), at, finds.chunk, times});
        }
    }
    bool listed = found > 0;
    if (marks && !listed) {
        for (char ch : chunk) {
            if (IsChar(ch, PersonalMark)) {
                listed = true;
                break;
            }
        }
    }
    wordTotal += found;
    sentenceTotal += static_cast<int>(listed);
}

// Where a chunk starts for a reader of the trace: at its first word.
Position ChunkStart(const ChunkReader& reader) {
    std::string_view chunk = reader.Chunk();
    size_t first = chunk.find_first_not_of(' ');
    return first == std::string_view::npos ? reader.Start() : reader.PositionOf(first);
}
} // namespace

// A word starts at every character other than a space that follows a space
// or the start.
int WordCount(std::string_view s) {
    int count = 0;
    bool afterSpace = true;
    for (char ch : s) {
        bool space = ch == ' ';
        count += static_cast<int>(afterSpace && !space);
        afterSpace = space;
    }
    return count;
}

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

bool ChunkReader::Broken() {
    return text_.Broken();
}

void ChunkReader::StopAsNotEnglish() {
    counts_.notEnglish = true;
}

// CR adds nothing and LF stands for the space between the words of two lines.
void ChunkReader::AppendCleaned(uint8_t c) {
    if (c != CarriageReturn) {
        Append(c == LineFeed ? ' ' : static_cast<char>(c));
    }
}

// Reads characters into the chunk up to a terminator, the character limit
// or the end of the text. Stopped when the text ended on a Ctrl-Z pair, on a
// stop or on a failed read.
ChunkReader::Step ChunkReader::MainLoop(uint8_t& c, uint8_t& n) {
    for (;;) {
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

// Reads the rest of an overlong sentence, counts its words and throws it
// away. n counts the tail's characters from 0 and c is left on its last one.
ChunkReader::Step ChunkReader::ReadTail(uint8_t& c, uint8_t& n) {
    n = 0;
    tailSize_ = 0;
    for (;;) {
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
        int words = WordCount(Chunk());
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
    if (HoldsControlOrHighCharacter(Chunk())) {
        size_t kept = 0;
        for (size_t i = 0; i < size_; ++i) {
            unsigned char code = static_cast<unsigned char>(chunk_[i]);
            if (code >= 32 && code < 128) {
                charPositions_[kept] = charPositions_[i];
                chunk_[kept++] = chunk_[i];
            }
        }
        size_ = kept;
    }
    return true;
}

SampleCounts ReadSample(TextStream& text, const ReadOptions& options) {
    SampleCounts counts;
    ChunkReader reader(text, counts);
    SampleTrace* trace = options.trace;
    if (trace != nullptr) {
        reader.KeepPositions();
    }
    ChunkWords list;
    for (;;) {
        // A chunk is read even when asked to stop before it, and then not
        // counted: a first chunk that is no prose still marks the text.
        bool stopAfterChunk = StopAsked(options.stop);
        int sentencesBefore = counts.sentenceTotal;
        if (!reader.ReadChunk()) {
            break;
        }
        std::string_view chunk = reader.Chunk();
        if (options.watcher != nullptr) {
            options.watcher->Chunk(chunk, reader.Tail());
        }
        if (stopAfterChunk) {
            counts.stopped = true;
            break;
        }
        ListWords(chunk, list);
        if (!counts.letterSeen) {
            counts.letterSeen = HoldsLetter(chunk);
        }
        SampleCounts before = counts;
        CountChunk(chunk, list, options.stop, counts);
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
        if (counts.wordTotal < SampleWords) {
            if (traced) {
                TraceLongWords(chunk, list, reader, index, trace->longWords);
            }
            if (options.personal) {
                CountListed(chunk, list, WordList::Personal, true, counts.personalWordTotal,
                            counts.personalSentenceTotal, personal);
            }
            if (options.negative) {
                CountListed(chunk, list, WordList::Negative, false, counts.negativeWordTotal,
                            counts.negativeSentenceTotal, negative);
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
