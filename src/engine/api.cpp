// The public interface over the program's own reader and records. Those
// keep their state in the program's globals, so one rating at a time runs
// under a lock.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unistd.h>
#include <utility>

#include "app/state.h"
#include "lexoma/lexoma.h"
#include "report/records.h"
#include "report/score_engine.h"
#include "screen/cp437.h"
#include "screen/display_text.h"
#include "screen/file_errors.h"
#include "screen/keyboard.h"
#include "screen/text_file.h"

namespace lexoma {
namespace {
std::mutex RatingLock;

// A plain cast, so both enumerations must number the scales alike.
EvaluationKind KindOf(Scale scale) {
    return static_cast<EvaluationKind>(scale);
}

Outcome OutcomeOf(SampleOutcome outcome) {
    switch (outcome) {
    case SampleOutcome::NotEnglish:
        return Outcome::NotEnglish;
    case SampleOutcome::TooFewWords:
        return Outcome::TooFewWords;
    default:
        return Outcome::Report;
    }
}

// Bytes below 0x80 stand for themselves; the others go through the code page 437 table and may
// each become several bytes, so the result can be longer than the reserved size.
std::string ScreenTextToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char ch : text) {
        out += EncodeUtf8(ch < 0x80 ? static_cast<char32_t>(ch) : Cp437ToUnicode[ch]);
    }
    return out;
}

// The errno a code of the message table stands for.
int ErrnoOf(int code) {
    // This test comes first: such a code carries the errno itself as an offset from the base, and
    // the switch below would turn it into EIO.
    if (code >= UnmappedErrnoBase) {
        return code - UnmappedErrnoBase;
    }
    switch (code) {
    case 2:
        return ENOENT;
    case 3:
        return ENOTDIR;
    case 4:
        return EMFILE;
    case 5:
        return EACCES;
    case 6:
        return EBADF;
    case 8:
        return ENOMEM;
    default:
        return EIO;
    }
}

// The part after the last slash; a path without a slash is returned whole, and one that ends in a
// slash gives an empty name.
std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reading the pending code also clears it, so one failure is reported once and doesn't reach the
// next check.
int TakeIoCode() {
    int code = PendingIoResult;
    PendingIoResult = 0;
    return code;
}

// Opens the document and reads it once for every scale, as the Evaluate
// command would; the code of a file error, or 0.
int ReadDocument(const std::string& path, SampleOutcome& outcome) {
    // No key is ever typed here: the reader's polls need not look.
    KeyPollStride = 1 << 20;
    // The globals outlive a call, so what an earlier rating left here is cleared before this one
    // can take it for its own error.
    PendingIoResult = 0;
    LastIoCode = 0;
    IoDocumentName.clear();
    std::string name = FileNameOf(path);
    ProgramState.FileMask = name;
    ProgramState.FileSpec = path;
    ProgramState.DocumentPath = path;
    AssignTextFile(ProgramState.SampleFile, path);
    ResetTextFile(ProgramState.SampleFile);
    int code = TakeIoCode();
    // The outcome needs a value even if the file can't be opened; callers look at the code first,
    // and it decides.
    outcome = SampleOutcome::TooFewWords;
    if (code == 0) {
        LastIoCode = 0;
        outcome = ReadOpenSampleForEveryScale();
        // An error noted in LastIoCode during the reading takes precedence; only without one is
        // the pending code asked for.
        code = LastIoCode != 0 ? LastIoCode : TakeIoCode();
    }
    CloseTextFile(ProgramState.SampleFile);
    return code;
}

Counts CountsOf(const EvaluationCountsRecord& counts, const EvaluationResultRecord& result) {
    // Rounds to the nearest whole number, halves away from zero: 12.4 gives 12 and 12.5 gives 13.
    auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    Counts out;
    out.word_total = counts.WordTotal;
    out.sentence_total = counts.SentenceTotal;
    out.syllable_total = counts.SyllableTotal;
    out.raw_word_total = counts.RawWordTotal;
    out.personal_word_total = counts.PersonalWordTotal;
    out.personal_sentence_total = counts.PersonalSentenceTotal;
    out.negative_word_total = counts.NegativeWordTotal;
    out.negative_sentence_total = counts.NegativeSentenceTotal;
    out.words_per_sentence = result.WordsPerSentence;
    out.personal_word_percent = whole(result.PersonalWordPercent);
    out.personal_sentence_percent = whole(result.PersonalSentencePercent);
    out.negative_word_percent = whole(result.NegativeWordPercent);
    out.negative_sentence_percent = whole(result.NegativeSentencePercent);
    out.reading_ease_score = result.ReadingEaseScore;
    out.human_interest_score = result.HumanInterestScore;
    out.positivity_score = result.PositivityScore;
    return out;
}

