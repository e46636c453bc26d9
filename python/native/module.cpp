// The native part of the Python package lexoma: the engine's ratings as
// dicts, and as the JSON Lines lexoma-score prints. The interpreter's lock is
// let go while the engine works, so threads rate in parallel.
#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "arguments.h"
#include "check_functions.h"
#include "counting_functions.h"
#include "document_functions.h"
#include "interrupts.h"
#include "lexoma/lexoma.h"
#include "rating_dict.h"
#include "ratings.h"
#include "sample_iterator.h"

#ifndef LEXOMA_VERSION
// Used when the build defines no version, so that __version__ is still a string.
#define LEXOMA_VERSION "0"
#endif

namespace lexoma_python {
namespace {

py::dict Rate(const py::object& text, const py::object& scaleName, const py::object& markupName) {
    // Names are resolved and the text's bytes taken before the lock is let go, since both read
    // Python objects. A bad name therefore ends the call before any rating.
    lexoma::Scale scale = ScaleOf(scaleName);
    lexoma::Markup markup = MarkupOf(markupName);
    std::string_view bytes = TextBytes(text);
    lexoma::Rating rating;
    {
        py::gil_scoped_release unlocked;
        rating = lexoma::rate(bytes, scale, markup);
    }
    return DictOf(rating);
}

// rate_file's list of dicts, or the OSError of a file that could not be read.
py::object DictsOrError(const std::vector<lexoma::Rating>& ratings, const FoundTexts& found,
                        const std::string& bytes, const py::handle& path) {
    // There must be at least one rating. The first one tells whether the file could be read, for
    // all scales at once.
    const lexoma::Rating& first = ratings.front();
    if (first.outcome == lexoma::Outcome::Error) {
        // The exception is returned as an object, not raised, so that rate_file can raise it and
        // rate_files can put it in its list.
        return FileError({first.error_code, first.reason}, path);
    }
    // One value for "file" is made from the first rating and shared by the dicts of all scales.
    return DictsOf(ratings, found, FileValue(first, bytes));
}

py::list RateFileDicts(const py::object& path, const py::object& scaleNames,
                       const py::object& markupName) {
    std::vector<lexoma::Scale> scales = ScalesOf(scaleNames);
    lexoma::Markup markup = MarkupOf(markupName);
    std::string bytes = PathBytes(path);
    // A file's ratings are freed by this thread's next call, without the
    // interpreter's lock: everything done with it held is done by one
    // thread at a time.
    static thread_local std::vector<lexoma::Rating> spent;
    std::vector<lexoma::Rating> ratings;
    FoundTexts found;
    {
        py::gil_scoped_release unlocked;
        // Frees what this thread's previous call left, before the new ratings are made, so a
        // thread keeps at most one file's ratings between calls.
        spent.clear();
        ratings = RateFile(bytes, scales, markup);
        // Looking up the shared strings needs only their own reading lock, so it is done here;
        // strings not found are decoded later, with the interpreter's lock.
        found = FindTexts(ratings);
    }
    py::object result = DictsOrError(ratings, found, bytes, path);
    // Only after the dicts are built, since DictsOrError reads the ratings.
    spent = std::move(ratings);
    // Anything but a list is the OSError made by DictsOrError. It is set as Python's current error
    // under its own type, and error_already_set then carries it out to the caller.
    if (!py::isinstance<py::list>(result)) {
        PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(result.ptr())), result.ptr());
        throw py::error_already_set();
    }
    return result;
}

