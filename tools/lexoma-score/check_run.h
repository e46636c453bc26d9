// lexoma-score --check: every file of the command line read whole, its
// findings printed in the chosen form, the exit status from the worst one.
#pragma once

#include <lexoma/check.h>
#include <string>
#include <string_view>
#include <vector>

#include "score_options.h"

enum CheckStatus { CheckClean = 0, CheckFound = 1, CheckTrouble = 2 };

// The findings of a document's source, read in its markup (--markup): the
// prose is checked, positions are the source's lines and columns.
std::vector<lexoma::Finding> FindingsOfSource(std::string_view source, lexoma::Markup markup,
                                              const lexoma::CheckOptions& options);

// Checks the files of options on options.Jobs threads; prints the findings
// on outFd and file errors on errFd, in the order of the command line.
int CheckFiles(const ScoreOptions& options, int outFd, int errFd);
