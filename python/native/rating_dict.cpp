#include "rating_dict.h"

#include <array>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "lexoma/json.h"

namespace lexoma_python {
namespace {

// Every Python object made here is made with the interpreter's lock held,
// which makes its cost the part of a rating that threads cannot share: the
// dicts are built so that as little as possible happens per member.

// The member names as interned strings, made once, and dicts that already
// hold every member of a result in the order of its JSON line: a rating's
// dict is a copy of one of these with its values put in, which costs no
// growing of the table and no new keys.
struct MemberNames {
    py::str file{"file"}, scale{"scale"}, outcome{"outcome"}, message{"message"}, title{"title"},
        score{"score"}, category{"category"}, label{"label"}, bar{"bar"}, remarks{"remarks"};
    std::array<py::str, lexoma::count_fields.size()> counts;
    std::array<py::str, 3> scales;   // the values of "scale", in the order of Scale
    std::array<py::str, 4> outcomes; // the values of "outcome", in the order of Outcome
    py::dict report, report_of_file, refusal, refusal_of_file;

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
        report_of_file[file] = py::none();
        refusal_of_file[file] = py::none();
        for (py::dict* shape : {&report, &report_of_file}) {
            for (const py::str* name :
                 {&scale, &outcome, &title, &score, &category, &label, &bar, &remarks}) {
                (*shape)[*name] = py::none();
            }
            for (const py::str& name : counts) {
                (*shape)[name] = py::none();
            }
        }
        for (py::dict* shape : {&refusal, &refusal_of_file}) {
            for (const py::str* name : {&scale, &outcome, &message}) {
                (*shape)[*name] = py::none();
            }
        }
    }

    static void InternInPlace(py::str& name) {
        PyObject* raw = name.release().ptr();
        PyUnicode_InternInPlace(&raw);
        name = py::reinterpret_steal<py::str>(raw);
    }
};

// Texts of the engine are UTF-8 already; a byte that is not would come out
// of the JSON writer as U+FFFD, and decoding with "replace" does the same.
// A new reference, or null with the error set.
PyObject* TextOf(std::string_view text) {
    return PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
}

// Titles, categories and labels come from short fixed lists, and most remark
// lines recur from file to file: a str decoded once is shared from then on
// instead of being decoded, allocated and freed for every rating. Bounded,
// since lines with figures in them vary; past the bound a text is decoded
// as it comes. The strs are kept for good, so a thread may find one without
// the interpreter's lock (under the reading lock here) and take its
// reference later with it; only a new text is decoded with that lock held.
class SharedTexts {
  public:
    std::shared_lock<std::shared_mutex> Reading() const { return std::shared_lock(mutex_); }

    // With Reading() held: the str kept for text (borrowed), or null.
    PyObject* Find(std::string_view text) const {
        auto found = texts_.find(text);
        return found == texts_.end() ? nullptr : found->second;
    }

    // With the interpreter's lock: a new reference to the str of text
    // (found is what Find gave, if it was asked), or null with the error set.
    PyObject* Get(std::string_view text, PyObject* found = nullptr) {
        if (found == nullptr) {
            std::shared_lock reading(mutex_);
            found = Find(text);
        }
        if (found != nullptr) {
            Py_INCREF(found);
            return found;
        }
        PyObject* decoded = TextOf(text);
        std::unique_lock writing(mutex_);
        if (decoded != nullptr && texts_.size() < Bound &&
            texts_.emplace(std::string(text), decoded).second) {
            Py_INCREF(decoded);
        }
        return decoded;
    }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    static constexpr size_t Bound = 1 << 14;
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string, PyObject*, Hash, std::equal_to<>> texts_;
};

// Made without the interpreter, since threads without its lock ask for it.
SharedTexts& Texts() {
    // Never freed, as the strs in it.
    static SharedTexts* texts = new SharedTexts();
    return *texts;
}

// The texts of one rating after another, as FindTexts found them (or, with
// nothing found beforehand, looked up as they come).
class TextCursor {
  public:
    explicit TextCursor(const FoundTexts* found = nullptr) : found_(found) {}
    PyObject* Next(std::string_view text) {
        PyObject* known = found_ != nullptr ? found_->texts.at(next_++) : nullptr;
        return Texts().Get(text, known);
    }

