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
#include <string>
#include <string_view>
#include <vector>

namespace lexoma {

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
    std::string message;  // the refusal or error text; empty for a report
    std::string title;    // with its leading space, e.g. " Approximate Negativity"
    int score = 0;        // 0 to 100
    std::string category; // e.g. "Fairly Difficult"
    std::string label;    // e.g. "Literary Level"
    int bar = 0;          // cells of the bar, 1 to 51
    std::vector<std::string> remarks; // the remark lines exactly as shown
    Counts counts;
    int error_code = 0; // with Outcome::Error: the errno of the failure
};

// The name of a scale on command lines and in JSON: "reading-ease",
// "human-interest", "negativity".
std::string_view scale_name(Scale scale);
// False when name is none of the three.
bool scale_from_name(std::string_view name, Scale& scale);
// "report", "too-few-words", "not-english", "error".
std::string_view outcome_name(Outcome outcome);

// Rates the bytes of a document.
Rating rate(std::string_view text, Scale scale);
// All three scales from one reading, in the order of Scale.
std::array<Rating, 3> rate_all(std::string_view text);

// Rates a regular file; anything else (a directory, a FIFO, a device) or a
// failure to read gives Outcome::Error with the message the interactive
// program shows.
Rating rate_file(const std::string& path, Scale scale);
std::array<Rating, 3> rate_file_all(const std::string& path);

} // namespace lexoma
