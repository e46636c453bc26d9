#include "score_document.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "score_escape.h"

const char* const StandardInputShown = "(standard input)";

namespace {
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

// The chosen scales out of a reading of all three.
std::vector<lexoma::Rating> Chosen(std::array<lexoma::Rating, 3>&& all,
                                   const std::vector<lexoma::Scale>& scales) {
    std::vector<lexoma::Rating> ratings;
    ratings.reserve(scales.size());
    for (lexoma::Scale scale : scales) {
        ratings.push_back(std::move(all[static_cast<size_t>(scale)]));
    }
    return ratings;
}

// The ratings a document's file stands for: those of the sample where its
// reading failed, if it did, or those of its first sample.
std::vector<lexoma::Rating> RatingsOfDocument(const lexoma::DocumentRating& document,
                                              const std::vector<lexoma::Scale>& scales) {
    const lexoma::Sample* shown = &document.samples.front();
    for (const lexoma::Sample& sample : document.samples) {
        if (sample.ratings[0].outcome == lexoma::Outcome::Error) {
            shown = &sample;
        }
    }
    return Chosen(std::array<lexoma::Rating, 3>(shown->ratings), scales);
}

std::string NameInMessages(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileRatings RateFile(const WorkItem& item, const std::vector<lexoma::Scale>& scales,
                     FileRatings&& file) {
    // The library looks at the type before it opens the file (opening a
    // named pipe releases a writer waiting on it, and opening some devices
    // allocates or changes something) and gives the reason of a failure.
    if (file.asked.Any()) {
        file.document = lexoma::rate_file_samples(item.path, file.asked.Options());
        file.ratings = RatingsOfDocument(*file.document, scales);
    } else if (scales.size() == 1) {
        file.ratings.push_back(lexoma::rate_file(item.path, scales.front()));
    } else {
        file.ratings = Chosen(lexoma::rate_file_all(item.path), scales);
    }
    return std::move(file);
}

FileRatings RateStandardInput(const std::vector<lexoma::Scale>& scales, StandardInput& input,
                              FileRatings&& file) {
    const StandardInput::Contents& contents = input.Get();
    if (contents.error != 0) {
        file.ratings = FailedRatings(scales, contents.error, StandardInputShown,
                                     std::strerror(contents.error));
        return std::move(file);
    }
    if (file.asked.Any()) {
        file.document = lexoma::rate_samples(contents.text, file.asked.Options());
        file.ratings = RatingsOfDocument(*file.document, scales);
    } else if (scales.size() == 1) {
        file.ratings.push_back(lexoma::rate(contents.text, scales.front()));
    } else {
        file.ratings = Chosen(lexoma::rate_all(contents.text), scales);
    }
    return std::move(file);
}
} // namespace

const StandardInput::Contents& StandardInput::Get() {
    std::call_once(once_, [this] {
        // A closed standard input was given /dev/null for writing only at
        // start, so it fails here like the closed descriptor it stands for.
        char chunk[65536];
        while (contents_.text.size() < Limit) {
            size_t wanted = std::min(sizeof chunk, Limit - contents_.text.size());
            ssize_t got = read(STDIN_FILENO, chunk, wanted);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                contents_.error = errno;
                contents_.text.clear();
                return;
            }
            if (got == 0) {
                return;
            }
            contents_.text.append(chunk, static_cast<size_t>(got));
        }
    });
    return contents_;
}

FileRatings RateItem(const WorkItem& item, const std::vector<lexoma::Scale>& scales,
                     const DocumentAsked& asked, StandardInput& input) {
    FileRatings file;
    file.asked = asked;
    file.file = item.path;
    switch (item.kind) {
    case WorkItem::Kind::StandardInput:
        file.shownName = StandardInputShown;
        return RateStandardInput(scales, input, std::move(file));
    case WorkItem::Kind::UnreadableDirectory:
        file.shownName = TerminalSafeText(item.path);
        file.ratings =
            FailedRatings(scales, item.error, NameInMessages(item.path), std::strerror(item.error));
        return file;
    default:
        file.shownName = TerminalSafeText(item.path);
        return RateFile(item, scales, std::move(file));
    }
}
