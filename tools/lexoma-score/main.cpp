// lexoma-score: Lexoma's ratings without the screen, for scripts and for
// whole folders.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "check_run.h"
#include "score_options.h"
#include "score_run.h"

namespace {
// A closed standard descriptor would be taken by the first file opened, and
// the output written into it. Each closed one gets /dev/null opened the
// other way round, so that it keeps its number and still fails as a closed
// one does: reading standard input or writing the output gives EBADF.
void HoldClosedStandardDescriptors() {
    const int modes[] = {O_WRONLY, O_RDONLY, O_RDONLY};
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1) {
            int opened = open("/dev/null", modes[fd]);
            if (opened >= 0 && opened != fd) {
                dup2(opened, fd);
                close(opened);
            }
        }
    }
}
} // namespace

int main(int argc, char** argv) {
    HoldClosedStandardDescriptors();
    ScoreOptions options = ParseScoreOptions(argc, argv);
    if (!options.Error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", ScoreProgramName,
                     options.Error.c_str(), ScoreProgramName);
        return ScoreTrouble;
    }
    if (options.Help || options.Version) {
        std::string text =
            options.Help ? ScoreUsage(ScoreProgramName) : ScoreVersion(ScoreProgramName);
        errno = 0;
        if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            // Said as a failed write of the ratings is said.
            std::fprintf(stderr, "%s: write error: %s\n", ScoreProgramName,
                         std::strerror(errno != 0 ? errno : EIO));
            return ScoreTrouble;
        }
        return ScoreAllRated;
    }
    if (options.Check.active) {
        return CheckFiles(options, STDOUT_FILENO, STDERR_FILENO);
    }
    return ScoreFiles(options, STDOUT_FILENO, STDERR_FILENO);
}
