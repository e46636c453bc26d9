/*
 * Turns the counts of one read sample into a verdict and, when there are enough words, into
 * scores, labels and remarks. The steps hand their data on in the shared records EvaluationCounts
 * and EvaluationResult rather than as arguments, so their order matters: reset, read, judge,
 * score, and then collect the figures. A reading serves either one scale, or all of them, in which
 * case each scale is scored in turn from saved counts.
 */
#include "report/score_engine.h"

#include "engine/charts.h"
#include "engine/rating.h"
#include "report/measures.h"
#include "report/rating.h"
#include "report/remarks.h"
#include "report/sample_reading.h"

const std::string NotSelectedMessage = "File not selected!";
const std::string NotEnglishMessage = lexoma::engine::NotEnglishMessage;
const std::string TooFewWordsMessage = lexoma::engine::TooFewWordsMessage;

namespace {
constexpr int SampleWords = lexoma::engine::SampleWords;

const std::string NoMessage;

// A kind past NegativityKind counts as reading ease. ScaleTitle casts the result, so
// EvaluationKind must number the scales as lexoma::Scale does.
int ScaleIndex(EvaluationKind kind) {
    return kind <= NegativityKind ? kind : ReadingEaseKind;
}
} // namespace

void BeginSample() {
    ResetEvaluation();
    EvaluationCounts.StopReading = false;
    EvaluationCounts.NotEnglish = false;
}

SampleOutcome RateOpenSample(EvaluationKind kind) {
    BeginSample();
    ReadSample(kind);
    SampleOutcome outcome = JudgeSample();
    if (outcome == SampleOutcome::Report) {
        ScoreSample(kind);
    }
    return outcome;
}

SampleOutcome ReadOpenSampleForEveryScale() {
    BeginSample();
    ReadSampleCounting(true, true);
    return JudgeSample();
}

void ScoreScaleOfReading(const EvaluationCountsRecord& reading, SampleOutcome outcome,
                         EvaluationKind kind) {
    // The reading passed in must be a copy, not EvaluationCounts itself, because the reset clears
    // that record before it is filled again.
    ResetEvaluation();
    EvaluationCounts = reading;
    if (kind != HumanInterestKind) {
        EvaluationCounts.PersonalWordTotal = 0;
        EvaluationCounts.PersonalSentenceTotal = 0;
    }
    if (kind != NegativityKind) {
        EvaluationCounts.NegativeWordTotal = 0;
        EvaluationCounts.NegativeSentenceTotal = 0;
    }
    if (outcome == SampleOutcome::Report) {
        ScoreSample(kind);
    }
}

SampleOutcome JudgeSample() {
    // The language flag outranks the word count, so even 100 words are refused when it is set.
    // Without it, 99 words are too few and 100 make a report.
    if (EvaluationCounts.NotEnglish) {
        return SampleOutcome::NotEnglish;
    }
    if (EvaluationCounts.WordTotal >= SampleWords) {
        return SampleOutcome::Report;
    }
    return SampleOutcome::TooFewWords;
}

const std::string& OutcomeMessage(SampleOutcome outcome) {
    switch (outcome) {
    case SampleOutcome::NotEnglish:
        return NotEnglishMessage;
    case SampleOutcome::TooFewWords:
        return TooFewWordsMessage;
    default:
        return NoMessage;
    }
}

void ScoreSample(EvaluationKind kind) {
    // The averages and percentages handed to RateSample are read from EvaluationResult, so they
    // must be computed first.
    ComputeMeasures();
    const EvaluationResultRecord& result = EvaluationResult;
    RateSample(EvaluationCounts.SyllableTotal, result.WordsPerSentence, result.PersonalWordPercent,
               result.PersonalSentencePercent, result.NegativeWordPercent,
               result.NegativeSentencePercent);
    ComposeRemarks(kind);
}

const std::string& ScaleTitle(EvaluationKind kind) {
    return lexoma::engine::ScaleTitle(static_cast<lexoma::Scale>(ScaleIndex(kind)));
}

int BarLength(int score) {
    return lexoma::engine::BarLength(score);
}

// Takes score, category and label from the shared results, so call it after ScoreSample has filled
// them.
ScaleFigures FiguresFor(EvaluationKind kind) {
    const EvaluationResultRecord& result = EvaluationResult;
    ScaleFigures figures;
    figures.Title = ScaleTitle(kind);
    switch (ScaleIndex(kind)) {
    case HumanInterestKind:
        figures.Score = result.HumanInterestScore;
        figures.Category = result.HumanInterestCategory;
        figures.Label = result.HumanInterestLevel;
        break;
    case NegativityKind:
        figures.Score = result.PositivityScore;
        figures.Category = result.NegativityCategory;
        figures.Label = result.PositivityLabel;
        break;
    default:
        figures.Score = result.ReadingEaseScore;
        figures.Category = result.ReadingEaseCategory;
        figures.Label = result.ReadingEaseLevel;
        break;
    }
    figures.BarLength = BarLength(figures.Score);
    return figures;
}
