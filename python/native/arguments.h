// The arguments of the module's functions turned into the engine's terms,
// with the exceptions Python code expects for bad ones.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>
#include <vector>

#include "lexoma/lexoma.h"
#include "lexoma/markup.h"
#include "ratings.h"

namespace lexoma_python {

namespace py = pybind11;

// The scale a name stands for; ValueError for any other name, TypeError for
// what is not a str.
lexoma::Scale ScaleOf(const py::handle& name);
// None for all three in their usual order, one name, or an iterable of
// names (repeats are rated once, in the order first given).
std::vector<lexoma::Scale> ScalesOf(const py::handle& scales);

// The markup a name stands for ("text", "markdown", "html", "auto");
// ValueError for any other name, TypeError for what is not a str.
lexoma::Markup MarkupOf(const py::handle& name);

// The bytes of a text: a str encoded as UTF-8, or bytes as they are. The
// view lives as long as the object.
std::string_view TextBytes(const py::handle& text);

// The bytes of a path (str, bytes or os.PathLike), encoded as the
// operating system expects.
std::string PathBytes(const py::handle& path);

// The iterator over a list (or any iterable) of paths. A str or bytes is
// one path, not a list of them: TypeError, rather than a rating of each
// character as a file.
py::iterator PathsIn(const py::handle& paths);

// OSError (or its subclass for the errno, as open() raises them) for a file
// that could not be rated.
py::object FileError(const FileProblem& problem, const py::handle& path);
[[noreturn]] void RaiseFileError(const FileProblem& problem, const py::handle& path);

} // namespace lexoma_python
