/*
 * Binds to Python the calls that rate a document sample by sample, explain its first sample or
 * give its formulas, each for a text or a file. Arguments become plain C++ values while the
 * interpreter's lock is held; the engine and the JSON writer then run without it, and the JSON is
 * parsed into dicts once the lock is back. Each call has its own InterruptCheck, which the engine
 * asks whether to stop and whose exception is raised before a result is used. File calls also
 * carry a FileProblem out of the unlocked part, to be raised with the lock held.
 */
#include "document_functions.h"

#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arguments.h"
#include "documents.h"
#include "interrupts.h"
#include "lexoma/json.h"
#include "lexoma/lexoma.h"
#include "rating_dict.h"
#include "ratings.h"

namespace lexoma_python {
namespace {

// A dict per line of JSON Lines.
py::list DictsOfLines(const std::string& lines) {
    py::list dicts;
    size_t start = 0;
    while (start < lines.size()) {
        // Every line must end in a newline, the last one too, as the Append functions of
        // documents.cpp write them: without one, end would be npos and start would wrap round to
        // 0. For "{}\n[]\n" end is 2 and then 5, start becomes 3 and then 6, which is the size,
        // and the loop ends. An empty string gives an empty list.
        size_t end = lines.find('\n', start);
        dicts.append(ParsedJson(lines.substr(start, end - start)));
        start = end + 1;
    }
    return dicts;
}

// The problem of a file the engine could not read, found before or after.
std::optional<FileProblem> EngineProblem(const std::string& path, int errorCode) {
    // Zero stands for no error throughout, so a caller must put a nonzero code in place of an
    // error that has none.
    if (errorCode == 0) {
        return std::nullopt;
    }
    return FileProblem{errorCode, ReasonOfEngineError(path, errorCode)};
}

py::list DocumentOfText(const py::object& text, const std::vector<lexoma::Scale>& scales,
                        const DocumentAsked& asked) {
    std::string_view bytes = TextBytes(text);
    std::string lines;
    // Declared outside the unlocked block because the stop function refers to this object, and
    // because its answer is needed again after the lock is back.
    InterruptCheck interrupt;
    {
        py::gil_scoped_release unlocked;
        lexoma::DocumentRating document =
            lexoma::rate_samples(bytes, asked.markup, OptionsOf(asked, interrupt.AsStop()));
        // A stopped reading leaves a document that is not whole, and its lines would be thrown
        // away by the raise below, so they are not written.
        if (!interrupt.Interrupted()) {
            lines = DocumentJson(document, std::nullopt, scales, asked);
        }
    }
    interrupt.RaiseIfInterrupted();
    return DictsOfLines(lines);
}

py::list DocumentOfFile(const py::object& path, const std::vector<lexoma::Scale>& scales,
                        const DocumentAsked& asked) {
    std::string bytes = PathBytes(path);
    std::optional<FileProblem> problem;
    std::string lines;
    InterruptCheck interrupt;
    {
        py::gil_scoped_release unlocked;
        // Asked first and without the lock; when it finds a problem the engine is not called and
        // lines stays empty.
        problem = ProblemBeforeOpening(bytes);
        if (!problem) {
            lexoma::DocumentRating document = lexoma::rate_file_samples(
                bytes, asked.markup, OptionsOf(asked, interrupt.AsStop()));
            // The code comes from the first sample that failed. Lines may still be written after
            // an error, but the problem is dealt with before they are parsed.
            problem = EngineProblem(bytes, DocumentError(document));
            if (!interrupt.Interrupted()) {
                lines = DocumentJson(document, bytes, scales, asked);
            }
        }
    }
    // The interrupt goes before the file's problem: a handler's exception is already set in this
    // thread and has to be thrown before other Python calls are made.
    interrupt.RaiseIfInterrupted();
    if (problem) {
        RaiseFileError(*problem, path);
    }
    return DictsOfLines(lines);
}

DocumentAsked EveryDocumentSample(bool explain, const py::object& markup) {
    // The values follow the order of DocumentAsked's fields, so the false is formulas.
    // Sampling::All also brings a closing score line for each scale.
    return {lexoma::Sampling::All, explain, false, MarkupOf(markup)};
}
DocumentAsked FirstSampleExplained(const py::object& markup) {
    // Asking for evidence makes the writer give the sample's object, where a first sample alone
    // would get the plain rating.
    return {lexoma::Sampling::First, true, false, MarkupOf(markup)};
}

py::list Samples(const py::object& text, const py::object& scales, bool explain,
                 const py::object& markup) {
    return DocumentOfText(text, ScalesOf(scales), EveryDocumentSample(explain, markup));
}

py::list SamplesFile(const py::object& path, const py::object& scales, bool explain,
                     const py::object& markup) {
    return DocumentOfFile(path, ScalesOf(scales), EveryDocumentSample(explain, markup));
}

py::object Explain(const py::object& text, const py::object& scale, const py::object& markup) {
    // One scale, the first sample, no document scores and no formulas leave a single line for the
    // sample, so the dict at index 0 is the whole answer.
    return DocumentOfText(text, {ScaleOf(scale)}, FirstSampleExplained(markup))[0];
}

py::object ExplainFile(const py::object& path, const py::object& scale, const py::object& markup) {
    return DocumentOfFile(path, {ScaleOf(scale)}, FirstSampleExplained(markup))[0];
}

// The formulas from a reading that can be stopped: the first sample is read
// and rated on the way, which costs nothing beside the whole text's reading.
lexoma::SampleOptions FormulasAsked(InterruptCheck& interrupt) {
    return {lexoma::Sampling::First, false, true, interrupt.AsStop()};
}

lexoma::Formulas FormulasOf(lexoma::DocumentRating&& document) {
    // Moved out into a value of its own, since the document passed in is a temporary that is gone,
    // samples and all, at the end of the caller's statement.
    return std::move(document.formulas);
}

py::object Formulas(const py::object& text, const py::object& markupName) {
    lexoma::Markup markup = MarkupOf(markupName);
    std::string_view bytes = TextBytes(text);
    std::string json;
    InterruptCheck interrupt;
    {
        py::gil_scoped_release unlocked;
        // The JSON is made from a stopped reading too; the raise after the block keeps it from
        // being parsed.
        json = lexoma::to_json(
            FormulasOf(lexoma::rate_samples(bytes, markup, FormulasAsked(interrupt))));
    }
    interrupt.RaiseIfInterrupted();
    return ParsedJson(json);
}

py::object FormulasFile(const py::object& path, const py::object& markupName) {
    lexoma::Markup markup = MarkupOf(markupName);
    std::string bytes = PathBytes(path);
    std::optional<FileProblem> problem;
    std::string json;
    InterruptCheck interrupt;
    {
        py::gil_scoped_release unlocked;
        problem = ProblemBeforeOpening(bytes);
        if (!problem) {
            lexoma::Formulas formulas =
                FormulasOf(lexoma::rate_file_samples(bytes, markup, FormulasAsked(interrupt)));
            // An error without a code becomes EIO, since EngineProblem would take 0 for success.
            // An Error with ENOENT keeps ENOENT, an Error with 0 gives EIO, and another outcome
            // gives 0 and so no problem.
            problem =
                EngineProblem(bytes, formulas.outcome == lexoma::Outcome::Error
                                         ? (formulas.error_code != 0 ? formulas.error_code : EIO)
                                         : 0);
            lexoma::append_json(json, formulas, bytes);
        }
    }
    interrupt.RaiseIfInterrupted();
    if (problem) {
        RaiseFileError(*problem, path);
    }
    return ParsedJson(json);
}

// The signature in each of these docs is plain text that nothing checks: a changed argument or
// default must be changed in the module.def call below as well.
const char* const SamplesDoc = R"(samples(text, scales=None, explain=False, *, markup="text")
--

Rate a text sample after sample until it ends.

Returns the lines of lexoma-score --samples=all --json (with --explain when
explain is true) without "file": for each sample one dict per scale, with
"sample", "line" and "column" where it starts; then per scale a dict with
"document" holding the number of samples rated and refused and the mean,
lowest and highest scores.)";

const char* const SamplesFileDoc =
    R"(samples_file(path, scales=None, explain=False, *, markup="text")
--

Rate a file sample after sample, as samples()
rates a text; each dict has "file". OSError when the file cannot be read.)";

