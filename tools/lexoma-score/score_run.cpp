#include "score_run.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

#include "ordered_pipeline.h"
#include "progress.h"
#include "score_document.h"
#include "score_format.h"
#include "score_stream.h"
#include "score_summary.h"
#include "score_walk.h"

const char* const ScoreProgramName = "lexoma-score";

namespace {
// Results that may wait for the one before them, per thread: enough that a
// slow file does not idle the others, few enough that memory stays small.
constexpr size_t WindowPerJob = 64;
constexpr size_t OutputFlushSize = 64 * 1024;
// With several jobs, a document this large is read as a stream on the
// writing thread: its output goes out as it comes instead of waiting whole
// in memory, while the workers go on with the files after it. A smaller one
// is rated whole on a worker, as fast as the others.
constexpr unsigned long long StreamFromSize = 1u << 20;

// What a worker hands back for one item, ready to print.
struct ScoredItem {
    std::string out;
    std::string err;
    std::vector<ScaleOutcome> outcomes;
    int status = ScoreAllRated;
    // Left for the writing thread to read as a stream; out is then empty.
    std::optional<WorkItem> streamed;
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

// The outcomes and the error message of a file already printed.
ScoredItem Printed(const FileRatings& file) {
    ScoredItem scored;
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

ScoredItem Score(const FileRatings& file, const ScoreFormat& format) {
    std::string out;
    // Room for a report's JSON line on every scale, so that the line is not
    // copied as it grows.
    out.reserve(1536 * file.ratings.size());
    format.File(file, out);
    ScoredItem scored = Printed(file);
    scored.out = std::move(out);
    return scored;
}

// Standard output, buffered; standard error, written at once. Output waiting
// in the buffer goes out before an error message, so that both keep the
// order of the files where they meet (on a terminal).
class Printer {
  public:
    Printer(int outFd, int errFd) : outFd_(outFd), errFd_(errFd), toTerminal_(isatty(outFd)) {}

    // The text is kept as it is and written with the others waiting, without
    // being copied into a buffer: the copy was the largest part of the
    // printing thread's work.
    void Out(std::string&& text) {
        if (text.empty()) {
            return;
        }
        waiting_ += text.size();
        pending_.push_back(std::move(text));
        // Someone watching a terminal sees each file as soon as it is rated.
        if (toTerminal_ || waiting_ >= OutputFlushSize) {
            Flush();
        }
    }
    void Err(const std::string& text) {
        Flush();
        // A failing standard error has nowhere to be reported.
        std::vector<std::string> one{text};
        WriteAll(errFd_, one);
    }
    bool Flush() {
        if (!pending_.empty() && error_ == 0 && !WriteAll(outFd_, pending_)) {
            error_ = errno != 0 ? errno : EIO;
        }
        pending_.clear();
        waiting_ = 0;
        return error_ == 0;
    }
    int Error() const { return error_; }

  private:
    static bool WriteAll(int fd, const std::vector<std::string>& texts) {
        std::vector<iovec> pieces;
        pieces.reserve(texts.size());
        for (const std::string& text : texts) {
            pieces.push_back({const_cast<char*>(text.data()), text.size()});
        }
        size_t first = 0;
        while (first < pieces.size()) {
            int count = static_cast<int>(std::min<size_t>(pieces.size() - first, IOV_MAX));
            ssize_t wrote = writev(fd, &pieces[first], count);
            if (wrote < 0 && errno == EINTR) {
                continue;
            }
            if (wrote <= 0) {
                return false;
            }
            // Past the pieces written whole, into the one written in part.
            size_t left = static_cast<size_t>(wrote);
            while (first < pieces.size() && left >= pieces[first].iov_len) {
                left -= pieces[first++].iov_len;
            }
            if (left > 0) {
                pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + left;
                pieces[first].iov_len -= left;
            }
        }
        return true;
    }

    int outFd_;
    int errFd_;
    bool toTerminal_;
    std::vector<std::string> pending_;
    size_t waiting_ = 0;
    int error_ = 0;
};
} // namespace

int ScoreFiles(const ScoreOptions& options, int outFd, int errFd) {
    std::unique_ptr<ScoreFormat> format = MakeScoreFormat(options.Format);
    ArgumentWalk walk(options.Files, options.Recursive);
    StandardInput input;
    ScoreSummary summary(options.Scales);
    Printer printer(outFd, errFd);
    Progress progress(options.Progress, errFd, outFd, options.Recursive ? 0 : options.Files.size());
    int status = ScoreAllRated;
    DocumentAsked asked = options.Document;
    asked.remarks = format->RemarkLinesNeeded();

    std::string begin;
    format->Begin(begin);
    printer.Out(std::move(begin));
    // One file alone gains nothing from threads.
    int jobs = options.Recursive || options.Files.size() > 1 ? options.Jobs : 1;
    // On one thread, streaming costs nothing, and every document streams.
    unsigned long long streamFrom = jobs <= 1 ? 0 : StreamFromSize;
    std::function<void(std::string &&)> emit = [&](std::string&& text) {
        printer.Out(std::move(text));
    };
    RunOrdered<WorkItem, ScoredItem>(
        jobs, WindowPerJob * static_cast<size_t>(jobs),
        [&](WorkItem& item) { return walk.Next(item); },
        [&](const WorkItem& item) {
            if (StreamsItem(item, asked, streamFrom)) {
                ScoredItem later;
                later.streamed = item;
                return later;
            }
            return Score(RateItem(item, options.Scales, asked, input), *format);
        },
        [&](ScoredItem&& scored) {
            progress.BeforeOutput();
            if (scored.streamed) {
                scored = Printed(
                    StreamItem(*scored.streamed, options.Scales, asked, input, *format, emit));
            }
            printer.Out(std::move(scored.out));
            if (!scored.err.empty()) {
                printer.Err(scored.err);
            }
            summary.Add(scored.outcomes);
            status = std::max(status, scored.status);
            progress.FileDone();
            return printer.Error() == 0;
        },
        [&] { printer.Flush(); });
    progress.Finish();
    if (options.Summary && printer.Error() == 0) {
        std::string closing;
        format->Summary(summary, closing);
        printer.Out(std::move(closing));
    }
    if (!printer.Flush()) {
        printer.Err(std::string(ScoreProgramName) +
                    ": write error: " + std::strerror(printer.Error()) + "\n");
        return ScoreTrouble;
    }
    return status;
}
