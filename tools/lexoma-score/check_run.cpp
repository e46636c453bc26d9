/*
 * Runs the check over the files, directories or standard input asked for and returns the exit
 * status. ArgumentWalk supplies the work items, and CheckItem reads, checks and formats one of
 * them into strings without writing anything. A further callback in CheckFiles writes those
 * strings and merges the statuses. The options, the formatter and the standard input object are
 * shared between items; the write error, the status and the separator's flag are touched only on
 * the writing side.
 */
#include "check_run.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "check_output.h"
#include "ordered_pipeline.h"
#include "progress.h"
#include "score_document.h"
#include "score_escape.h"
#include "score_run.h"
#include "score_walk.h"

namespace {
constexpr size_t WindowPerJob = 16;

struct CheckedItem {
    std::string out;
    std::string err;
    int status = CheckClean;
};

// A whole file, or why it cannot be read. Its type is looked at before it is
// opened, as the ratings do: opening a named pipe would release its writer.
struct Source {
    // The reason outranks the text: a read that fails half way leaves both set, and CheckItem then
    // drops the text.
    std::string text;
    std::string reason; // empty when read
};

Source ReadSource(const WorkItem& item, StandardInput& input) {
    Source source;
    if (item.kind == WorkItem::Kind::StandardInput) {
        const StandardInput::Contents& contents = input.Get();
        if (contents.error != 0) {
            source.reason = std::strerror(contents.error);
        }
        source.text = contents.text;
        return source;
    }
    if (item.kind == WorkItem::Kind::UnreadableDirectory) {
        source.reason = std::strerror(item.error);
        return source;
    }
    struct stat info;
    if (stat(item.path.c_str(), &info) != 0) {
        source.reason = std::strerror(errno);
        return source;
    }
    if (!S_ISREG(info.st_mode)) {
        source.reason = S_ISDIR(info.st_mode) ? "Is a directory" : "Not a regular file";
        return source;
    }
    // O_NONBLOCK keeps the open from hanging should the path have become a named pipe since the
    // stat. The fstat below then tests the file in hand, not the name.
    int fd = open(item.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        source.reason = std::strerror(errno);
        return source;
    }
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        source.reason = "Not a regular file";
        close(fd);
        return source;
    }
    // The size only guides the allocation: the loop goes on until read returns 0, so a file that
    // grows meanwhile is not cut at the old size.
    source.text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            source.reason = std::strerror(errno);
            break;
        }
        if (got == 0) {
            break;
        }
        source.text.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return source;
}

// Relies on the severities rising from note to error: with Warning as the level, a warning or an
// error fails and a note does not. Without a level nothing fails.
bool Fails(const std::vector<lexoma::Finding>& findings,
           const std::optional<lexoma::Severity>& failLevel) {
    return failLevel && std::any_of(findings.begin(), findings.end(), [&](const auto& finding) {
               return finding.severity >= *failLevel;
           });
}

CheckedItem CheckItem(const WorkItem& item, const ScoreOptions& options,
                      const FindingsFormat& format, StandardInput& input) {
    CheckedItem checked;
    bool standardInput = item.kind == WorkItem::Kind::StandardInput;
    std::string shown = standardInput ? StandardInputShown : TerminalSafeText(item.path);
    Source source = ReadSource(item, input);
    if (!source.reason.empty()) {
        checked.err = std::string(ScoreProgramName) + ": " + shown + ": " + source.reason + "\n";
        checked.status = CheckTrouble;
        return checked;
    }
    CheckedFile file;
    file.file = standardInput ? "-" : item.path;
    file.shownName = shown;
    file.findings =
        FindingsOfSource(source.text, options.Document.MarkupOf(standardInput ? "" : item.path),
                         options.Check.rules);
    // A view into source, which therefore has to stay alive until File has returned.
    file.text = source.text;
    format.File(file, checked.out);
    checked.status = Fails(file.findings, options.Check.failLevel) ? CheckFound : CheckClean;
    return checked;
}

// write may take less than it was given: when 4 of 10 bytes are taken, the loop goes on with the
// other 6. On false, part of the text may be out already.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t wrote = write(fd, text.data(), text.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
}
} // namespace

std::vector<lexoma::Finding> FindingsOfSource(std::string_view source, lexoma::Markup markup,
                                              const lexoma::CheckOptions& options) {
    return lexoma::check(source, markup, options);
}

int CheckFiles(const ScoreOptions& options, int outFd, int errFd) {
    std::unique_ptr<FindingsFormat> format = MakeFindingsFormat(options.Format);
    ArgumentWalk walk(options.Files, options.Recursive);
    StandardInput input;
    Progress progress(options.Progress, errFd, outFd, options.Recursive ? 0 : options.Files.size());
    int status = CheckClean;
    int writeError = 0;
    bool printedAny = false;
    auto out = [&](const std::string& text) {
        // After the first failure nothing more is written here, and that error is the one
        // reported. A write that returns 0 need not set errno, hence EIO.
        if (writeError == 0 && !text.empty() && !WriteAll(outFd, text)) {
            writeError = errno != 0 ? errno : EIO;
        }
    };

    std::string begin;
    // Written even if no file has findings, so that a SARIF log is complete with an empty results
    // array.
    format->Begin(begin);
    out(begin);
    int jobs = options.Recursive || options.Files.size() > 1 ? options.Jobs : 1;
    RunOrdered<WorkItem, CheckedItem>(
        jobs, WindowPerJob * static_cast<size_t>(jobs),
        [&](WorkItem& item) { return walk.Next(item); },
        [&](const WorkItem& item) { return CheckItem(item, options, *format, input); },
        [&](CheckedItem&& checked) {
            // printedAny, status and writeError are changed without a lock, so this callback must
            // run for one item at a time.
            progress.BeforeOutput();
            if (!checked.out.empty()) {
                // An item without output gets no separator, or a SARIF log would hold a stray
                // comma.
                if (printedAny) {
                    out(std::string(format->Separator()));
                }
                out(checked.out);
                printedAny = true;
            }
            if (!checked.err.empty()) {
                WriteAll(errFd, checked.err);
            }
            // Keeps the worst outcome, which needs the codes to rise from clean to found to
            // trouble.
            status = std::max(status, checked.status);
            progress.FileDone();
            return writeError == 0;
        },
        [] {});
    progress.Finish();
    std::string end;
    format->End(end);
    out(end);
    // Output that is cut short outweighs whatever the findings would have returned.
    if (writeError != 0) {
        WriteAll(errFd, std::string(ScoreProgramName) +
                            ": write error: " + std::strerror(writeError) + "\n");
        return CheckTrouble;
    }
    return status;
}
