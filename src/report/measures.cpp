/*
 * Passes the totals in EvaluationCounts through the engine's arithmetic and stores the resulting
 * averages and percentages in EvaluationResult, where the rating finds them.
 */
#include "report/measures.h"

#include "engine/measures.h"
#include "report/records.h"

int LimitedPercent(int count, int base, int upperLimit) {
    return lexoma::engine::LimitedPercent(count, base, upperLimit);
}

void ComputeMeasures() {
    EvaluationCountsRecord& counts = EvaluationCounts;
    EvaluationResultRecord& result = EvaluationResult;
    lexoma::engine::MeasuredCounts measured;
    measured.words = counts.WordTotal;
    measured.sentences = counts.SentenceTotal;
    measured.syllables = counts.SyllableTotal;
    measured.personalWords = counts.PersonalWordTotal;
    measured.personalSentences = counts.PersonalSentenceTotal;
    measured.negativeWords = counts.NegativeWordTotal;
    measured.negativeSentences = counts.NegativeSentenceTotal;
    lexoma::engine::Measures measures = lexoma::engine::MeasuresOf(measured);
    // The adjusted total replaces the counted one, and the remarks quote it later. A second call
    // without a new count would therefore start from the adjusted figure.
    counts.SyllableTotal = measures.syllables;
    result.WordsPerSentence = measures.wordsPerSentence;
    // The engine's percentages are whole numbers; the record merely holds them as doubles.
    result.PersonalWordPercent = measures.personalWordPercent;
    result.PersonalSentencePercent = measures.personalSentencePercent;
    result.NegativeWordPercent = measures.negativeWordPercent;
    result.NegativeSentencePercent = measures.negativeSentencePercent;
}
