// The options of lexoma-score --check: the rules' thresholds, rules turned on
// and off, and the severity that fails the run.
#pragma once

#include <getopt.h>
#include <lexoma/check.h>
#include <optional>
#include <string>
#include <vector>

// Codes of the long options below, above those of score_options.cpp.
enum CheckOptionCode {
    CheckOption = 512,
    FailLevelOption,
    MaxSentenceWordsOption,
    MaxSentenceGradeOption,
    MaxGradeOption,
    MinEaseOption,
    EnableOption,
    DisableOption,
    ProgressOption,
    NoProgressOption,
};

// The options' entries for getopt_long, in the order of --help.
extern const option CheckLongOptions[10];

enum class ProgressMode { Auto, Always, Never };

struct CheckAsked {
    bool active = false; // --check
    lexoma::CheckOptions rules;
    // The lowest severity that makes the exit status 1; none: findings never do.
    std::optional<lexoma::Severity> failLevel = lexoma::Severity::Warning;
};

// Takes one of the codes above; a bad value leaves its text in error.
void TakeCheckOption(CheckAsked& check, ProgressMode& progress, int code, const char* value,
                     std::string& error);

// The lines of --help for these options.
std::string CheckUsage();
