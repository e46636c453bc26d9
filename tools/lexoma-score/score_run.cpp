#include "score_run.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "ordered_pipeline.h"
#include "score_document.h"
#include "score_format.h"
#include "score_summary.h"
#include "score_walk.h"

const char* const ScoreProgramName = "lexoma-score";

namespace {
// Results that may wait for the one before them, per thread: enough that a
// slow file does not idle the others, few enough that memory stays small.
constexpr size_t WindowPerJob = 16;
constexpr size_t OutputFlushSize = 64 * 1024;

// What a worker hands back for one item, ready to print.
struct ScoredItem {
    std::string out;
    std::string err;
    std::vector<ScaleOutcome> outcomes;
    int status = ScoreAllRated;
};

int StatusOf(lexoma::Outcome outcome) {
    switch (outcome) {
    case lexoma::Outcome::Report:
        return ScoreAllRated;
    case lexoma::Outcome::Error:
        return ScoreTrouble;
    default:
        return ScoreSomeRefused;
    }
}

ScoredItem Score(const FileRatings& file, const ScoreFormat& format) {
    ScoredItem scored;
    // Room for a report's JSON line on every scale, so that the line is not
    // copied as it grows.
    scored.out.reserve(1536 * file.ratings.size());
    format.File(file, scored.out);
    for (const lexoma::Rating& rating : file.ratings) {
        scored.outcomes.push_back({rating.outcome, rating.score});
        scored.status = std::max(scored.status, StatusOf(rating.outcome));
    }
    if (file.Failed()) {
        scored.err =
            std::string(ScoreProgramName) + ": " + file.shownName + ": " + file.Reason() + "\n";
    }
    return scored;
}

// Standard output, buffered; standard error, written at once. Output waiting
// in the buffer goes out before an error message, so that both keep the
// order of the files where they meet (on a terminal).
class Printer {
  public:
    Printer(int outFd, int errFd) : outFd_(outFd), errFd_(errFd), toTerminal_(isatty(outFd)) {}

    void Out(const std::string& text) {
        buffer_ += text;
        // Someone watching a terminal sees each file as soon as it is rated.
        if (toTerminal_ || buffer_.size() >= OutputFlushSize) {
            Flush();
        }
    }
    void Err(const std::string& text) {
        Flush();
        // A failing standard error has nowhere to be reported.
        WriteAll(errFd_, text);
    }
    bool Flush() {
        if (!buffer_.empty() && error_ == 0 && !WriteAll(outFd_, buffer_)) {
            error_ = errno != 0 ? errno : EIO;
        }
        buffer_.clear();
        return error_ == 0;
    }
    int Error() const { return error_; }

  private:
    static bool WriteAll(int fd, const std::string& text) {
        size_t done = 0;
        while (done < text.size()) {
            ssize_t wrote = write(fd, text.data() + done, text.size() - done);
            if (wrote < 0 && errno == EINTR) {
                continue;
            }
            if (wrote <= 0) {
                return false;
            }
            done += static_cast<size_t>(wrote);
        }
        return true;
    }

    int outFd_;
    int errFd_;
    bool toTerminal_;
    std::string buffer_;
    int error_ = 0;
};
} // namespace

int ScoreFiles(const ScoreOptions& options, int outFd, int errFd) {
    std::unique_ptr<ScoreFormat> format = MakeScoreFormat(options.Format);
    ArgumentWalk walk(options.Files, options.Recursive);
    StandardInput input;
    ScoreSummary summary(options.Scales);
    Printer printer(outFd, errFd);
    int status = ScoreAllRated;

    std::string begin;
    format->Begin(begin);
    printer.Out(begin);
    // One file alone gains nothing from threads.
    int jobs = options.Recursive || options.Files.size() > 1 ? options.Jobs : 1;
    RunOrdered<WorkItem, ScoredItem>(
        jobs, WindowPerJob * static_cast<size_t>(jobs),
        [&](WorkItem& item) { return walk.Next(item); },
        [&](const WorkItem& item) {
            return Score(RateItem(item, options.Scales, options.Document, input), *format);
        },
        [&](ScoredItem&& scored) {
            printer.Out(scored.out);
            if (!scored.err.empty()) {
                printer.Err(scored.err);
            }
            summary.Add(scored.outcomes);
            status = std::max(status, scored.status);
            return printer.Error() == 0;
        },
        [&] { printer.Flush(); });
    if (options.Summary && printer.Error() == 0) {
        std::string closing;
        format->Summary(summary, closing);
        printer.Out(closing);
    }
    if (!printer.Flush()) {
        printer.Err(std::string(ScoreProgramName) +
                    ": write error: " + std::strerror(printer.Error()) + "\n");
        return ScoreTrouble;
    }
    return status;
}
