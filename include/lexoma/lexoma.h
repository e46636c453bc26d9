// Lexoma's rating engine: rates a sample of English prose on three scales
// (reading ease, human interest, negativity) read off built-in charts.
//
// The sample is the first 100 words of a document, read chunk by chunk (a
// chunk runs up to the next sentence terminator), exactly as the interactive
// program `lexoma` reads a file: UTF-8 characters are read as the ASCII they
// stand for, other bytes lose bit 7, Ctrl-Z ends the text.
//
// Every function here is pure: it keeps no state between calls, touches no
// screen or keyboard and is safe to call from many threads at once.
//
// Texts in results (titles, categories, labels, remarks, messages) are UTF-8,
// exactly as `lexoma-score --json` prints them.
//
// Link with pkg-config (`pkg-config --cflags --libs lexoma`) or CMake
// (`find_package(Lexoma)`, target `Lexoma::lexoma`).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexoma/version.h"

namespace lexoma {
// The reading behind a SampleStream, the engine's own.
namespace engine {
struct StreamReading;
}

inline namespace LEXOMA_API v1 {

// The words a sample holds; fewer is refused as too short.
inline constexpr int sample_words = 100;

enum class Scale { ReadingEase, HumanInterest, Negativity };

// How a rating ended: a report, or why there is none.
enum class Outcome {
    Report,      // rated: score, category, label, bar and remarks are set
    TooFewWords, // the text ends before 100 words
    NotEnglish,  // not English prose (no sentence ends, or no letters)
    Error        // the file could not be read; see Rating::message
};

// Every counter and measure of one sample. The totals of the other scales'
// word lists are zero: a human-interest rating counts no negative words.
struct Counts {
    int word_total = 0;
    int sentence_total = 0;
    int syllable_total = 0; // adjusted, as the remarks print it
    int raw_word_total = 0;
    int personal_word_total = 0;
    int personal_sentence_total = 0;
    int negative_word_total = 0;
    int negative_sentence_total = 0;
    int words_per_sentence = 0;
    int personal_word_percent = 0; // rounded, as lexoma-score prints them
    int personal_sentence_percent = 0;
    int negative_word_percent = 0;
    int negative_sentence_percent = 0;
    int reading_ease_score = 0;
    int human_interest_score = 0;
    int positivity_score = 0;
};

// The rating of one sample on one scale: what the report screen shows.
struct Rating {
    Scale scale = Scale::ReadingEase;
    Outcome outcome = Outcome::Report;
    std::string message;              // the refusal or error text; empty for a report
    std::string title;                // with its leading space, e.g. " Approximate Negativity"
    int score = 0;                    // 0 to 100
    std::string category;             // e.g. "Fairly Difficult"
    std::string label;                // e.g. "Literary Level"
    int bar = 0;                      // cells of the bar, 1 to 51
    std::vector<std::string> remarks; // the remark lines exactly as shown
    // Set when the lines were left out of remarks (RemarkLines::LeftOut):
    // append_json writes them all the same, composed from the figures.
    bool remarks_left_out = false;
    Counts counts;
    // With Outcome::Error: the errno of the failure. A file that is not a
    // regular one gives EISDIR for a directory and EACCES for the rest.
    int error_code = 0;
    // With Outcome::Error: the system's own text for the failure, as command
    // line tools print it ("No such file or directory", "Is a directory",
    // "Not a regular file").
    std::string reason;
};

// The name of a scale on command lines and in JSON: "reading-ease",
// "human-interest", "negativity".
std::string_view scale_name(Scale scale);
// False when name is none of the three.
bool scale_from_name(std::string_view name, Scale& scale);
// Every scale, in the order of Scale: what a front end offers and iterates.
inline constexpr std::array<Scale, 3> all_scales = {Scale::ReadingEase, Scale::HumanInterest,
                                                    Scale::Negativity};
// The names to choose from, for a message: "reading-ease, human-interest or
// negativity".
std::string scale_choices();
// "report", "too-few-words", "not-english", "error".
std::string_view outcome_name(Outcome outcome);

// Every member of Counts under the name it has in lexoma-score's JSON and
// tsv output, in their order.
struct CountField {
    const char* name;
    int Counts::*value;
};
extern const std::array<CountField, 16> count_fields;

// Rates the bytes of a document.
Rating rate(std::string_view text, Scale scale);
// All three scales from one reading, in the order of Scale.
std::array<Rating, 3> rate_all(std::string_view text);

// Rates a regular file; anything else (a directory, a FIFO, a device) or a
// failure to read gives Outcome::Error with the message the interactive
// program shows. The file is opened without blocking (O_NONBLOCK) and read
// from its start; at most what the sample needs is read.
Rating rate_file(const std::string& path, Scale scale);
std::array<Rating, 3> rate_file_all(const std::string& path);

// Whether a report's remark lines are made as strings. A caller that writes
// the ratings only as JSON, or not at all, can leave them out: making them
// costs a fifth of a rating, and the JSON writer composes them into its
// output with no strings of their own.
enum class RemarkLines { Made, LeftOut };
Rating rate_file(const std::string& path, Scale scale, RemarkLines lines);
std::array<Rating, 3> rate_file_all(const std::string& path, RemarkLines lines);

// The message the interactive program shows when the file it knows as name
// cannot be read for the errno error_code, e.g. "File notes.txt Not Found!"
// or "Access denied to File notes" (the name cut to fit the message box):
// for a caller that found the failure itself, before asking for a rating.
// A path is named by its last part, as the interactive program names files.
std::string error_message(int error_code, std::string_view name);

// Whether a file of this name is left out as no prose (a program, an
// archive, a font, a database, a driver), as the interactive program's file
// chooser and every walk of folders leave it out: its extension, from the
// name's first "." and cut to four characters, compared without regard to
// case with the chooser's table. name is the last part of a path.
bool is_excluded_name(std::string_view name);

// ---------------------------------------------------------------------------
// Beyond the first sample: every sample of a document, the evidence behind a
// sample's counts, and the standard formulas over the whole text.

// A place in a document: the 1-based line and column of a byte. Lines end at
// each line feed; the column counts bytes from the start of the line, as
// compilers count them, so that editors jump to it.
struct Position {
    int line = 1;
    int column = 1;
};

inline bool operator==(const Position& a, const Position& b) {
    return a.line == b.line && a.column == b.column;
}
inline bool operator!=(const Position& a, const Position& b) {
    return !(a == b);
}

// A personal or negative word found in a sample.
struct ListedWord {
    std::string word; // as it matched: a last word without its one closing mark
    Position at;      // its first character
    int sentence = 0; // the 1-based number of its sentence in Evidence::sentences
    // How many entries of the list it equals; every entry counts, so "never",
    // which stands twice in the negative list, counts 2.
    int matches = 1;
};

// A word of three or more syllables whose syllables a sample counted: the
// words that push the reading-ease score down.
struct LongWord {
    std::string word; // as it was counted, marks attached to it included
    Position at;      // its first character
    int sentence = 0; // the 1-based number of its sentence in Evidence::sentences
    int syllables = 0;
};

// One sentence (chunk) of a sample as it was counted.
struct SentenceEvidence {
    Position start; // its first word, or where its reading began when it has none
    // The words it added to the word total: with the words of an overlong
    // sentence's tail, less a spaced "--" at its end.
    int words = 0;
    // The syllables it added to the raw syllable total, with the estimate for
    // an overlong sentence's tail. The sentence that completes the sample adds
    // its words but no syllables.
    int syllables = 0;
    // The sentence ran past the chunk's limit: the syllables of the tail_words
    // words beyond it were estimated from the sample's syllables so far.
    bool tail_estimated = false;
    int tail_words = 0;
    // A personal sentence: a personal word, a double quote, a question or an
    // exclamation mark in it. A negative sentence: a negative word in it.
    bool personal = false;
    bool negative = false;
};

// What produced a sample's counts. Its figures add up to them exactly: the
// sentences' words to Counts::word_total, their number to sentence_total,
// their syllables to raw_syllable_total (which Counts::syllable_total holds
// with 3 % added and limited to 110..255), and the personal and negative
// flags and the words' matches to the four totals of the human-interest and
// the negativity rating. The sentence that completes the sample is not
// looked at for listed words.
struct Evidence {
    std::vector<SentenceEvidence> sentences;
    std::vector<ListedWord> personal_words;
    std::vector<ListedWord> negative_words;
    // Every word of three or more syllables among those whose syllables were
    // counted (not the estimated tail of an overlong sentence, not the
    // sentence that completes the sample).
    std::vector<LongWord> long_words;
    int raw_syllable_total = 0;
};

// One sample of a document, rated on all three scales from one reading.
struct Sample {
    int number = 1;                // 1-based
    Position start;                // where the sample's reading began
    std::array<Rating, 3> ratings; // in the order of Scale
    // Filled when asked for, and only for a sample rated as a report.
    Evidence evidence;
};

// A scale's figures over the rated samples of a document. The samples
// refused (the last part with fewer than 100 words, a part that is not
// English) are counted in refused and left out of the figures.
struct DocumentScore {
    Scale scale = Scale::ReadingEase;
    int samples = 0; // rated samples; the figures below only when this is above 0
    int refused = 0;
    int score = 0;        // the mean of the samples' scores, a half rounded up
    std::string category; // of the mean, from the scale's tables
    std::string label;
    int lowest = 0;
    int highest = 0;
};

// The counts the standard formulas take, over every sentence of a whole
// document: words and sentences by the engine's own rules (a sentence is a
// chunk holding a word), syllables by its own rule, every sentence's
// syllables counted, none estimated or left out.
struct FormulaCounts {
    long long words = 0;
    long long sentences = 0;
    long long syllables = 0;
    long long letters = 0;       // ASCII letters of the words
    long long polysyllables = 0; // words of three or more syllables
    // Polysyllables that the fog index counts as hard: not names (a capital
    // letter other than at the start of a sentence) and not made three
    // syllables by an ending "-es", "-ed" or "-ing".
    long long complex_words = 0;
    // Words of seven letters or more: the long words of the readability
    // index LIX.
    long long words_over_six_letters = 0;
};

// The values, unrounded; the reading ease is not held within 0..100.
struct FormulaValues {
    double flesch_reading_ease = 0;
    double flesch_kincaid_grade = 0;
    double gunning_fog = 0;
    double smog_grade = 0;
    double coleman_liau_index = 0;
    double automated_readability_index = 0;
    double lix = 0;           // words a sentence plus the percentage of long words
    double linsear_write = 0; // from easy and hard words a sentence, as a grade
    // The median of the six grade levels (Flesch-Kincaid, fog, SMOG,
    // Coleman-Liau, ARI and Linsear Write), rounded to one decimal: one figure
    // where the formulas disagree, and robust to one of them going astray.
    double consensus_grade = 0;
    // The words at 238 a minute, the mean silent reading rate of adults for
    // English non-fiction.
    double reading_time_seconds = 0;
};

// The formulas of a document: Outcome::Report when it holds a sentence;
// otherwise Outcome::NotEnglish when the reader refused its text as not
// English prose, Outcome::TooFewWords when not, and Outcome::Error with the
// message of a file that cannot be read. Text that the reader refuses to
// deliver as sentences (a run of characters with no sentence end for over
// 500 characters, say) is left out; every sentence it delivers is counted,
// also those of a sample that was refused.
struct Formulas {
    Outcome outcome = Outcome::Report;
    std::string message; // the refusal or error text; empty for a report
    int error_code = 0;  // with Outcome::Error: the errno of the failure
    FormulaCounts counts;
    FormulaValues values; // with Outcome::Report
};

enum class Sampling {
    First, // the first 100 words only, as the interactive program rates
    All    // sample after sample until the document ends
};

struct SampleOptions {
    Sampling sampling = Sampling::All;
    bool evidence = false; // fill Sample::evidence
    // Also compute the standard formulas over the whole text, in the same
    // reading: DocumentRating::formulas.
    bool formulas = false;
    // Asked now and then while the document is read (before each chunk and
    // each read of a file), so that a long reading can be given up: when it
    // answers true the reading ends where it stands and the result covers
    // only the text read so far. Empty: never asked.
    std::function<bool()> stop = nullptr;
};

// A document as a series of samples. Each is read exactly as the interactive
// program reads its one sample (chunk by chunk up to 100 words), starting at
// the character where the previous sample's reading stopped, until the text
// ends (at its end, or where the end test meets a Ctrl-Z). A part after the
// first that holds no word (the line end after the last sentence) is no
// sample. A file that cannot be read gives a
// last sample whose ratings are Outcome::Error.
struct DocumentRating {
    std::vector<Sample> samples;
    std::array<DocumentScore, 3> scores; // in the order of Scale
    Formulas formulas;                   // with SampleOptions::formulas
};

DocumentRating rate_samples(std::string_view text, const SampleOptions& options = {});
DocumentRating rate_file_samples(const std::string& path, const SampleOptions& options = {});

// ---------------------------------------------------------------------------
// A document as a stream: each sample handed over as soon as it is rated, so
// that a document of any size is read in the memory of one sample. The
// samples are those rate_samples gives, in its order.

// What a document comes to once its samples are read: DocumentRating less
// the samples, kept as running figures while they pass.
struct DocumentTotals {
    std::array<DocumentScore, 3> scores; // over the samples handed over
    // With SampleOptions::formulas (and for a file that cannot be opened,
    // its error), unless stopped.
    Formulas formulas;
    // The reading was stopped before the document ended: the scores cover
    // the samples handed over, and the formulas were not read.
    bool stopped = false;
};

// One reading of a document, sample by sample. Call next() until it returns
// false, then finish() once; finish() after a next() that returned true
// stops the reading there. A file stays open from the stream's making until
// finish() or its end. The stream is one reader's: use it from one thread at
// a time (streams of their own may run on many threads at once); a stream
// moved from is not to be used again.
class SampleStream {
  public:
    // The text must outlive the stream; it is not copied.
    explicit SampleStream(std::string_view text, const SampleOptions& options = {});
    // A file, opened at once as rate_file_samples opens it; a file that cannot
    // be read gives as its last sample one whose ratings are Outcome::Error.
    static SampleStream file(const std::string& path, const SampleOptions& options = {});

    SampleStream(SampleStream&& other) noexcept;
    SampleStream& operator=(SampleStream&& other) noexcept;
    ~SampleStream();

    // The next sample into sample; false, leaving sample as it was, when the
    // document has no more.
    bool next(Sample& sample);
    // The document's figures. With formulas asked, the formulas read the
    // rest of the text here (a file to its end), so that they count it all.
    // Called again, it gives the same figures.
    DocumentTotals finish();

  private:
    explicit SampleStream(std::unique_ptr<engine::StreamReading> reading);
    std::unique_ptr<engine::StreamReading> reading_;
};

// Called with each sample as soon as it is rated: it may keep the sample
// (move it away) and returns false to stop the reading at once. What it
// throws ends the reading (the file is closed) and passes to the caller.
using SampleHandler = std::function<bool(Sample&&)>;

// rate_samples and rate_file_samples as a stream: on_sample gets every
// sample in turn, on the calling thread, before the next is read; the
// document's figures come back when the last sample has been handed over
// (or on_sample stopped the reading).
DocumentTotals rate_samples_each(std::string_view text, const SampleOptions& options,
                                 const SampleHandler& on_sample);
DocumentTotals rate_file_samples_each(const std::string& path, const SampleOptions& options,
                                      const SampleHandler& on_sample);

// The evidence of the first sample alone; empty unless it is rated.
Evidence explain(std::string_view text);

// The formulas alone, from one reading of the whole document.
Formulas formulas(std::string_view text);
Formulas formulas_file(const std::string& path);

} // namespace v1
} // namespace lexoma
