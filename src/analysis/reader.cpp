#include "analysis/reader.h"

#include <cstdint>
#include <cstring>

#include "analysis/key_poll.h"
#include "analysis/strings.h"
#include "app/state.h"
#include "report/records.h"
#include "screen/file_errors.h"
#include "screen/text_file.h"

std::string CurrentChunk;

namespace {
constexpr uint8_t CarriageReturn = 13;
constexpr uint8_t LineFeed = 10;
// A chunk, and the tail of a long one, ends after this many characters.
constexpr int ChunkReadLimit = 252;
// English prose averages no more characters than this a word.
constexpr int LongestAverageWord = 31;
// Twice the sample: prose reaches 100 counted words long before this many
// words have been read, so only text that keeps taking its words back (a
// file of nothing but " --") gets here, and it must not be read for ever.
constexpr int RawWordLimit = 200;

bool IsTerminator(uint8_t c) {
    return c == '!' || c == '-' || c == '.' || c == ':' || c == ';' || c == '?';
}

bool IsDotOrDash(uint8_t c) {
    return c == '.' || c == '-';
}

uint8_t ReadByte() {
    return ReadTextByte(ProgramState.SampleFile);
}

// CheckIo after a read that went well finds nothing to report and nothing
// to clear. The reader checks after every byte, so it makes that so once
// for the chunk (ClearIoCheck) and then looks only for a pending code.
void ClearIoCheck() {
    if (PendingIoResult == 0 &&
        (LastIoCode != 0 || ProgramState.IoFailed || !IoDocumentName.empty())) {
        CheckIo();
    }
}

bool ReadFailed() {
    if (PendingIoResult == 0) {
        return false;
    }
    if (CheckIoFailed()) {
        EvaluationCounts.StopReading = true;
        return true;
    }
    return false;
}

// Eight characters a step: a byte at or above 128 has bit 7 set, and the
// usual test for a byte below n (exact for n up to 128) finds one below 32.
bool HoldsControlOrHighCharacter(const std::string& s) {
    constexpr uint64_t Ones = 0x0101010101010101ULL;
    constexpr uint64_t High = 0x8080808080808080ULL;
    const char* text = s.data();
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, text + i, 8);
        if ((bytes & High) != 0 || ((bytes - 32 * Ones) & ~bytes & High) != 0) {
            return true;
        }
    }
    for (; i < s.size(); ++i) {
        unsigned code = static_cast<unsigned char>(text[i]);
        if (code < 32 || code >= 128) {
            return true;
        }
    }
    return false;
}

// "well-" ends in a single hyphen; "--" does not, and neither does "-" alone.
bool EndsInSingleHyphen(const std::string& s) {
    size_t length = s.size();
    return length >= 2 && s[length - 1] == '-' && s[length - 2] != '-';
}

// Appends the way the main loop and the tail do: CR adds nothing and LF
// stands for the space between the words of two lines.
void AppendCleaned(std::string& s, uint8_t c) {
    if (c == CarriageReturn) {
        return;
    }
    AppendLimited(s, c == LineFeed ? ' ' : static_cast<char>(c), ChunkLimit);
}

enum class Reading { Going, Stopped };

// Reads the rest of an overlong sentence, counts its words into TailWords
// and throws it away. n counts the tail's characters from 0 and c is left on
// its last one.
Reading ReadTail(uint8_t& c, uint8_t& n) {
    n = 0;
    std::string tail;
    for (;;) {
        if (EscStopsReading()) {
            return Reading::Stopped;
        }
        ++n;
        // Here bit 7 stays and Ctrl-Z is a character like any other.
        c = ReadByte();
        if (ReadFailed()) {
            return Reading::Stopped;
        }
        AppendCleaned(tail, c);
        if (IsTerminator(c) || n >= ChunkReadLimit) {
            break;
        }
        bool failed = false;
        if (SampleAtEnd(failed)) {
            if (failed) {
                EvaluationCounts.StopReading = true;
                return Reading::Stopped;
            }
            break;
        }
    }
    if (n >= ChunkReadLimit) {
        EvaluationCounts.StopReading = true;
        EvaluationCounts.NotEnglish = true;
        return Reading::Stopped;
    }
    EvaluationCounts.TailWords = WordCount(tail);
    EvaluationCounts.LongChunk = true;
    return Reading::Going;
}

enum class DotRun { Ended, Joined, Stopped };

