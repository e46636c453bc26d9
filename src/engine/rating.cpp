/*
 * Turns the counts of one reading into the rating of a scale, and opens the files such readings
 * come from. RateReading copies the counts its scale uses, has JudgeSample decide whether they
 * allow a report, and only then has them measured, scored and put into remarks. ComposeRemarks
 * needs a rating that has been through all of that, since it takes the finished figures from it.
 * The file half stands apart: OpenRegularFile gives a descriptor or a filled OpenFailure, whose
 * two fields FailureReason turns into words.
 */
#include "engine/rating.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/charts.h"
#include "engine/measures.h"
#include "engine/remarks.h"
#include "engine/scale_table.h"

namespace lexoma::engine {

const char* const NotEnglishMessage =
    "Not an English Text File or no Punctuation!   Cannot Evaluate.";
// "sampleless" is the message as the program has always shown it; keep it.
const char* const TooFewWordsMessage = "File sampleless than 100 words!  Cannot Evaluate.";

namespace {
// The titles as strings, for the ratings that carry one, made once.
const std::array<std::string, 3> ScaleTitles = {std::string(ScaleRows[0].title),
                                                std::string(ScaleRows[1].title),
                                                std::string(ScaleRows[2].title)};

// The counts a scale is measured by: the other scales' lists count nothing.
Counts ScaleCounts(Scale scale, const SampleCounts& reading) {
    Counts counts;
    counts.word_total = reading.wordTotal;
    counts.sentence_total = reading.sentenceTotal;
    counts.syllable_total = reading.syllableTotal;
    counts.raw_word_total = reading.rawWordTotal;
    // One reading may have counted both lists; the pair this scale does not use stays as Counts
    // starts it.
    ListedWords listed = RowOf(scale).listed;
    if (listed == ListedWords::Personal) {
        counts.personal_word_total = reading.personalWordTotal;
        counts.personal_sentence_total = reading.personalSentenceTotal;
    }
    if (listed == ListedWords::Negative) {
        counts.negative_word_total = reading.negativeWordTotal;
        counts.negative_sentence_total = reading.negativeSentenceTotal;
    }
    return counts;
}

// counts is both input and output: syllable_total goes in as read and comes out as the measures
// give it, so a second call on the same counts would start from the replaced figure.
void Measure(Counts& counts, Measures& measures, Scores& scores) {
    MeasuredCounts measured;
    measured.words = counts.word_total;
    measured.sentences = counts.sentence_total;
    measured.syllables = counts.syllable_total;
    measured.personalWords = counts.personal_word_total;
    measured.personalSentences = counts.personal_sentence_total;
    measured.negativeWords = counts.negative_word_total;
    measured.negativeSentences = counts.negative_sentence_total;
    measures = MeasuresOf(measured);
    scores = ScoresFor(measures);
    counts.syllable_total = measures.syllables;
    counts.words_per_sentence = measures.wordsPerSentence;
    counts.personal_word_percent = measures.personalWordPercent;
    counts.personal_sentence_percent = measures.personalSentencePercent;
    counts.negative_word_percent = measures.negativeWordPercent;
    counts.negative_sentence_percent = measures.negativeSentencePercent;
    counts.reading_ease_score = scores.readingEase;
    counts.human_interest_score = scores.humanInterest;
    counts.positivity_score = scores.positivity;
}

// Needs score, category and label already set. The figures hold category and label as views, so
// they must be used while the text behind them still stands.
RemarkFigures FiguresOf(const Rating& rating) {
    const Counts& counts = rating.counts;
    RemarkFigures figures;
    figures.sentences = counts.sentence_total;
    figures.syllables = counts.syllable_total;
    figures.wordsPerSentence = counts.words_per_sentence;
    ListedWords listed = RowOf(rating.scale).listed;
    if (listed == ListedWords::Personal) {
        figures.listedWords = counts.personal_word_total;
        figures.listedSentences = counts.personal_sentence_total;
    } else if (listed == ListedWords::Negative) {
        figures.listedWords = counts.negative_word_total;
        figures.listedSentences = counts.negative_sentence_total;
    }
    figures.score = rating.score;
    figures.category = rating.category;
    figures.label = rating.label;
    return figures;
}

} // namespace

// The words are copied into the array inside text, so text may outlive the rating; its lines are
// views of that array, so a copy of text would still point into the first one.
void ComposeRemarks(const Rating& rating, RemarkText& text) {
    ComposeRemarkText(rating.scale, FiguresOf(rating), text);
}

const std::string& ScaleTitle(Scale scale) {
    // The index holds only while the values of Scale run from 0 in the order of ScaleRows.
    return ScaleTitles[static_cast<size_t>(RowOf(scale).scale)];
}

Outcome JudgeSample(const SampleCounts& counts) {
    if (counts.notEnglish) {
        return Outcome::NotEnglish;
    }
    // With SampleWords at 100, 100 words with a letter give a report and 100 without one are not
    // English, while 99 are too few either way.
    if (counts.wordTotal >= SampleWords) {
        return counts.letterSeen ? Outcome::Report : Outcome::NotEnglish;
    }
    return Outcome::TooFewWords;
}

Rating RateReading(Scale scale, const SampleCounts& reading, bool remarks) {
    Rating rating;
    rating.scale = scale;
    rating.title = ScaleTitle(scale);
    rating.counts = ScaleCounts(scale, reading);
    if (reading.error != 0) {
        rating.outcome = Outcome::Error;
        rating.error_code = reading.error;
        // What was counted before the read failed is dropped, so no partial figures go out with
        // the error.
        rating.counts = Counts();
        return rating;
    }
    rating.outcome = JudgeSample(reading);
    if (rating.outcome != Outcome::Report) {
        rating.message =
            rating.outcome == Outcome::NotEnglish ? NotEnglishMessage : TooFewWordsMessage;
        // A refused sample keeps its counts as read, with no averages or scores worked out.
        return rating;
    }
    Measures measures;
    Scores scores;
    Measure(rating.counts, measures, scores);
    rating.score = ScoreOf(scale, scores);
    rating.category = CategoryOf(scale, rating.score);
    rating.label = LevelOf(scale, rating.score);
    rating.bar = BarLength(rating.score);
    if (remarks) {
        // Comes last because FiguresOf reads the measured counts, the score, the category and the
        // label.
        rating.remarks = RemarkLinesOf(scale, FiguresOf(rating));
    }
    return rating;
}

namespace {
// The C library's fstat asks the kernel through fstatat with an empty name,
// which costs the kernel a look at that name; the plain call does not, and on
// x86-64 it fills the very same record.
int StatusOf(int fd, struct stat& info) {
#if defined(__linux__) && defined(__x86_64__) && defined(SYS_fstat)
    // syscall returns -1 and sets errno on failure, as fstat does, so the caller handles both
    // branches alike.
    return static_cast<int>(syscall(SYS_fstat, fd, &info));
#else
    return fstat(fd, &info);
#endif
}
} // namespace

// A failure for a file of the mode found: no failure for a regular one.
bool RefusedByType(mode_t mode, OpenFailure& failure) {
    // failure is written only on a refusal. A directory gets EISDIR with notRegular false, and so
    // the system's own text; a FIFO gets EACCES with notRegular true, and so the fixed phrase.
    if (S_ISREG(mode)) {
        return false;
    }
    failure.error = S_ISDIR(mode) ? EISDIR : EACCES;
    failure.notRegular = !S_ISDIR(mode);
    return true;
}

// On success the caller owns the descriptor and must close it; size is set only then.
int OpenRegularFile(const std::string& path, OpenFailure& failure, uint64_t& size) {
    failure = OpenFailure();
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        // EIO stands in for an errno of 0, so that a failure never carries the code for none.
        failure.error = errno != 0 ? errno : EIO;
        return -1;
    }
    if (RefusedByType(info.st_mode, failure)) {
        return -1;
    }
    // O_NONBLOCK keeps a FIFO put in the file's place since the look from
    // holding up the open; on a regular file it changes nothing, so it is
    // left set.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure.error = errno != 0 ? errno : EIO;
        return -1;
    }
    if (StatusOf(fd, info) != 0) {
        // errno is taken before close, which may change it.
        failure.error = errno != 0 ? errno : EIO;
        close(fd);
        return -1;
    }
    // info now describes the opened file itself, whatever the path has come to name since.
    if (RefusedByType(info.st_mode, failure)) {
        close(fd);
        return -1;
    }
    size = static_cast<uint64_t>(info.st_size);
    return fd;
}

std::string FailureReason(int err, bool notRegular) {
    // strerror's text may be overwritten by a later call; the returned string is a copy.
    return notRegular ? "Not a regular file" : std::strerror(err);
}

} // namespace lexoma::engine
