// Ratings as JSON: the object `lexoma-score --json` prints for each file and
// scale, one object per line (JSON Lines).
//
// A report:
//   {"file":"a.txt","scale":"reading-ease","outcome":"report",
//    "title":" Rudolf Flesh Reading Ease","score":76,"category":"Fairly Easy",
//    "label":"Time Magazine Level","bar":39,"remarks":["...", ...],
//    "WordTotal":100,"SentenceTotal":6,"SyllableTotal":140,"RawWordTotal":104,
//    "PersonalWordTotal":0,"PersonalSentenceTotal":0,"NegativeWordTotal":0,
//    "NegativeSentenceTotal":0,"WordsPerSentence":16,"PersonalWordPercent":1,
//    "PersonalSentencePercent":1,"NegativeWordPercent":1,
//    "NegativeSentencePercent":1,"ReadingEaseScore":76,"HumanInterestScore":0,
//    "PositivityScore":0}
// A refusal or an error:
//   {"file":"a.txt","scale":"reading-ease","outcome":"too-few-words",
//    "message":"File sampleless than 100 words!  Cannot Evaluate."}
//   {"file":"b.txt","scale":"reading-ease","outcome":"error",
//    "message":"File b.txt Not Found!","reason":"No such file or directory"}
// An error has "reason" (Rating::reason) when the rating gives one.
//
// The members come in this order always. The count members keep the
// PascalCase names scripts already read (the same values as lexoma::Counts).
// The objects are written without spaces and without a line end.
//
// Strings are escaped as JSON requires (quote, backslash, control
// characters). A byte that is not part of valid UTF-8 (in a file name, say)
// is written as \udcXX, the lone low surrogate U+DC00 + the byte, as
// Python's "surrogateescape" error handler decodes it: two names that differ
// only in such bytes stay different, and a reader can get the bytes back
// (in Python: name.encode("utf-8", "surrogateescape")). Parsers that accept
// lone surrogates (Python's, JavaScript's) read such lines as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lexoma/lexoma.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {

// The object of a rating, "file" first with the name given.
std::string to_json(const Rating& rating, std::string_view file);
// The same object without the "file" member: for a text rated from memory,
// which has no file name. Its first member is "scale".
std::string to_json(const Rating& rating);

// Appends the object to out, as to_json does, without building a string of
// its own: for a writer of many lines into one buffer. Without a file the
// "file" member is left out.
void append_json(std::string& out, const Rating& rating,
                 std::optional<std::string_view> file = std::nullopt);

// A sample of a document (rate_samples) on one scale: "file" when given,
// "sample" (its number), "line" and "column" (where it starts), then the
// members of the rating's object above. With evidence, a report goes on
// after its counts with "raw_syllable_total" and "sentences", an array of
//   {"line":3,"column":1,"words":18,"syllables":26,"tail_estimated":false,
//    "tail_words":0}
// that on the human-interest scale carry "personal" (true or false) and on
// the negativity scale "negative"; and on those two scales the words found,
// "personal_words" or "negative_words":
//   [{"word":"never","line":4,"column":12,"sentence":2,"matches":2}]
// and on the reading-ease scale the words of three or more syllables,
// "long_words":
//   [{"word":"library.","line":1,"column":32,"sentence":1,"syllables":3}]
// Each object's figures add up to its own counts: human interest's to its
// personal totals, negativity's to its negative totals.
void append_json(std::string& out, const Sample& sample, Scale scale, bool evidence,
                 std::optional<std::string_view> file = std::nullopt);
std::string to_json(const Sample& sample, Scale scale, bool evidence);

// A scale's figures over the samples of a document:
//   {"file":"a.txt","scale":"reading-ease","document":{"samples":2,
//    "refused":1,"score":85,"category":"Easy","label":"Pulp Magazine Level",
//    "lowest":80,"highest":89}}
// With no sample rated, "score" to "highest" are null.
void append_json(std::string& out, const DocumentScore& score,
                 std::optional<std::string_view> file = std::nullopt);
std::string to_json(const DocumentScore& score);

// The standard formulas of a document:
//   {"file":"a.txt","outcome":"report","formulas":{"flesch_reading_ease":
//    67.5,"flesch_kincaid_grade":8.1,"gunning_fog":10.2,"smog_grade":9.8,
//    "coleman_liau_index":9.1,"automated_readability_index":7.9,"lix":38.4,
//    "linsear_write":8.6,"consensus_grade":8.9,"reading_time_seconds":103.9},
//    "counts":{"words":412,"sentences":23,"syllables":571,"letters":1803,
//    "polysyllables":41,"complex_words":35,"words_over_six_letters":84}}
// The values are the shortest decimals that read back as the same doubles,
// unrounded. A refusal or an error has "message" after "outcome", and
// "formulas" is null.
void append_json(std::string& out, const Formulas& formulas,
                 std::optional<std::string_view> file = std::nullopt);
std::string to_json(const Formulas& formulas);

} // namespace v1
} // namespace lexoma