// Absorbs a run of dots and dashes after a chunk that ended in one. The
// character that ends the run is dropped, except after a single hyphen,
// where the word goes on: the hyphen becomes a space and the character
// stays.
DotRun AbsorbDotsAndDashes(uint8_t& c, uint8_t& n) {
    // No prose has a run this long; without a limit a file of dots would be
    // read to its end, however large.
    int runLength = 0;
    for (;;) {
        if (EscStopsReading()) {
            return DotRun::Stopped;
        }
        if (++runLength > ChunkReadLimit) {
            EvaluationCounts.StopReading = true;
            EvaluationCounts.NotEnglish = true;
            return DotRun::Stopped;
        }
        ++n;
        c = ReadByte();
        if (ReadFailed()) {
            return DotRun::Stopped;
        }
        if (IsDotOrDash(c)) {
            AppendLimited(CurrentChunk, static_cast<char>(c), ChunkLimit);
        }
        if (EndsInSingleHyphen(CurrentChunk)) {
            CurrentChunk.back() = ' ';
            AppendLimited(CurrentChunk, static_cast<char>(c), ChunkLimit);
            return DotRun::Joined;
        }
        if (!IsDotOrDash(c)) {
            return DotRun::Ended;
        }
    }
}

// Reads characters into CurrentChunk up to a terminator, the character
// limit or the end of the file. Stopped when the file ended on a Ctrl-Z
// pair, on Esc or on a file error.
// Flattened: the append and the byte service's plain path are then made in
// line, without a call for each character.
[[gnu::flatten]] Reading ReadMainLoop(uint8_t& c, uint8_t& n) {
    for (;;) {
        if (EscStopsReading()) {
            return Reading::Stopped;
        }
        ++n;
        c = ReadByte() & 0x7F;
        if (c == CtrlZ) {
            // A single Ctrl-Z inside the text is skipped; two in a row are
            // what the physical end reads as. A failed read also gives
            // Ctrl-Z, so the result is checked before the pair is taken
            // for the end.
            c = ReadByte() & 0x7F;
            if (c == CtrlZ) {
                CheckIoFailed();
                EvaluationCounts.StopReading = true;
                return Reading::Stopped;
            }
        }
        if (ReadFailed()) {
            return Reading::Stopped;
        }
        AppendCleaned(CurrentChunk, c);
        if (IsTerminator(c) || n >= ChunkReadLimit) {
            return Reading::Going;
        }
        bool failed = false;
        if (SampleAtEnd(failed)) {
            if (failed) {
                EvaluationCounts.StopReading = true;
                return Reading::Stopped;
            }
            return Reading::Going;
        }
    }
}
} // namespace

bool EscStopsReading() {
    ProgramState.LastKey = PollKey();
    if (ProgramState.LastKey == KeyEscape) {
        EvaluationCounts.StopReading = true;
        return true;
    }
    return false;
}

void ReadChunk() {
    EvaluationCountsRecord& counts = EvaluationCounts;
    if (counts.RawWordTotal > RawWordLimit) {
        counts.StopReading = true;
        return;
    }
    ClearIoCheck();
    counts.LongChunk = false;
    // The characters read for this chunk, counted in a byte: a long run of
    // dots or dashes wraps it, and a chunk that goes on after a hyphen then
    // has its full 252 characters again.
    uint8_t n = 0;
    uint8_t c = 0;
    CurrentChunk.clear();
    counts.TailWords = 0;
    // A chunk that goes on after a hyphen is measured again; its words
    // already in RawWordTotal are not added twice.
    int wordsAdded = 0;
    for (;;) {
        if (ReadMainLoop(c, n) == Reading::Stopped) {
            return;
        }
        if (IsTerminator(c)) {
            counts.PunctuationSeen = true;
        }
        if (n < ChunkReadLimit && !counts.PunctuationSeen) {
            counts.StopReading = true;
            counts.NotEnglish = true;
            return;
        }
        int words = WordCount(CurrentChunk);
        if (words > wordsAdded) {
            counts.RawWordTotal += words - wordsAdded;
            wordsAdded = words;
        }
        // A chunk without a word (the line end after the last sentence) has
        // no average word length and passes.
        if (words > 0 && static_cast<int>(CurrentChunk.size()) / words > LongestAverageWord) {
            counts.StopReading = true;
            counts.NotEnglish = true;
            return;
        }
        if (n >= ChunkReadLimit && ReadTail(c, n) == Reading::Stopped) {
            return;
        }
        if (!IsDotOrDash(c)) {
            break;
        }
        DotRun run = AbsorbDotsAndDashes(c, n);
        if (run == DotRun::Stopped) {
            return;
        }
        if (run == DotRun::Ended) {
            break;
        }
    }
    // A long chunk of nothing but line ends still holds the words of its tail.
    if (!CurrentChunk.empty() || counts.TailWords > 0) {
        ++counts.SentenceTotal;
    }
    // Most chunks hold no character of either range: one look tells.
    if (HoldsControlOrHighCharacter(CurrentChunk)) {
        RemoveCharRange(CurrentChunk, 0, 31);
        RemoveCharRange(CurrentChunk, 128, 255);
    }
}
