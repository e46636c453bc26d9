// The engine's ratings of one file on chosen scales, from one reading, and
// many files at once as the JSON Lines lexoma-score prints. Plain C++ that
// runs without the interpreter's lock.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lexoma/lexoma.h"
#include "lexoma/markup.h"

namespace lexoma_python {

// Why a file cannot be rated, found before it is opened: opening a named
// pipe would release a writer waiting on it, and opening some devices
// changes something.
struct FileProblem {
    int error_code = 0;
    std::string reason; // as command line tools say it
};
// Nothing when path names a regular file (or a link to one).
std::optional<FileProblem> ProblemBeforeOpening(const std::string& path);
// The reason for an error the engine met, which refuses a file that is not
// a regular file as an access denied.
std::string ReasonOfEngineError(const std::string& path, int error_code);

// One rating per scale, in the order given; a file's Auto is chosen by its
// name, a text's is Text. The library looks at a file's type before it opens
// it, so that a special file is refused untouched, and gives the reason of a
// failure as command line tools give it.
std::vector<lexoma::Rating> RateFile(const std::string& path,
                                     const std::vector<lexoma::Scale>& scales,
                                     lexoma::Markup markup = lexoma::Markup::Text);
std::vector<lexoma::Rating> RateText(std::string_view text,
                                     const std::vector<lexoma::Scale>& scales,
                                     lexoma::Markup markup = lexoma::Markup::Text);

// How lexoma-score's exit status sums up a run.
enum class RunStatus { AllRated = 0, SomeRefused = 1, Trouble = 2 };

// A file of a batch that could not be read.
struct FileFailure {
    size_t index = 0;   // in the batch
    std::string reason; // for the message on standard error
};

// What lexoma-score --json prints for the files, and which of them failed.
struct JsonBatch {
    std::string lines;
    std::vector<FileFailure> failures;
    RunStatus status = RunStatus::AllRated;
};

// names[i] is what the lines call paths[i]. stop is asked before each file;
// when it answers true the batch ends there.
JsonBatch RateFilesAsJson(const std::vector<std::string>& paths,
                          const std::vector<std::string>& names,
                          const std::vector<lexoma::Scale>& scales,
                          const std::function<bool()>& stop);
// The lines of one text rated from memory, under the given file name.
JsonBatch RateTextAsJson(std::string_view text, const std::string& name,
                         const std::vector<lexoma::Scale>& scales);
// The error lines of something that failed before any rating (a directory
// that could not be listed, standard input that could not be read): file is
// what the lines call it, name what the message calls it.
JsonBatch FailureAsJson(const std::string& file, int error_code, const std::string& reason,
                        const std::string& name, const std::vector<lexoma::Scale>& scales);

} // namespace lexoma_python
