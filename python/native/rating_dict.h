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
// The texts of ratings among those that earlier dicts decoded, looked up
// without the interpreter's lock, so that it is held for less: an entry for
// each text of each report (its title, category, label, then its remark
// lines), null for a text not seen yet. The pointers stay valid for good.
struct FoundTexts {
    std::vector<PyObject*> texts;
};
FoundTexts FindTexts(const std::vector<lexoma::Rating>& ratings);
// The dicts of the ratings of one file, in order, each with "file" first;
// found is what FindTexts gave for the ratings.
py::list DictsOf(const std::vector<lexoma::Rating>& ratings, const FoundTexts& found,
                 const py::object& file);

// What the library's JSON writer prints, read back by the json module: for
// results that are rare enough that building their dicts by hand would only
// be a second copy of the writer to keep equal.
py::object ParsedJson(const std::string& json);

} // namespace lexoma_python
