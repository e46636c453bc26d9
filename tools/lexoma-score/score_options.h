// The command line of lexoma-score.
#pragma once

#include <lexoma/lexoma.h>
#include <string>
#include <vector>

#include "check_options.h"
#include "document_output.h"

enum class OutputFormat { Text, Json, Tsv, Sarif, Github };

// The most threads -P takes: far beyond any machine's cores, low enough that
// a typing slip cannot ask for a million threads.
constexpr int MaxJobs = 1024;

struct ScoreOptions {
    std::vector<lexoma::Scale> Scales; // in the order given, each once
    OutputFormat Format = OutputFormat::Text;
    bool Recursive = false;
    int Jobs = 0; // 0: one thread per core the process may use
    bool Summary = false;
    DocumentAsked Document; // --samples, --explain, --formulas, --markup
    CheckAsked Check;       // --check and its rules
    ProgressMode Progress = ProgressMode::Auto;
    bool Help = false;
    bool Version = false;
    std::vector<std::string> Files; // "-" stands for standard input
    std::string Error;              // a usage error, without the program name
};

// GNU-style parsing; argv may be permuted. Without --scale all three scales
// are rated; without a file, standard input is. A usage error leaves its
// text in Error and stops the parse.
ScoreOptions ParseScoreOptions(int argc, char** argv);

// The cores this process may run on (its CPU affinity), at least 1.
int UsableCores();

std::string ScoreUsage(const std::string& program);
std::string ScoreVersion(const std::string& program);
