// The native part of the Python package lexoma: the engine's ratings as
// dicts, and as the JSON Lines lexoma-score prints. The interpreter's lock is
// let go while the engine works, so threads rate in parallel.
#include <pybind11/pybind11.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "documents.h"
#include "lexoma/json.h"
#include "lexoma/lexoma.h"
#include "rating_dict.h"
#include "ratings.h"

#ifndef LEXOMA_VERSION
#define LEXOMA_VERSION "0"
#endif

namespace lexoma_python {
namespace {

py::dict Rate(const py::object& text, const py::object& scaleName) {
    lexoma::Scale scale = ScaleOf(scaleName);
    std::string_view bytes = TextBytes(text);
    lexoma::Rating rating;
    {
        py::gil_scoped_release unlocked;
        rating = lexoma::rate(bytes, scale);
    }
    return DictOf(rating);
}

py::list RateFileDicts(const py::object& path, const py::object& scaleNames) {
    std::vector<lexoma::Scale> scales = ScalesOf(scaleNames);
    std::string bytes = PathBytes(path);
    std::vector<lexoma::Rating> ratings;
    {
        py::gil_scoped_release unlocked;
        ratings = RateCheckedFile(bytes, scales);
    }
    const lexoma::Rating& first = ratings.front();
    if (first.outcome == lexoma::Outcome::Error) {
        RaiseFileError({first.error_code, first.reason}, path);
    }
    py::list dicts(ratings.size());
    for (size_t i = 0; i < ratings.size(); ++i) {
        dicts[i] = DictOf(ratings[i], bytes);
    }
    return dicts;
}

py::tuple TupleOf(const JsonBatch& batch) {
    py::list failures;
    for (const FileFailure& failure : batch.failures) {
        failures.append(py::make_tuple(failure.index, failure.reason));
    }
    return py::make_tuple(py::bytes(batch.lines), failures, static_cast<int>(batch.status));
}

std::vector<std::string> PathList(const py::iterable& paths) {
    std::vector<std::string> list;
    for (py::handle path : paths) {
        list.push_back(PathBytes(path));
    }
    return list;
}

py::tuple RateFilesJson(const py::iterable& paths, const py::object& scaleNames,
                        const py::object& names) {
    std::vector<lexoma::Scale> scales = ScalesOf(scaleNames);
    std::vector<std::string> files = PathList(paths);
    std::vector<std::string> shown = names.is_none() ? files : PathList(names);
    if (shown.size() != files.size()) {
        throw py::value_error("names must be as many as paths");
    }
    JsonBatch batch;
    {
        py::gil_scoped_release unlocked;
        batch = RateFilesAsJson(files, shown, scales);
    }
    return TupleOf(batch);
}

py::tuple RateTextJson(const py::object& text, const py::object& name,
                       const py::object& scaleNames) {
    std::vector<lexoma::Scale> scales = ScalesOf(scaleNames);
    std::string_view bytes = TextBytes(text);
    std::string file = PathBytes(name);
    JsonBatch batch;
    {
        py::gil_scoped_release unlocked;
        batch = RateTextAsJson(bytes, file, scales);
    }
    return TupleOf(batch);
}

// A dict per line of JSON Lines.
py::list DictsOfLines(const std::string& lines) {
    py::list dicts;
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        dicts.append(ParsedJson(lines.substr(start, end - start)));
        start = end + 1;
    }
    return dicts;
}

// The problem of a file the engine could not read, found before or after.
std::optional<FileProblem> EngineProblem(const std::string& path, int errorCode) {
    if (errorCode == 0) {
        return std::nullopt;
    }
    return FileProblem{errorCode, ReasonOfEngineError(path, errorCode)};
}

py::list DocumentOfText(const py::object& text, const std::vector<lexoma::Scale>& scales,
                        const DocumentAsked& asked) {
    std::string_view bytes = TextBytes(text);
    std::string lines;
    {
        py::gil_scoped_release unlocked;
        lexoma::DocumentRating document = lexoma::rate_samples(bytes, OptionsOf(asked));
        lines = DocumentJson(document, std::nullopt, scales, asked);
    }
    return DictsOfLines(lines);
}

py::list DocumentOfFile(const py::object& path, const std::vector<lexoma::Scale>& scales,
                        const DocumentAsked& asked) {
    std::string bytes = PathBytes(path);
    std::optional<FileProblem> problem;
    std::string lines;
    {
        py::gil_scoped_release unlocked;
        problem = ProblemBeforeOpening(bytes);
        if (!problem) {
            lexoma::DocumentRating document = lexoma::rate_file_samples(bytes, OptionsOf(asked));
            problem = EngineProblem(bytes, DocumentError(document));
            lines = DocumentJson(document, bytes, scales, asked);
        }
    }
    if (problem) {
        RaiseFileError(*problem, path);
    }
    return DictsOfLines(lines);
}

constexpr DocumentAsked EveryDocumentSample(bool explain) {
    return {lexoma::Sampling::All, explain, false};
}
constexpr DocumentAsked FirstSampleExplained = {lexoma::Sampling::First, true, false};

py::list Samples(const py::object& text, const py::object& scales, bool explain) {
    return DocumentOfText(text, ScalesOf(scales), EveryDocumentSample(explain));
}

py::list SamplesFile(const py::object& path, const py::object& scales, bool explain) {
    return DocumentOfFile(path, ScalesOf(scales), EveryDocumentSample(explain));
}

py::object Explain(const py::object& text, const py::object& scale) {
    return DocumentOfText(text, {ScaleOf(scale)}, FirstSampleExplained)[0];
}

py::object ExplainFile(const py::object& path, const py::object& scale) {
    return DocumentOfFile(path, {ScaleOf(scale)}, FirstSampleExplained)[0];
}

py::object Formulas(const py::object& text) {
    std::string_view bytes = TextBytes(text);
    std::string json;
    {
        py::gil_scoped_release unlocked;
        json = lexoma::to_json(lexoma::formulas(bytes));
    }
    return ParsedJson(json);
}

py::object FormulasFile(const py::object& path) {
    std::string bytes = PathBytes(path);
    std::optional<FileProblem> problem;
    std::string json;
    {
        py::gil_scoped_release unlocked;
        problem = ProblemBeforeOpening(bytes);
        if (!problem) {
            lexoma::Formulas formulas = lexoma::formulas_file(bytes);
            problem =
                EngineProblem(bytes, formulas.outcome == lexoma::Outcome::Error
                                         ? (formulas.error_code != 0 ? formulas.error_code : EIO)
                                         : 0);
            lexoma::append_json(json, formulas, bytes);
        }
    }
    if (problem) {
        RaiseFileError(*problem, path);
    }
    return ParsedJson(json);
}

py::tuple FailedJson(const py::object& file, int errorCode, const std::string& reason,
                     const py::object& name, const py::object& scaleNames) {
    return TupleOf(
        FailureAsJson(PathBytes(file), errorCode, reason, PathBytes(name), ScalesOf(scaleNames)));
}

py::tuple ScaleNames() {
    return py::make_tuple(lexoma::scale_name(lexoma::Scale::ReadingEase),
                          lexoma::scale_name(lexoma::Scale::HumanInterest),
                          lexoma::scale_name(lexoma::Scale::Negativity));
}

const char* const RateDoc = R"(Rate a text on one scale.

text is a str (rated as its UTF-8 encoding) or bytes (read as Lexoma reads
a file). Returns a dict with the members of one line of lexoma-score --json,
without "file". ValueError for an unknown scale.)";

