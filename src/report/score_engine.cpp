#include "report/score_engine.h"

#include "analysis/sample.h"
#include "report/measures.h"
#include "report/rating.h"
#include "report/remarks.h"

const std::string NotSelectedMessage = "File not selected!";
const std::string NotEnglishMessage =
    "Not an English Text File or no Punctuation!   Cannot Evaluate.";
const std::string TooFewWordsMessage = "File sampleless than 100 words!  Cannot Evaluate.";

namespace {
constexpr int SampleWords = 100;

const std::string ScaleTitles[3] = {" Rudolf Flesh Reading Ease", " Rudolf Flesh Human Interest",
                                    " Approximate Negativity"};
const std::string NoMessage;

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
    ComputeMeasures();
    const EvaluationResultRecord& result = EvaluationResult;
    RateSample(EvaluationCounts.SyllableTotal, result.WordsPerSentence, result.PersonalWordPercent,
               result.PersonalSentencePercent, result.NegativeWordPercent,
               result.NegativeSentencePercent);
    ComposeRemarks(kind);
}

const std::string& ScaleTitle(EvaluationKind kind) {
    return ScaleTitles[ScaleIndex(kind)];
}

int BarLength(int score) {
    // Scores come from the charts (0 to 100); the bar never leaves the panel.
    if (score < 0) {
        score = 0;
    }
    if (score > 100) {
        score = 100;
    }
    return score / 2 + 1;
}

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
