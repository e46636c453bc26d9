#include "score_run.h"

#include <algorithm>
#include <cerrno>

#include "app/state.h"
#include "score_file.h"
#include "score_output.h"
#include "screen/file_errors.h"
#include "screen/text_screen.h"
#include "stdin_copy.h"

const char* const ScoreProgramName = "lexoma-score";

namespace {
const std::string StandardInputName = "-";
const std::string StandardInputShown = "(standard input)";

struct StandardInput {
    bool copied = false;
    std::string path;
    int code = 0;
};

StandardInput StdinCopy;

// Standard input is read once; every "-" then rates the same copy.
const StandardInput& CopiedStandardInput() {
    if (!StdinCopy.copied) {
        StdinCopy.copied = true;
        StdinCopy.path = CopyStandardInput();
        StdinCopy.code = StdinCopy.path.empty() ? IoCodeFromErrno(errno == 0 ? EIO : errno) : 0;
    }
    return StdinCopy;
}

ScaleRating FailedRating(const std::string& file, const std::string& shown, EvaluationKind kind,
                         const std::string& message) {
    ScaleRating rating;
    rating.File = file;
    rating.ShownName = shown;
    rating.Kind = kind;
    rating.Outcome = RatingOutcome::Error;
    rating.Message = message;
    rating.Figures.Title = ScaleTitle(kind);
    return rating;
}

int StatusOf(RatingOutcome outcome) {
    switch (outcome) {
    case RatingOutcome::Report:
        return ScoreAllRated;
    case RatingOutcome::Error:
        return ScoreTrouble;
    default:
        return ScoreSomeRefused;
    }
}

void Print(const ScaleRating& rating, bool json, FILE* out) {
    if (json) {
        std::fputs(FormatRatingJson(rating).c_str(), out);
    } else if (rating.Outcome != RatingOutcome::Error) {
        std::fputs(FormatRatingText(rating).c_str(), out);
    }
}

// Rates one file of the command line on every chosen scale, from one
// reading. A file that cannot be read is reported once.
int ScoreOneFile(const ScoreOptions& options, const std::string& file, FILE* out, FILE* err) {
    bool fromStdin = file == StandardInputName;
    std::string shown = fromStdin ? StandardInputShown : TerminalSafeText(file);
    std::string name = fromStdin ? StandardInputName : FileNameOf(file);
    std::string path = file;
    std::string failure;
    if (fromStdin) {
        const StandardInput& copy = CopiedStandardInput();
        path = copy.path;
        if (copy.code != 0) {
            ProgramState.FileMask = name;
            failure = IoMessage(copy.code);
        }
    }
    std::vector<ScaleRating> ratings;
    if (failure.empty()) {
        ratings = RateFileOnScales(path, name, shown, options.Kinds);
    } else {
        for (EvaluationKind kind : options.Kinds) {
            ratings.push_back(FailedRating(file, shown, kind, failure));
        }
    }
    int status = ScoreAllRated;
    for (ScaleRating& rating : ratings) {
        rating.File = file;
        if (rating.Outcome == RatingOutcome::Error && failure.empty()) {
            failure = rating.Message;
            std::fprintf(err, "%s: %s: %s\n", ScoreProgramName, shown.c_str(),
                         ScreenTextToUtf8(failure).c_str());
        }
        Print(rating, options.Json, out);
        status = std::max(status, StatusOf(rating.Outcome));
    }
    return status;
}
} // namespace

void StartHeadless() {
    ResetProgramState();
    InitScreen();
    SelectMonoDisplay(TextScreen.DisplayType);
    ChooseColorScheme();
}

int ScoreFiles(const ScoreOptions& options, FILE* out, FILE* err) {
    int status = ScoreAllRated;
    for (const std::string& file : options.Files) {
        status = std::max(status, ScoreOneFile(options, file, out, err));
    }
    return status;
}