// Builds the rating in stages and returns as soon as one ends it. A file error leaves the counts
// and score at their defaults, an outcome without a report has counts and a message, and only a
// report gets score, labels and remarks.
Rating RatingOfScale(Scale scale, int code, SampleOutcome outcome,
                     const EvaluationCountsRecord& reading) {
    EvaluationKind kind = KindOf(scale);
    Rating rating;
    rating.scale = scale;
    rating.title = ScaleTitle(kind);
    if (code != 0) {
        rating.outcome = Outcome::Error;
        rating.message = ScreenTextToUtf8(IoMessage(code));
        rating.error_code = ErrnoOf(code);
        return rating;
    }
    // Scoring has to come before the lines below, which take their figures from the global records
    // for this scale.
    ScoreScaleOfReading(reading, outcome, kind);
    rating.outcome = OutcomeOf(outcome);
    rating.counts = CountsOf(EvaluationCounts, EvaluationResult);
    if (rating.outcome != Outcome::Report) {
        rating.message = ScreenTextToUtf8(OutcomeMessage(outcome));
        return rating;
    }
    ScaleFigures figures = FiguresFor(kind);
    rating.score = figures.Score;
    rating.category = figures.Category;
    rating.label = figures.Label;
    rating.bar = figures.BarLength;
    for (int i = 1; i <= EvaluationResult.RemarkLineCount && i <= 7; ++i) {
        rating.remarks.push_back(EvaluationResult.RemarkLines[i]);
    }
    return rating;
}

// Does the work of a rating on the global state; the caller must already hold RatingLock.
std::array<Rating, 3> RateLocked(const std::string& path) {
    SampleOutcome outcome = SampleOutcome::TooFewWords;
    int code = ReadDocument(path, outcome);
    // A copy, because the global counts are used again in scoring each scale; all three thus start
    // from the same reading.
    const EvaluationCountsRecord reading = EvaluationCounts;
    std::array<Rating, 3> ratings;
    for (int i = 0; i < 3; ++i) {
        ratings[i] = RatingOfScale(static_cast<Scale>(i), code, outcome, reading);
    }
    return ratings;
}

// The text in a scratch file, for the reader that reads only files; its
// path, or empty when it could not be written (errno tells why).
std::string WriteScratchFile(std::string_view text) {
    const char* dir = std::getenv("TMPDIR");
    // An unset and an empty TMPDIR both lead to /tmp.
    std::string path =
        std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/lexoma.XXXXXX";
    // mkstemp creates the file and writes its real name over the X characters in path, so path
    // names the open file from here on.
    int fd = mkstemp(path.data());
    if (fd < 0) {
        return std::string();
    }
    size_t done = 0;
    // write may take only part of the text, so the loop goes on from the bytes already written. An
    // empty text skips it and leaves an empty file.
    while (done < text.size()) {
        ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            // close and unlink may change errno, which the caller reads for the reason, so it is
            // kept across them.
            int err = errno;
            close(fd);
            unlink(path.c_str());
            errno = err;
            return std::string();
        }
        done += static_cast<size_t>(wrote);
    }
    close(fd);
    return path;
}

// The same error for each scale, for a text that never reached the reader; err is already an errno
// and needs no mapping.
std::array<Rating, 3> FailedAll(int err) {
    std::array<Rating, 3> ratings;
    for (int i = 0; i < 3; ++i) {
        Rating& rating = ratings[i];
        rating.scale = static_cast<Scale>(i);
        rating.title = ScaleTitle(static_cast<EvaluationKind>(i));
        rating.outcome = Outcome::Error;
        rating.error_code = err;
        rating.message = std::string("Cannot rate the text: ") + std::strerror(err);
    }
    return ratings;
}
} // namespace

std::array<Rating, 3> rate_file_all(const std::string& path) {
    std::lock_guard<std::mutex> hold(RatingLock);
    return RateLocked(path);
}

Rating rate_file(const std::string& path, Scale scale) {
    // All three scales are rated and one is kept. Indexing the temporary array gives an lvalue, so
    // the move is what avoids a copy of the strings.
    return std::move(rate_file_all(path)[static_cast<size_t>(scale)]);
}

std::array<Rating, 3> rate_all(std::string_view text) {
    // The mutex isn't recursive: calling rate_file_all from here would lock it twice, so
    // RateLocked is called directly.
    std::lock_guard<std::mutex> hold(RatingLock);
    std::string path = WriteScratchFile(text);
    if (path.empty()) {
        // A write that returns 0 need not set errno, so EIO stands in for a missing reason.
        return FailedAll(errno != 0 ? errno : EIO);
    }
    std::array<Rating, 3> ratings = RateLocked(path);
    // The reader opens the file by its path, so the name is removed only after the rating.
    unlink(path.c_str());
    return ratings;
}

Rating rate(std::string_view text, Scale scale) {
    return std::move(rate_all(text)[static_cast<size_t>(scale)]);
}

} // namespace lexoma
