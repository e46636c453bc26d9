// Findings: the places in a document a writer may want to change, each with
// the rule that found it, for editors and for CI. A rule looks at sentences
// (too long, too hard) or at the whole document (its grade, its reading
// ease); every rule is a row of one table, check_rules().
//
// Positions are those of lexoma::Position: 1-based lines, columns counted in
// bytes from the start of the line, as compilers count them.
//
// Every function here is pure and safe to call from many threads at once.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexoma/lexoma.h"
#include "lexoma/markup.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {

// In rising order, so that severities compare as they weigh.
enum class Severity { Note, Warning, Error };

// "note", "warning", "error".
std::string_view severity_name(Severity severity);
// False when name is none of the three.
bool severity_from_name(std::string_view name, Severity& severity);

// One row of the rule table.
struct CheckRule {
    std::string_view name; // e.g. "long-sentence": the name in every output
    Severity severity;     // of its findings
    bool on_by_default;
    std::string_view description; // one line, for --help, man pages and SARIF
};

// Every rule, in the order their findings are listed for one place.
const std::vector<CheckRule>& check_rules();
// The rule of that name, or nullptr.
const CheckRule* find_check_rule(std::string_view name);

struct CheckOptions {
    int max_sentence_words = 25;    // long-sentence: more words than this
    double max_sentence_grade = 14; // hard-sentence: a Flesch-Kincaid grade above this
    double max_grade = 12;          // grade: a consensus grade above this
    double min_ease = 50;           // reading-ease: a Flesch reading ease below this
    // Rules turned on (true) or off (false) by name; the others keep their
    // default. A name that is no rule's is left alone.
    std::map<std::string, bool, std::less<>> enabled;

    bool Enabled(const CheckRule& rule) const;
};

struct Finding {
    std::string rule; // its name in the table
    Severity severity = Severity::Warning;
    std::string message;
    Position start; // the first byte found
    Position end;   // just past the last byte found, as an editor's range ends
    // Text that could stand in place of [start, end), when the rule knows one.
    std::optional<std::string> suggestion;
};

// The grade the grade formulas agree on: FormulaValues::consensus_grade,
// the median of the six grade levels to one decimal, worked out from them.
double consensus_of(const FormulaValues& values);

// The findings of plain text, in the order of their start (a document's
// findings, at its first sentence, before the sentences' findings there).
std::vector<Finding> check(std::string_view text, const CheckOptions& options = {});

// Where a byte of the prose stands in the source it was read from.
using SourceLocator = std::function<Position(std::size_t prose_offset)>;

// The findings of prose read out of a document (Markdown, HTML): the rules
// look at the prose only, and every position is the source's, through
// locate. locate is called with offsets from 0 to prose.size() (the end).
std::vector<Finding> check_prose(std::string_view prose, const SourceLocator& locate,
                                 const CheckOptions& options = {});

// The findings of a document in markup (lexoma/markup.h): its prose is
// checked, every position is the document's own, and nothing left out of the
// prose (code, addresses, front matter) is ever a finding. Text and Auto
// check the bytes as check() does.
std::vector<Finding> check(std::string_view document, Markup markup,
                           const CheckOptions& options = {});

} // namespace v1
} // namespace lexoma
