// The command line of lexoma-score.
#pragma once

#include <string>
#include <vector>

#include "report/records.h"

struct ScoreOptions {
    std::vector<EvaluationKind> Kinds; // in the order given, each once
    bool Json = false;
    bool Help = false;
    bool Version = false;
    std::vector<std::string> Files; // "-" stands for standard input
    std::string Error;              // a usage error, without the program name
};

// The option name of a scale ("reading-ease", "human-interest", "negativity").
const std::string& ScaleName(EvaluationKind kind);
// False when the name is not one of the three.
bool ScaleFromName(const std::string& name, EvaluationKind& kind);

// GNU-style parsing; argv may be permuted. Without --scale all three scales
// are rated. A usage error leaves its text in Error and stops the parse.
ScoreOptions ParseScoreOptions(int argc, char** argv);

std::string ScoreUsage(const std::string& program);
std::string ScoreVersion(const std::string& program);
