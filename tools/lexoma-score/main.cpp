// lexoma-score: Lexoma's ratings without the screen, for scripts and for
// many files at once.
#include <cstdio>

#include "score_options.h"
#include "score_run.h"

int main(int argc, char** argv) {
    ScoreOptions options = ParseScoreOptions(argc, argv);
    if (!options.Error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", ScoreProgramName,
                     options.Error.c_str(), ScoreProgramName);
        return ScoreTrouble;
    }
    if (options.Help) {
        std::fputs(ScoreUsage(ScoreProgramName).c_str(), stdout);
        return ScoreAllRated;
    }
    if (options.Version) {
        std::fputs(ScoreVersion(ScoreProgramName).c_str(), stdout);
        return ScoreAllRated;
    }
    StartHeadless();
    int status = ScoreFiles(options, stdout, stderr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror(ScoreProgramName);
        return ScoreTrouble;
    }
    return status;
}