const char* const ExplainDoc = R"(explain(text, scale="reading-ease", *, markup="text")
--

Rate the first sample of a text on one scale
with the evidence behind its counts: every sentence as counted (where it
starts, its words and syllables) and, on the human-interest and negativity
scales, every personal or negative word found. The dict of lexoma-score
--explain --json --scale=SCALE, without "file".)";

const char* const ExplainFileDoc = R"(explain_file(path, scale="reading-ease", *, markup="text")
--

explain() of a file; the dict has "file".
OSError when the file cannot be read.)";

const char* const FormulasDoc = R"(formulas(text, *, markup="text")
--

The standard readability formulas over the
whole text (Flesch reading ease, Flesch-Kincaid grade, Gunning fog, SMOG,
Coleman-Liau, Automated Readability Index) with the counts they use: the
dict of lexoma-score --formulas --json, without "file".)";

const char* const FormulasFileDoc = R"(formulas_file(path, *, markup="text")
--

formulas() of a file; the dict has "file".
OSError when the file cannot be read.)";

} // namespace

// Must be called while the caller's py::options object is alive with signatures disabled, or
// pybind11 would put its own signature line before the one in each doc.
void AddDocumentFunctions(py::module_& module) {
    // Every function takes markup= as rate() and rate_file() do.
    module.def("samples", &Samples, py::arg("text"), py::arg("scales") = py::none(),
               py::arg("explain") = false, py::kw_only(), py::arg("markup") = "text", SamplesDoc);
    module.def("samples_file", &SamplesFile, py::arg("path"), py::arg("scales") = py::none(),
               py::arg("explain") = false, py::kw_only(), py::arg("markup") = "text",
               SamplesFileDoc);
    module.def("explain", &Explain, py::arg("text"), py::arg("scale") = "reading-ease",
               py::kw_only(), py::arg("markup") = "text", ExplainDoc);
    module.def("explain_file", &ExplainFile, py::arg("path"), py::arg("scale") = "reading-ease",
               py::kw_only(), py::arg("markup") = "text", ExplainFileDoc);
    module.def("formulas", &Formulas, py::arg("text"), py::kw_only(), py::arg("markup") = "text",
               FormulasDoc);
    module.def("formulas_file", &FormulasFile, py::arg("path"), py::kw_only(),
               py::arg("markup") = "text", FormulasFileDoc);
}

} // namespace lexoma_python
