// Ratings as Python dicts holding exactly the members and values of the
// objects `lexoma-score --json` prints.
#pragma once

#include <pybind11/pybind11.h>

#include <string_view>
#include <vector>

#include "lexoma/lexoma.h"

namespace lexoma_python {

namespace py = pybind11;

// The dict of a rating without "file", as for a text rated from memory.
py::dict DictOf(const lexoma::Rating& rating);
// The value of "file" for the file at path (the bytes of the path as given):
// what json.loads gives for that member of its JSON line. The same for every
// rating of the file.
py::object FileValue(const lexoma::Rating& rating, std::string_view path);
// The dict of a rating with "file" first.
py::dict DictOf(const lexoma::Rating& rating, const py::object& file);
// The dicts of the ratings of one file, in order, each with "file" first.
py::list DictsOf(const std::vector<lexoma::Rating>& ratings, const py::object& file);

// What the library's JSON writer prints, read back by the json module: for
// results that are rare enough that building their dicts by hand would only
// be a second copy of the writer to keep equal.
py::object ParsedJson(const std::string& json);

} // namespace lexoma_python
