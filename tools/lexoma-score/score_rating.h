// What lexoma-score learns about one file on one scale.
#pragma once

#include <string>
#include <vector>

#include "report/records.h"
#include "report/score_engine.h"

enum class RatingOutcome { Report, TooFewWords, NotEnglish, Error };

struct ScaleRating {
    std::string File;      // the path as given on the command line
    std::string ShownName; // how the text output names it
    EvaluationKind Kind = ReadingEaseKind;
    RatingOutcome Outcome = RatingOutcome::Report;
    std::string Message; // refusal or file error, screen characters
    ScaleFigures Figures;
    std::vector<std::string> Remarks;
    EvaluationCountsRecord Counts;
    EvaluationResultRecord Result;
};

// The outcome's name in the JSON output.
const char* OutcomeName(RatingOutcome outcome);