  private:
    const FoundTexts* found_;
    size_t next_ = 0;
};

const MemberNames& Names() {
    // Never freed: the interpreter may be gone when static objects are
    // destroyed, and dropping a reference then would crash.
    static const MemberNames* names = new MemberNames();
    return *names;
}

// Takes over the reference to value; null stands for an error already set.
// The name is in the dict already, so this replaces a value in place.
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

py::dict CopyOf(const py::dict& dict) {
    PyObject* copy = PyDict_Copy(dict.ptr());
    if (copy == nullptr) {
        throw py::error_already_set();
    }
    return py::reinterpret_steal<py::dict>(copy);
}

// A new reference, or null with the error set.
PyObject* ListOf(const std::vector<std::string>& lines, TextCursor& texts) {
    PyObject* list = PyList_New(static_cast<Py_ssize_t>(lines.size()));
    for (size_t i = 0; list != nullptr && i < lines.size(); ++i) {
        PyObject* line = texts.Next(lines[i]);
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

// The members that differ between the reports of one reading.
void PutOwnMembers(py::dict& dict, TextCursor& texts, const lexoma::Rating& rating) {
    const MemberNames& names = Names();
    Put(dict, names.scale, names.scales[static_cast<size_t>(rating.scale)]);
    Put(dict, names.outcome, names.outcomes[static_cast<size_t>(rating.outcome)]);
    Put(dict, names.title, texts.Next(rating.title));
    Put(dict, names.score, rating.score);
    Put(dict, names.category, texts.Next(rating.category));
    Put(dict, names.label, texts.Next(rating.label));
    Put(dict, names.bar, rating.bar);
    Put(dict, names.remarks, ListOf(rating.remarks, texts));
}

void PutCounts(py::dict& dict, const MemberNames& names, const lexoma::Counts& counts) {
    for (size_t i = 0; i < lexoma::count_fields.size(); ++i) {
        Put(dict, names.counts[i], counts.*lexoma::count_fields[i].value);
    }
}

// Into a copy of the dict of a report with the given counts.
void PutChangedCounts(py::dict& dict, const MemberNames& names, const lexoma::Counts& counts,
                      const lexoma::Counts& before) {
    for (size_t i = 0; i < lexoma::count_fields.size(); ++i) {
        int lexoma::Counts::*value = lexoma::count_fields[i].value;
        if (counts.*value != before.*value) {
            Put(dict, names.counts[i], counts.*value);
        }
    }
}

// file is null for a text rated from memory.
py::dict NewDict(TextCursor& texts, const lexoma::Rating& rating, const py::object* file) {
    const MemberNames& names = Names();
    bool report = rating.outcome == lexoma::Outcome::Report;
    py::dict dict = CopyOf(report ? (file ? names.report_of_file : names.report)
                                  : (file ? names.refusal_of_file : names.refusal));
    if (file != nullptr) {
        Put(dict, names.file, *file);
    }
    if (report) {
        PutOwnMembers(dict, texts, rating);
        PutCounts(dict, names, rating.counts);
    } else {
        Put(dict, names.scale, names.scales[static_cast<size_t>(rating.scale)]);
        Put(dict, names.outcome, names.outcomes[static_cast<size_t>(rating.outcome)]);
        Put(dict, names.message, TextOf(rating.message));
    }
    return dict;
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
    TextCursor texts;
    return NewDict(texts, rating, nullptr);
}

py::dict DictOf(const lexoma::Rating& rating, const py::object& file) {
    TextCursor texts;
    return NewDict(texts, rating, &file);
}

FoundTexts FindTexts(const std::vector<lexoma::Rating>& ratings) {
    const SharedTexts& shared = Texts();
    FoundTexts found;
    std::shared_lock reading = shared.Reading();
    for (const lexoma::Rating& rating : ratings) {
        if (rating.outcome != lexoma::Outcome::Report) {
            continue;
        }
        for (std::string_view text :
             {std::string_view(rating.title), std::string_view(rating.category),
              std::string_view(rating.label)}) {
            found.texts.push_back(shared.Find(text));
        }
        for (const std::string& line : rating.remarks) {
            found.texts.push_back(shared.Find(line));
        }
    }
    return found;
}

py::list DictsOf(const std::vector<lexoma::Rating>& ratings, const FoundTexts& found,
                 const py::object& file) {
    TextCursor texts(&found);
    py::list dicts(ratings.size());
    for (size_t i = 0; i < ratings.size(); ++i) {
        const lexoma::Rating& rating = ratings[i];
        // The reports of one reading share their file and most counts: a
        // copy of the previous dict keeps those members and their values.
        bool sharesReading = i > 0 && rating.outcome == lexoma::Outcome::Report &&
                             ratings[i - 1].outcome == lexoma::Outcome::Report;
        py::dict dict;
        if (sharesReading) {
            dict = CopyOf(py::reinterpret_borrow<py::dict>(PyList_GET_ITEM(dicts.ptr(), i - 1)));
            PutOwnMembers(dict, texts, rating);
            PutChangedCounts(dict, Names(), rating.counts, ratings[i - 1].counts);
        } else {
            dict = NewDict(texts, rating, &file);
        }
        PyList_SET_ITEM(dicts.ptr(), static_cast<Py_ssize_t>(i), dict.release().ptr());
    }
    return dicts;
}

py::object ParsedJson(const std::string& json) {
    return py::module_::import("json").attr("loads")(py::str(json));
}

} // namespace lexoma_python
