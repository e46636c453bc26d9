/*
 * Rates a sample by handing its measures to the engine's charts and storing the scores in
 * EvaluationResult, then derives categories and levels from the stored scores. The percentages
 * arrive as doubles and are made whole first, because the engine's measures are integers.
 */
#include "report/rating.h"

#include <cmath>

#include "report/records.h"

namespace {
using lexoma::Scale;

// Halves away from zero; a value that is no number at all counts as 0.
int WholeNumber(double value) {
    // Infinities count as 0 as well, not only NaN; lround has no defined result for either.
    if (!std::isfinite(value)) {
        return 0;
    }
    // Capping before the conversion keeps the result within a 32-bit int; 2.5 becomes 3 and 5e12
    // becomes 1000000000.
    if (value > 1e9) {
        return 1000000000;
    }
    if (value < -1e9) {
        return -1000000000;
    }
    return static_cast<int>(std::lround(value));
}

// A score the charts give 0 for leaves the record's score as it was.
void Keep(int& score, int chartScore) {
    if (chartScore != 0) {
        score = chartScore;
    }
}
} // namespace

std::string LabelFor(std::span<const LabelRange> table, int score) {
    return std::string(lexoma::engine::LabelIn(table, score));
}

void RateSample(int syllables, int wordsPerSentence, double personalWordPercent,
                double personalSentencePercent, double negativeWordPercent,
                double negativeSentencePercent) {
    lexoma::engine::Measures measures;
    measures.syllables = syllables;
    measures.wordsPerSentence = wordsPerSentence;
    measures.personalWordPercent = WholeNumber(personalWordPercent);
    measures.personalSentencePercent = WholeNumber(personalSentencePercent);
    measures.negativeWordPercent = WholeNumber(negativeWordPercent);
    measures.negativeSentencePercent = WholeNumber(negativeSentencePercent);
    lexoma::engine::Scores scores = lexoma::engine::ScoresFor(measures);
    EvaluationResultRecord& result = EvaluationResult;
    // If the record holds 0 and the chart gives 0, the score stays 0; a score left from an earlier
    // sample would survive here, hence the need to reset first.
    Keep(result.ReadingEaseScore, scores.readingEase);
    Keep(result.HumanInterestScore, scores.humanInterest);
    Keep(result.PositivityScore, scores.positivity);

    using lexoma::engine::CategoryOf;
    using lexoma::engine::LevelOf;
    // The labels are looked up by the record's scores, not the chart's, so they always match the
    // score that is stored.
    result.ReadingEaseCategory = CategoryOf(Scale::ReadingEase, result.ReadingEaseScore);
    result.HumanInterestCategory = CategoryOf(Scale::HumanInterest, result.HumanInterestScore);
    // Negativity has no score of its own: its category and the positivity label both come from
    // PositivityScore.
    result.NegativityCategory = CategoryOf(Scale::Negativity, result.PositivityScore);
    result.ReadingEaseLevel = LevelOf(Scale::ReadingEase, result.ReadingEaseScore);
    result.HumanInterestLevel = LevelOf(Scale::HumanInterest, result.HumanInterestScore);
    result.PositivityLabel = LevelOf(Scale::Negativity, result.PositivityScore);
}