// Many files for one release of the interpreter's lock: threads that rate
// one file a call hand the lock to one another twice a file, and past two
// threads those hand-overs cost more than the building of the dicts.
py::list RateFilesDicts(const py::object& paths, const py::object& scaleNames,
                        const py::object& markupName) {
    std::vector<lexoma::Scale> scales = ScalesOf(scaleNames);
    lexoma::Markup markup = MarkupOf(markupName);
    std::vector<py::object> given;
    std::vector<std::string> files;
    for (py::handle path : PathsIn(paths)) {
        // The path objects are kept beside their bytes, at the same index, because an error made
        // after the rating needs the object the caller gave.
        given.push_back(py::reinterpret_borrow<py::object>(path));
        files.push_back(PathBytes(path));
    }
    // Sized before the lock is let go, so that slot i belongs to file i whatever happens to the
    // others.
    std::vector<std::vector<lexoma::Rating>> ratings(files.size());
    InterruptCheck interrupt;
    std::vector<FoundTexts> found(files.size());
    {
        py::gil_scoped_release unlocked;
        // The question is put between files, not within one. InterruptCheck reads its clock at
        // every sixteenth call, so Python's handlers can first run before the file at index 15,
        // then before index 31. The size is compared first, so nothing is asked after the last
        // file.
        for (size_t i = 0; i < files.size() && !interrupt(); ++i) {
            ratings[i] = RateFile(files[i], scales, markup);
            found[i] = FindTexts(ratings[i]);
        }
    }
    // Must come before the dicts are built: after a stop the remaining slots hold empty vectors,
    // and DictsOrError takes the front of each.
    interrupt.RaiseIfInterrupted();
    py::list results(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        results[i] = DictsOrError(ratings[i], found[i], files[i], given[i]);
    }
    {
        // Freed without the lock too: once a batch, it costs no hand-over.
        py::gil_scoped_release unlocked;
        ratings = {};
        found = {};
    }
    return results;
}

py::tuple TupleOf(const JsonBatch& batch) {
    py::list failures;
    for (const FileFailure& failure : batch.failures) {
        // The index is the file's place in the batch, which lets the caller find the path it gave.
        failures.append(py::make_tuple(failure.index, failure.reason));
    }
    // The lines go out as bytes, so they are not decoded here and can be written out as they are.
    return py::make_tuple(py::bytes(batch.lines), failures, static_cast<int>(batch.status));
}

std::vector<std::string> PathList(const py::object& paths) {
    std::vector<std::string> list;
    for (py::handle path : PathsIn(paths)) {
        // Copied into strings of our own, which the engine can read while the lock is let go.
        list.push_back(PathBytes(path));
    }
    return list;
}

py::tuple RateFilesJson(const py::object& paths, const py::object& scaleNames,
                        const py::object& names) {
    std::vector<lexoma::Scale> scales = ScalesOf(scaleNames);
    std::vector<std::string> files = PathList(paths);
    // Without names, the lines call each file by its path.
    std::vector<std::string> shown = names.is_none() ? files : PathList(names);
    // Names and paths are matched by position, so three paths with two names end here in a
    // ValueError, before a file is rated.
    if (shown.size() != files.size()) {
        throw py::value_error("names must be as many as paths");
    }
    JsonBatch batch;
    InterruptCheck interrupt;
    {
        py::gil_scoped_release unlocked;
        // The whole batch runs in one release of the lock, and the stop function is handed down
        // instead of being asked here.
        batch = RateFilesAsJson(files, shown, scales, interrupt.AsStop());
    }
    interrupt.RaiseIfInterrupted();
    return TupleOf(batch);
}

py::tuple RateTextJson(const py::object& text, const py::object& name,
                       const py::object& scaleNames) {
    std::vector<lexoma::Scale> scales = ScalesOf(scaleNames);
    std::string_view bytes = TextBytes(text);
    // The name goes through the same conversion as a path, though it only labels the lines; what
    // is rated is the bytes.
    std::string file = PathBytes(name);
    JsonBatch batch;
    {
        py::gil_scoped_release unlocked;
        batch = RateTextAsJson(bytes, file, scales);
    }
    return TupleOf(batch);
}

py::tuple FailedJson(const py::object& file, int errorCode, const std::string& reason,
                     const py::object& name, const py::object& scaleNames) {
    // Nothing is rated here, and the lock stays held throughout. The result has the same tuple
    // shape as a rated batch, so a caller can handle both alike.
    return TupleOf(
        FailureAsJson(PathBytes(file), errorCode, reason, PathBytes(name), ScalesOf(scaleNames)));
}

py::tuple ScaleNames() {
    // The names are asked of the engine, so SCALES follows it; the default "reading-ease" in the
    // bindings and docs is spelled out separately. A scale added to the engine has to be added
    // here by hand.
    return py::make_tuple(lexoma::scale_name(lexoma::Scale::ReadingEase),
                          lexoma::scale_name(lexoma::Scale::HumanInterest),
                          lexoma::scale_name(lexoma::Scale::Negativity));
}

