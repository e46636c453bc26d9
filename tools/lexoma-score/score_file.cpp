#include "score_file.h"

#include <utility>

#include "app/state.h"
#include "screen/file_errors.h"
#include "screen/text_file.h"

namespace {
RatingOutcome FromSample(SampleOutcome outcome) {
    switch (outcome) {
    case SampleOutcome::NotEnglish:
        return RatingOutcome::NotEnglish;
    case SampleOutcome::TooFewWords:
        return RatingOutcome::TooFewWords;
    default:
        return RatingOutcome::Report;
    }
}

// The document as the Evaluate command sees it after the file chooser.
void ChooseDocument(const std::string& path, const std::string& name) {
    ProgramState.FileMask = name;
    ProgramState.FileSpec = path;
    ProgramState.DocumentPath = path;
    SplitPath(path);
    AssignTextFile(ProgramState.SampleFile, path);
}

// Takes the code a file operation left, as CheckIo would, without the box.
int TakeIoCode() {
    int code = PendingIoResult;
    PendingIoResult = 0;
    return code;
}
} // namespace

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {
// The figures of a result without its texts: the rating carries the
// category, label and remarks in Figures and Remarks, and copying every
// piece of the paragraph for each scale of each file cost more than the
// rest of the rating.
EvaluationResultRecord NumbersOf(const EvaluationResultRecord& result) {
    EvaluationResultRecord numbers;
    numbers.WordsPerSentence = result.WordsPerSentence;
    numbers.ReadingEaseScore = result.ReadingEaseScore;
    numbers.HumanInterestScore = result.HumanInterestScore;
    numbers.PositivityScore = result.PositivityScore;
    numbers.RemarkLineCount = result.RemarkLineCount;
    numbers.PersonalWordPercent = result.PersonalWordPercent;
    numbers.PersonalSentencePercent = result.PersonalSentencePercent;
    numbers.NegativeWordPercent = result.NegativeWordPercent;
    numbers.NegativeSentencePercent = result.NegativeSentencePercent;
    return numbers;
}

// Opens the document and reads it once for every scale; the code of a file
// error, or 0.
int ReadDocument(const std::string& path, const std::string& name, SampleOutcome& outcome) {
    PendingIoResult = 0;
    ChooseDocument(path, name);
    ResetTextFile(ProgramState.SampleFile);
    int code = TakeIoCode();
    outcome = SampleOutcome::TooFewWords;
    if (code == 0) {
        // A read that fails while sampling goes through CheckIo, which has no
        // box to show here; the code it read stays in LastIoCode.
        LastIoCode = 0;
        outcome = ReadOpenSampleForEveryScale();
        code = LastIoCode != 0 ? LastIoCode : TakeIoCode();
    }
    CloseTextFile(ProgramState.SampleFile);
    return code;
}

ScaleRating RatingOfScale(const std::string& path, const std::string& shownName,
                          EvaluationKind kind, int code, SampleOutcome outcome,
                          const EvaluationCountsRecord& reading) {
    ScaleRating rating;
    rating.File = path;
    rating.ShownName = shownName;
    rating.Kind = kind;
    rating.Figures.Title = ScaleTitle(kind);
    if (code != 0) {
        rating.Outcome = RatingOutcome::Error;
        rating.Message = IoMessage(code);
        return rating;
    }
    ScoreScaleOfReading(reading, outcome, kind);
    rating.Outcome = FromSample(outcome);
    rating.Counts = EvaluationCounts;
    rating.Result = NumbersOf(EvaluationResult);
    if (rating.Outcome != RatingOutcome::Report) {
        rating.Message = OutcomeMessage(outcome);
        return rating;
    }
    rating.Figures = FiguresFor(kind);
    // The next scale composes its own lines, so these can be moved out.
    for (int i = 1; i <= EvaluationResult.RemarkLineCount && i <= 7; ++i) {
        rating.Remarks.push_back(std::move(EvaluationResult.RemarkLines[i]));
    }
    return rating;
}
} // namespace

std::vector<ScaleRating> RateFileOnScales(const std::string& path, const std::string& name,
                                          const std::string& shownName,
                                          const std::vector<EvaluationKind>& kinds) {
    SampleOutcome outcome = SampleOutcome::TooFewWords;
    int code = ReadDocument(path, name, outcome);
    const EvaluationCountsRecord reading = EvaluationCounts;
    std::vector<ScaleRating> ratings;
    ratings.reserve(kinds.size());
    for (EvaluationKind kind : kinds) {
        ratings.push_back(RatingOfScale(path, shownName, kind, code, outcome, reading));
    }
    return ratings;
}

ScaleRating RateFileOnScale(const std::string& path, const std::string& name,
                            const std::string& shownName, EvaluationKind kind) {
    return RateFileOnScales(path, name, shownName, {kind}).front();
}
