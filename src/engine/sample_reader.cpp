// The counter: the words, syllables, sentences and listed words of each
// chunk the chunker reads, until the sample is full.
#include "engine/sample_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/chunk_bits.h"
#include "engine/reader_chars.h"
#include "engine/word_lists.h"

namespace lexoma::engine {
namespace {
using namespace reader_chars;

// A word longer than this is kept as its last characters.
constexpr size_t LongestWordKept = 35;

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
