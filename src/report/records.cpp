/*
 * Holds the single set of evaluation records that reading, measuring, rating and remarks share,
 * and clears their figures between samples.
 */
#include "report/records.h"

#include "app/state.h"

EvaluationCountsRecord EvaluationCounts;
EvaluationResultRecord EvaluationResult;

void ResetEvaluation() {
    // Starting afresh also drops a pending request to quit.
    ProgramState.QuitRequested = false;
    EvaluationCountsRecord& counts = EvaluationCounts;
    counts.StopReading = false;
    counts.PunctuationSeen = false;
    counts.WordTotal = 0;
    counts.PersonalWordTotal = 0;
    counts.PersonalSentenceTotal = 0;
    counts.NegativeWordTotal = 0;
    counts.RawWordTotal = 0;
    counts.NegativeSentenceTotal = 0;
    counts.SyllableTotal = 0;
    counts.SentenceTotal = 0;
    EvaluationResultRecord& result = EvaluationResult;
    result.WordsPerSentence = 0;
    result.PersonalWordPercent = 0;
    result.PersonalSentencePercent = 0;
    result.NegativeWordPercent = 0;
    result.NegativeSentencePercent = 0;
    // RateSample keeps the stored score when a chart gives 0, so the scores must be cleared before
    // each rating.
    result.ReadingEaseScore = 0;
    result.HumanInterestScore = 0;
    result.PositivityScore = 0;
    result.RemarkLineCount = 0;
}