const char* const RateFileDoc = R"(Rate a file on the scales given.

scales is None (all three), a scale name, or an iterable of names. Returns
one dict per scale, each with the members of lexoma-score --json, "file"
first. OSError (with errno set) when the file cannot be read, ValueError
for an unknown scale.)";

const char* const RateFilesJsonDoc = R"(Rate files as lexoma-score --json does.

names, when given, are what the lines call the files, one for each path
(a worker of a cluster opens an absolute path, but the line names the file
as the command line gave it).

Returns (lines, failures, status): the JSON Lines as bytes, a list of
(index, reason) for the files that could not be read, and the exit status
lexoma-score would give (0 all rated, 1 some refused, 2 some unreadable).)";

const char* const FailedJsonDoc = R"(The error lines lexoma-score prints for
something that failed before it could be rated: a directory that could not
be listed, standard input that could not be read. file is what the lines
call it, name what their message calls it. Returns what rate_files_json
returns.)";

const char* const RateTextJsonDoc = R"(Rate a text as lexoma-score --json rates
a file of that name. Returns what rate_files_json returns.)";

const char* const SamplesDoc = R"(Rate a text sample after sample until it ends.

Returns the lines of lexoma-score --samples=all --json (with --explain when
explain is true) without "file": for each sample one dict per scale, with
"sample", "line" and "column" where it starts; then per scale a dict with
"document" holding the number of samples rated and refused and the mean,
lowest and highest scores.)";

