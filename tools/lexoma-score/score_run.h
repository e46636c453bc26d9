// Rating every file of the command line and printing the results.
#pragma once

#include "score_options.h"

enum ScoreStatus { ScoreAllRated = 0, ScoreSomeRefused = 1, ScoreTrouble = 2 };

extern const char* const ScoreProgramName;

// Rates the files of options on their scales, on options.Jobs threads;
// prints the results on outFd and file errors on errFd, in the order of the
// command line. Returns the exit status.
int ScoreFiles(const ScoreOptions& options, int outFd, int errFd);
