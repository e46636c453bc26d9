/*
 * Runs the engine's check on a Python text and returns its findings as plain dicts, and lists the
 * available rules in the same way. Check gathers the options first, SetRules lays the caller's
 * choices over the defaults, and DictOf converts each finding. The GIL is released only while the
 * engine works, so Python objects are read before that and built after it.
 */
#include "check_functions.h"

#include <string>
#include <vector>

#include "arguments.h"
#include "lexoma/check.h"

namespace lexoma_python {
namespace {

// The rules a dict turns on and off; ValueError for a name that is no
// rule's, so that a misspelt rule is not silently left as it was.
void SetRules(const py::handle& rules, lexoma::CheckOptions& options) {
    if (rules.is_none()) {
        return;
    }
    // Other mappings and lists of names are refused too, since the loop below needs the pairs of a
    // real dict.
    if (!py::isinstance<py::dict>(rules)) {
        throw py::type_error("rules must be a dict of rule names to True or False");
    }
    for (auto [name, on] : py::reinterpret_borrow<py::dict>(rules)) {
        std::string rule = py::cast<std::string>(name);
        // Looked up before the write, so an unknown name never gets an entry in enabled. Entries
        // set earlier in the loop do no harm, as the exception also ends Check, which owns the
        // options.
        if (lexoma::find_check_rule(rule) == nullptr) {
            throw py::value_error("unknown rule: " + rule);
        }
        options.enabled[rule] = py::cast<bool>(on);
    }
}

py::dict DictOf(const lexoma::Finding& finding) {
    py::dict dict;
    dict["rule"] = finding.rule;
    dict["severity"] = std::string(lexoma::severity_name(finding.severity));
    dict["message"] = finding.message;
    dict["start_line"] = finding.start.line;
    dict["start_column"] = finding.start.column;
    dict["end_line"] = finding.end.line;
    dict["end_column"] = finding.end.column;
    // The test is for presence, not length: an empty suggestion stays an empty str, meaning the
    // range can be deleted, while None means there is nothing to offer.
    dict["suggestion"] = finding.suggestion ? py::cast(*finding.suggestion) : py::none();
    return dict;
}

py::list Check(const py::object& text, const py::object& markupName, const py::object& rules,
               int maxSentenceWords, double maxSentenceGrade, double maxGrade, double minEase) {
    lexoma::Markup markup = MarkupOf(markupName);
    lexoma::CheckOptions options;
    // These four are assigned on every call, so the defaults registered in AddCheckFunctions
    // apply, whatever CheckOptions starts with.
    options.max_sentence_words = maxSentenceWords;
    options.max_sentence_grade = maxSentenceGrade;
    options.max_grade = maxGrade;
    options.min_ease = minEase;
    SetRules(rules, options);
    // No copy is made: the view points into text, which the argument reference keeps alive while
    // the GIL is released.
    std::string_view bytes = TextBytes(text);
    std::vector<lexoma::Finding> findings;
    {
        // Other Python threads can run until this block ends, so nothing inside it may touch a
        // Python object. The destructor takes the GIL back, even when check throws, and findings
        // is declared outside so that it outlives the block.
        py::gil_scoped_release unlocked;
        findings = lexoma::check(bytes, markup, options);
    }
    py::list dicts;
    for (const lexoma::Finding& finding : findings) {
        dicts.append(DictOf(finding));
    }
    return dicts;
}

py::list Rules() {
    py::list rules;
    for (const lexoma::CheckRule& rule : lexoma::check_rules()) {
        py::dict dict;
        dict["name"] = std::string(rule.name);
        dict["severity"] = std::string(lexoma::severity_name(rule.severity));
        dict["on_by_default"] = rule.on_by_default;
        dict["description"] = std::string(rule.description);
        rules.append(dict);
    }
    return rules;
}

// The opening line and the "--" below it are the form from which CPython reads a signature when a
// docstring starts with them. The defaults are written out by hand here and must be changed
// together with those in AddCheckFunctions.
const char* const CheckDoc =
    R"(check(text, *, markup="text", rules=None, max_sentence_words=25, max_sentence_grade=14.0, max_grade=12.0, min_ease=50.0)
--

The findings of a text, as lexoma-score --check finds them.

Returns a list of dicts in the order of the text, each with "rule",
"severity" ("note", "warning" or "error"), "message", "start_line",
"start_column", "end_line", "end_column" (lines from 1, columns from 1 in
bytes; the end is just past the last byte found) and "suggestion" (the
text that could replace the range, or None).

markup is "text" (the default), "markdown" or "html" (the prose a reader
sees, positions in the source); "auto" is "text". rules is a dict of rule
names to True (on) or False (off); the others keep their default
(check_rules() lists them). ValueError for an unknown rule or markup.)";

const char* const CheckRulesDoc = R"(check_rules()
--

The rules of check(): a list of dicts with
"name", "severity", "on_by_default" and "description".)";

} // namespace

void AddCheckFunctions(py::module_& module) {
    // Everything after kw_only must be passed by name: check(text, "html") raises TypeError. The
    // py::arg names follow the order of Check's parameters, because pybind11 pairs them by
    // position.
    module.def("check", &Check, py::arg("text"), py::kw_only(), py::arg("markup") = "text",
               py::arg("rules") = py::none(), py::arg("max_sentence_words") = 25,
               py::arg("max_sentence_grade") = 14.0, py::arg("max_grade") = 12.0,
               py::arg("min_ease") = 50.0, CheckDoc);
    module.def("check_rules", &Rules, CheckRulesDoc);
}

} // namespace lexoma_python