const char* const SamplesFileDoc = R"(Rate a file sample after sample, as samples()
rates a text; each dict has "file". OSError when the file cannot be read.)";

const char* const ExplainDoc = R"(Rate the first sample of a text on one scale
with the evidence behind its counts: every sentence as counted (where it
starts, its words and syllables) and, on the human-interest and negativity
scales, every personal or negative word found. The dict of lexoma-score
--explain --json --scale=SCALE, without "file".)";

const char* const ExplainFileDoc = R"(explain() of a file; the dict has "file".
OSError when the file cannot be read.)";

const char* const FormulasDoc = R"(The standard readability formulas over the
whole text (Flesch reading ease, Flesch-Kincaid grade, Gunning fog, SMOG,
Coleman-Liau, Automated Readability Index) with the counts they use: the
dict of lexoma-score --formulas --json, without "file".)";

const char* const FormulasFileDoc = R"(formulas() of a file; the dict has "file".
OSError when the file cannot be read.)";

} // namespace
} // namespace lexoma_python

PYBIND11_MODULE(_lexoma, module) {
    namespace py = pybind11;
    using namespace lexoma_python;
    module.doc() = "The native part of lexoma: Lexoma's ratings on the engine library.";
    module.attr("__version__") = LEXOMA_VERSION;
    module.attr("SCALES") = ScaleNames();
    module.def("rate", &Rate, py::arg("text"), py::arg("scale") = "reading-ease", RateDoc);
    module.def("rate_file", &RateFileDicts, py::arg("path"), py::arg("scales") = py::none(),
               RateFileDoc);
    module.def("rate_files_json", &RateFilesJson, py::arg("paths"), py::arg("scales") = py::none(),
               py::arg("names") = py::none(), RateFilesJsonDoc);
    module.def("samples", &Samples, py::arg("text"), py::arg("scales") = py::none(),
               py::arg("explain") = false, SamplesDoc);
    module.def("samples_file", &SamplesFile, py::arg("path"), py::arg("scales") = py::none(),
               py::arg("explain") = false, SamplesFileDoc);
    module.def("explain", &Explain, py::arg("text"), py::arg("scale") = "reading-ease", ExplainDoc);
    module.def("explain_file", &ExplainFile, py::arg("path"), py::arg("scale") = "reading-ease",
               ExplainFileDoc);
    module.def("formulas", &Formulas, py::arg("text"), FormulasDoc);
    module.def("formulas_file", &FormulasFile, py::arg("path"), FormulasFileDoc);
    module.def("failed_json", &FailedJson, py::arg("file"), py::arg("error_code"),
               py::arg("reason"), py::arg("name"), py::arg("scales") = py::none(), FailedJsonDoc);
    module.def("rate_text_json", &RateTextJson, py::arg("text"), py::arg("name"),
               py::arg("scales") = py::none(), RateTextJsonDoc);
}
