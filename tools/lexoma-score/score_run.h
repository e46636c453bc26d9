// Rating every file of the command line and printing the results.
#pragma once

#include <cstdio>
#include <string>

#include "score_options.h"

constexpr int ScoreAllRated = 0;
constexpr int ScoreSomeRefused = 1;
constexpr int ScoreTrouble = 2;

extern const char* const ScoreProgramName;

// Sets up the program-wide state the engine reads, with nothing on screen.
void StartHeadless();

// Rates the files of options on their scales, prints to out and reports
// file errors on err; returns the exit status.
int ScoreFiles(const ScoreOptions& options, FILE* out, FILE* err);
