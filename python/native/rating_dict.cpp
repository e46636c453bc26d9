#include "rating_dict.h"

#include <array>
#include <string>
#include <vector>

#include "lexoma/json.h"

namespace lexoma_python {
namespace {

// The member names as interned strings, made once: a dict of some twenty
// members per rating is built many thousand times a second, and making each
// name anew would cost as much as the rest of the dict.
struct MemberNames {
    py::str file{"file"}, scale{"scale"}, outcome{"outcome"}, message{"message"}, title{"title"},
        score{"score"}, category{"category"}, label{"label"}, bar{"bar"}, remarks{"remarks"};
    std::array<py::str, lexoma::count_fields.size()> counts;
    std::array<py::str, 3> scales;   // the values of "scale", in the order of Scale
    std::array<py::str, 4> outcomes; // the values of "outcome", in the order of Outcome

    MemberNames() {
        for (size_t i = 0; i < counts.size(); ++i) {
            counts[i] = py::str(lexoma::count_fields[i].name);
        }
        for (size_t i = 0; i < scales.size(); ++i) {
            std::string_view name = lexoma::scale_name(static_cast<lexoma::Scale>(i));
            scales[i] = py::str(name.data(), name.size());
        }
        for (size_t i = 0; i < outcomes.size(); ++i) {
            std::string_view name = lexoma::outcome_name(static_cast<lexoma::Outcome>(i));
            outcomes[i] = py::str(name.data(), name.size());
        }
        for (py::str* name : {&file, &scale, &outcome, &message, &title, &score, &category, &label,
                              &bar, &remarks}) {
            InternInPlace(*name);
        }
        for (py::str& name : counts) {
            InternInPlace(name);
        }
    }

    static void InternInPlace(py::str& name) {
        PyObject* raw = name.release().ptr();
        PyUnicode_InternInPlace(&raw);
        name = py::reinterpret_steal<py::str>(raw);
    }
};

const MemberNames& Names() {
    // Never freed: the interpreter may be gone when static objects are
    // destroyed, and dropping a reference then would crash.
    static const MemberNames* names = new MemberNames();
    return *names;
}

// Texts of the engine are UTF-8 already; a byte that is not would come out
// of the JSON writer as U+FFFD, and decoding with "replace" does the same.
// A new reference, or null with the error set.
PyObject* TextOf(std::string_view text) {
    return PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
}

// The dict is filled through the C interface: a rating's dict is built
// while the interpreter's lock is held, which makes its cost the part of a
// rating that threads cannot share.
// Takes over the reference to value; null stands for an error already set.
void Put(py::dict& dict, const py::str& name, PyObject* value) {
    if (value == nullptr) {
        throw py::error_already_set();
    }
    int failed = PyDict_SetItem(dict.ptr(), name.ptr(), value);
    Py_DECREF(value);
    if (failed != 0) {
        throw py::error_already_set();
    }
}

void Put(py::dict& dict, const py::str& name, const py::object& value) {
    Put(dict, name, value.inc_ref().ptr());
}

void Put(py::dict& dict, const py::str& name, int number) {
    Put(dict, name, PyLong_FromLong(number));
}

// A new reference, or null with the error set.
PyObject* ListOf(const std::vector<std::string>& lines) {
    PyObject* list = PyList_New(static_cast<Py_ssize_t>(lines.size()));
    for (size_t i = 0; list != nullptr && i < lines.size(); ++i) {
        PyObject* line = TextOf(lines[i]);
        if (line == nullptr) {
            Py_CLEAR(list);
            break;
        }
        PyList_SET_ITEM(list, static_cast<Py_ssize_t>(i), line);
    }
    return list;
}

bool PlainAscii(std::string_view text) {
    for (unsigned char ch : text) {
        if (ch < 0x20 || ch > 0x7E) {
            return false;
        }
    }
    return true;
}

void AddReport(py::dict& dict, const MemberNames& names, const lexoma::Rating& rating) {
    Put(dict, names.title, TextOf(rating.title));
    Put(dict, names.score, rating.score);
    Put(dict, names.category, TextOf(rating.category));
    Put(dict, names.label, TextOf(rating.label));
    Put(dict, names.bar, rating.bar);
    Put(dict, names.remarks, ListOf(rating.remarks));
    for (size_t i = 0; i < lexoma::count_fields.size(); ++i) {
        Put(dict, names.counts[i], rating.counts.*lexoma::count_fields[i].value);
    }
}

void AddRating(py::dict& dict, const MemberNames& names, const lexoma::Rating& rating) {
    Put(dict, names.scale, names.scales[static_cast<size_t>(rating.scale)]);
    Put(dict, names.outcome, names.outcomes[static_cast<size_t>(rating.outcome)]);
    if (rating.outcome == lexoma::Outcome::Report) {
        AddReport(dict, names, rating);
    } else {
        Put(dict, names.message, TextOf(rating.message));
    }
}
} // namespace

py::object FileValue(const lexoma::Rating& rating, std::string_view path) {
    if (PlainAscii(path)) {
        return py::str(path.data(), path.size());
    }
    // A name with control characters or bytes above ASCII gets whatever the
    // JSON writer makes of it (escapes, lone surrogates), read back.
    return ParsedJson(lexoma::to_json(rating, path))["file"];
}

py::dict DictOf(const lexoma::Rating& rating) {
    py::dict dict;
    AddRating(dict, Names(), rating);
    return dict;
}

py::dict DictOf(const lexoma::Rating& rating, const py::object& file) {
    const MemberNames& names = Names();
    py::dict dict;
    Put(dict, names.file, file);
    AddRating(dict, names, rating);
    return dict;
}

py::object ParsedJson(const std::string& json) {
    return py::module_::import("json").attr("loads")(py::str(json));
}

} // namespace lexoma_python
