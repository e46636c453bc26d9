/*
 * Builds one sample's totals chunk by chunk: the reader fills CurrentChunk, one split into words
 * serves the counters asked for, and StopReading in the global EvaluationCounts ends the loop for
 * key and reader alike.
 */
#include "analysis/sample.h"

#include "analysis/counting.h"
#include "analysis/key_poll.h"
#include "analysis/personal_negative.h"
#include "analysis/reader.h"
#include "app/state.h"

namespace {
constexpr int SampleWords = 100;
} // namespace

void ReadSample(EvaluationKind kind) {
    ReadSampleCounting(kind == HumanInterestKind, kind == NegativityKind);
}

void ReadSampleCounting(bool personal, bool negative) {
    EvaluationCountsRecord& counts = EvaluationCounts;
    // Found once for every counter that goes through them.
    static WordList words;
    do {
        ProgramState.LastKey = 0;
        ProgramState.LastKey = PollKey();
        if (ProgramState.LastKey == KeyEscape) {
            counts.StopReading = true;
        }
        // The chunk is read even after Esc, and then not counted.
        ReadChunk();
        // ReadChunk can set StopReading too and leave a half-read sentence in CurrentChunk; such a
        // chunk reaches no counter.
        if (!counts.StopReading) {
            // The views in words go stale once CurrentChunk changes, so the list is rebuilt after
            // each read.
            ListWords(CurrentChunk, words);
            CountChunk(CurrentChunk, words, counts.SyllableTotal, counts.WordTotal);
            if (personal) {
                CountPersonal(CurrentChunk, words, counts.PersonalWordTotal,
                              counts.PersonalSentenceTotal);
            }
            if (negative) {
                CountNegative(CurrentChunk, words, counts.NegativeWordTotal,
                              counts.NegativeSentenceTotal);
            }
        }
    } while (counts.WordTotal < SampleWords && !counts.StopReading);
}
