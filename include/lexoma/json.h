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
//
// The members come in this order always. The count members keep the
// PascalCase names scripts already read (the same values as lexoma::Counts).
// The objects are written without spaces and without a line end.
//
// Strings are escaped as JSON requires (quote, backslash, control
// characters); bytes of a file name that are not UTF-8 become U+FFFD.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lexoma/lexoma.h"

namespace lexoma {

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

} // namespace lexoma
