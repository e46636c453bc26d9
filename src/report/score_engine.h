// The scoring engine without the screen: what one evaluation concludes from
// a sample that has been read, and what the report shows for each scale. The
// report screen and the non-interactive scorer both take their figures from
// here.
#pragma once

#include <string>

#include "report/records.h"

enum class SampleOutcome { Report, NotEnglish, TooFewWords };

extern const std::string NotSelectedMessage;
extern const std::string NotEnglishMessage;
extern const std::string TooFewWordsMessage;

// What the report shows for one scale.
struct ScaleFigures {
    std::string Title; // begins with a space, drawn right after the file name
    int Score = 0;
    std::string Category;
    std::string Label;
    int BarLength = 1; // cells of the bar, 1 to 51
};

// Zeroes the records and the flags the reader leaves behind, before reading.
void BeginSample();

// Reads ProgramState.SampleFile, which must be open at its start, on a fresh
// set of records, and scores it when it can be evaluated.
SampleOutcome RateOpenSample(EvaluationKind kind);

// Reads ProgramState.SampleFile, open at its start, once for all three
// scales on a fresh set of records; a rater of every scale scores each from
// it with ScoreScaleOfReading.
SampleOutcome ReadOpenSampleForEveryScale();
// Leaves in the records what RateOpenSample(kind) would have: the reading's
// counts without the word lists of the other scales, and, when the outcome
// is a report, the scores, labels and remarks of kind.
void ScoreScaleOfReading(const EvaluationCountsRecord& reading, SampleOutcome outcome,
                         EvaluationKind kind);

// What the counts of a finished reading allow.
SampleOutcome JudgeSample();
// The refusal text of an outcome; empty for a report.
const std::string& OutcomeMessage(SampleOutcome outcome);

// Measures, scores, labels and remarks from the counts of a sample of at
// least 100 words.
void ScoreSample(EvaluationKind kind);

const std::string& ScaleTitle(EvaluationKind kind);
int BarLength(int score);
ScaleFigures FiguresFor(EvaluationKind kind);
