/*
 * Rates files and texts on the chosen scales and turns the ratings into JSON lines with a status
 * for the run. RateFile and RateText give Chosen two ways to rate, one scale or all three at once.
 * The batch functions pass the ratings, or error ratings built by FailedRatings, to Append, which
 * adds the lines, raises the status and notes a failure. No state is kept between calls.
 */
#include "ratings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utility>

#include "lexoma/json.h"

namespace lexoma_python {
namespace {

const char* const NotRegularReason = "Not a regular file";
const char* const DirectoryReason = "Is a directory";
// The interactive program refuses special files as an access denied.
constexpr int NotRegularCode = EACCES;

// One scale costs one rating; more than one share a reading of all three.
template <typename RateOne, typename RateAll>
std::vector<lexoma::Rating> Chosen(const std::vector<lexoma::Scale>& scales, RateOne rateOne,
                                   RateAll rateAll) {
    std::vector<lexoma::Rating> chosen;
    chosen.reserve(scales.size());
    if (scales.size() == 1) {
        chosen.push_back(rateOne(scales.front()));
        return chosen;
    }
    // An empty scales also comes here and gives an empty result. Ratings are moved out by the
    // scale's number, so scales must not repeat one: the second use would find a moved-from
    // rating.
    std::array<lexoma::Rating, 3> all = rateAll();
    for (lexoma::Scale scale : scales) {
        chosen.push_back(std::move(all[static_cast<size_t>(scale)]));
    }
    return chosen;
}

RunStatus StatusOf(lexoma::Outcome outcome) {
    switch (outcome) {
    case lexoma::Outcome::Report:
        return RunStatus::AllRated;
    case lexoma::Outcome::Error:
        return RunStatus::Trouble;
    default:
        return RunStatus::SomeRefused;
    }
}

void Append(JsonBatch& batch, size_t index, const std::string& name,
            const std::vector<lexoma::Rating>& ratings) {
    for (const lexoma::Rating& rating : ratings) {
        lexoma::append_json(batch.lines, rating, name);
        batch.lines += '\n';
        // RunStatus values rise with severity, so max keeps the worst: after 0, 2, 1 the status is
        // 2.
        batch.status = std::max(batch.status, StatusOf(rating.outcome));
    }
    // The first rating stands for the file, so an unreadable file asked for on three scales gives
    // three error lines but one failure.
    if (!ratings.empty() && ratings.front().outcome == lexoma::Outcome::Error) {
        batch.failures.push_back({index, ratings.front().reason});
    }
}

std::vector<lexoma::Rating> FailedRatings(const std::vector<lexoma::Scale>& scales, int error,
                                          const std::string& name, const std::string& reason) {
    std::vector<lexoma::Rating> ratings(scales.size());
    std::string message = lexoma::error_message(error, name);
    for (size_t i = 0; i < scales.size(); ++i) {
        ratings[i].scale = scales[i];
        ratings[i].outcome = lexoma::Outcome::Error;
        ratings[i].message = message;
        ratings[i].error_code = error;
        ratings[i].reason = reason;
    }
    return ratings;
}

} // namespace

std::optional<FileProblem> ProblemBeforeOpening(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        // Saved at once, because later library calls may overwrite errno.
        int error = errno;
        return FileProblem{error, std::strerror(error)};
    }
    // Tested before the check for regular files, which a directory would fail too, with the wrong
    // code and reason.
    if (S_ISDIR(info.st_mode)) {
        return FileProblem{EISDIR, DirectoryReason};
    }
    if (!S_ISREG(info.st_mode)) {
        return FileProblem{NotRegularCode, NotRegularReason};
    }
    return std::nullopt;
}

std::string ReasonOfEngineError(const std::string& path, int error_code) {
    struct stat info;
    // EACCES can be a real denial or a special file, so the type is looked up here; a regular file
    // or a failed stat falls through to the system's text.
    if (error_code == EACCES && stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? DirectoryReason : NotRegularReason;
    }
    // Code 0 would read as success, so it is worded as an I/O error.
    return std::strerror(error_code != 0 ? error_code : EIO);
}

std::vector<lexoma::Rating>
RateFile(const std::string& path, const std::vector<lexoma::Scale>& scales, lexoma::Markup markup) {
    return Chosen(
        scales, [&](lexoma::Scale scale) { return lexoma::rate_file(path, scale, markup); },
        [&] { return lexoma::rate_file_all(path, markup); });
}

std::vector<lexoma::Rating>
RateText(std::string_view text, const std::vector<lexoma::Scale>& scales, lexoma::Markup markup) {
    return Chosen(
        scales, [&](lexoma::Scale scale) { return lexoma::rate(text, scale, markup); },
        [&] { return lexoma::rate_all(text, markup); });
}

JsonBatch RateFilesAsJson(const std::vector<std::string>& paths,
                          const std::vector<std::string>& names,
                          const std::vector<lexoma::Scale>& scales,
                          const std::function<bool()>& stop) {
    JsonBatch batch;
    // About a kilobyte a line.
    batch.lines.reserve(paths.size() * scales.size() * 1024);
    // names must be at least as long as paths. Lines of files rated before the stop stay in the
    // batch.
    for (size_t i = 0; i < paths.size() && !stop(); ++i) {
        Append(batch, i, names[i], RateFile(paths[i], scales));
    }
    return batch;
}

JsonBatch RateTextAsJson(std::string_view text, const std::string& name,
                         const std::vector<lexoma::Scale>& scales) {
    JsonBatch batch;
    Append(batch, 0, name, RateText(text, scales));
    return batch;
}

JsonBatch FailureAsJson(const std::string& file, int error_code, const std::string& reason,
                        const std::string& name, const std::vector<lexoma::Scale>& scales) {
    JsonBatch batch;
    // The failure gets index 0. With no scales there are no ratings, so lines and failures stay
    // empty and the status stays AllRated.
    Append(batch, 0, file, FailedRatings(scales, error_code, name, reason));
    return batch;
}

} // namespace lexoma_python