const char* const RateDoc = R"(rate(text, scale="reading-ease", *, markup="text")
--

Rate a text on one scale.

text is a str (rated as its UTF-8 encoding) or bytes (read as Lexoma reads
a file). Returns a dict with the members of one line of lexoma-score --json,
without "file". ValueError for an unknown scale.

markup is how the text is read: "text" (its bytes, as Lexoma reads a
file), "markdown" or "html" (the prose a reader sees); "auto" is "text",
since a text has no name.)";

const char* const RateFileDoc = R"(rate_file(path, scales=None, *, markup="text")
--

Rate a file on the scales given.

scales is None (all three), a scale name, or an iterable of names. Returns
one dict per scale, each with the members of lexoma-score --json, "file"
first. OSError (with errno set) when the file cannot be read, ValueError
for an unknown scale or markup.

markup is "text" (the default), "markdown", "html", or "auto" (by the
file's extension: .md .markdown .mdown, .html .htm .xhtml).)";

const char* const RateFilesDoc = R"(rate_files(paths, scales=None, *, markup="text")
--

Rate many files as rate_file() does, for one
release of the interpreter's lock: the way for threads to share a corpus.

Returns a list with, for each path in order, rate_file's list of dicts, or
the OSError rate_file would raise for it (returned, not raised, so that one
unreadable file does not cost the rest).)";

// This doc and those after it carry no signature line, and since pybind11's own is switched off,
// help() shows none for these functions.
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

const char* const IsExcludedNameDoc = R"(Whether a file of this name (bytes or
str, the last part of a path) is left out as no prose, as Lexoma's file
chooser and lexoma-score -r leave it out.)";

const char* const RateTextJsonDoc = R"(Rate a text as lexoma-score --json rates
a file of that name. Returns what rate_files_json returns.)";

} // namespace
} // namespace lexoma_python

// The name here must match the file name of the built library, since Python looks for an init
// function made from it.
PYBIND11_MODULE(_lexoma, module) {
    namespace py = pybind11;
    using namespace lexoma_python;
    module.doc() = "The native part of lexoma: Lexoma's ratings on the engine library.";
    module.attr("__version__") = LEXOMA_VERSION;
    module.attr("SCALES") = ScaleNames();
    // Each public function's doc starts with its signature in the form
    // Python's inspect reads ("name(args)" and a line "--"), which pybind11's
    // own line would hide.
    py::options options;
    // The setting lasts as long as the options object and is undone when that goes out of scope,
    // so the object must stay in this function, ahead of every def and Add call.
    options.disable_function_signatures();
    module.def("rate", &Rate, py::arg("text"), py::arg("scale") = "reading-ease", py::kw_only(),
               py::arg("markup") = "text", RateDoc);
    module.def("rate_file", &RateFileDicts, py::arg("path"), py::arg("scales") = py::none(),
               py::kw_only(), py::arg("markup") = "text", RateFileDoc);
    module.def("rate_files", &RateFilesDicts, py::arg("paths"), py::arg("scales") = py::none(),
               py::kw_only(), py::arg("markup") = "text", RateFilesDoc);
    // Unlike the functions above, this one takes no markup, and names may be given by position.
    module.def("rate_files_json", &RateFilesJson, py::arg("paths"), py::arg("scales") = py::none(),
               py::arg("names") = py::none(), RateFilesJsonDoc);
    AddDocumentFunctions(module);
    AddSampleIterator(module);
    AddCountingFunctions(module);
    AddCheckFunctions(module);
    module.def("failed_json", &FailedJson, py::arg("file"), py::arg("error_code"),
               py::arg("reason"), py::arg("name"), py::arg("scales") = py::none(), FailedJsonDoc);
    module.def("rate_text_json", &RateTextJson, py::arg("text"), py::arg("name"),
               py::arg("scales") = py::none(), RateTextJsonDoc);
    // The engine's own function is bound without a wrapper, so it runs with the lock held.
    module.def("is_excluded_name", &lexoma::is_excluded_name, py::arg("name"), IsExcludedNameDoc);
}
