#include "rating_dict.h"

#include <array>
#include <string>

#include "lexoma/json.h"

namespace lexoma_python {
namespace {

// The counters and measures in the order and under the names of the JSON
// objects.
struct CountMember {
    const char* name;
    int lexoma::Counts::*value;
};

constexpr std::array<CountMember, 16> CountMembers = {{
    {"WordTotal", &lexoma::Counts::word_total},
    {"SentenceTotal", &lexoma::Counts::sentence_total},
    {"SyllableTotal", &lexoma::Counts::syllable_total},
    {"RawWordTotal", &lexoma::Counts::raw_word_total},
    {"PersonalWordTotal", &lexoma::Counts::personal_word_total},
    {"PersonalSentenceTotal", &lexoma::Counts::personal_sentence_total},
    {"NegativeWordTotal", &lexoma::Counts::negative_word_total},
    {"NegativeSentenceTotal", &lexoma::Counts::negative_sentence_total},
    {"WordsPerSentence", &lexoma::Counts::words_per_sentence},
    {"PersonalWordPercent", &lexoma::Counts::personal_word_percent},
    {"PersonalSentencePercent", &lexoma::Counts::personal_sentence_percent},
    {"NegativeWordPercent", &lexoma::Counts::negative_word_percent},
    {"NegativeSentencePercent", &lexoma::Counts::negative_sentence_percent},
    {"ReadingEaseScore", &lexoma::Counts::reading_ease_score},
    {"HumanInterestScore", &lexoma::Counts::human_interest_score},
    {"PositivityScore", &lexoma::Counts::positivity_score},
}};

// The member names as interned strings, made once: a dict of some twenty
// members per rating is built many thousand times a second, and making each
// name anew would cost as much as the rest of the dict.
struct MemberNames {
    py::str file{"file"}, scale{"scale"}, outcome{"outcome"}, message{"message"}, title{"title"},
        score{"score"}, category{"category"}, label{"label"}, bar{"bar"}, remarks{"remarks"};
    std::array<py::str, CountMembers.size()> counts;

    MemberNames() {
        for (size_t i = 0; i < counts.size(); ++i) {
            counts[i] = py::str(CountMembers[i].name);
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
py::str TextOf(std::string_view text) {
    PyObject* decoded =
        PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
    if (decoded == nullptr) {
        throw py::error_already_set();
    }
    return py::reinterpret_steal<py::str>(decoded);
}

bool PlainAscii(std::string_view text) {
    for (unsigned char ch : text) {
        if (ch < 0x20 || ch > 0x7E) {
            return false;
        }
    }
    return true;
}

// A name with control characters or bytes above ASCII gets whatever the
// JSON writer makes of it (escapes, replacement characters), read back.
py::object FileValue(const lexoma::Rating& rating, std::string_view path) {
    if (PlainAscii(path)) {
        return py::str(path.data(), path.size());
    }
    return ParsedJson(lexoma::to_json(rating, path))["file"];
}

void AddReport(py::dict& dict, const MemberNames& names, const lexoma::Rating& rating) {
    dict[names.title] = TextOf(rating.title);
    dict[names.score] = py::int_(rating.score);
    dict[names.category] = TextOf(rating.category);
    dict[names.label] = TextOf(rating.label);
    dict[names.bar] = py::int_(rating.bar);
    py::list remarks(rating.remarks.size());
    for (size_t i = 0; i < rating.remarks.size(); ++i) {
        remarks[i] = TextOf(rating.remarks[i]);
    }
    dict[names.remarks] = std::move(remarks);
    for (size_t i = 0; i < CountMembers.size(); ++i) {
        dict[names.counts[i]] = py::int_(rating.counts.*CountMembers[i].value);
    }
}

void AddRating(py::dict& dict, const MemberNames& names, const lexoma::Rating& rating) {
    dict[names.scale] = TextOf(lexoma::scale_name(rating.scale));
    dict[names.outcome] = TextOf(lexoma::outcome_name(rating.outcome));
    if (rating.outcome == lexoma::Outcome::Report) {
        AddReport(dict, names, rating);
    } else {
        dict[names.message] = TextOf(rating.message);
    }
}
} // namespace

py::dict DictOf(const lexoma::Rating& rating) {
    py::dict dict;
    AddRating(dict, Names(), rating);
    return dict;
}

py::dict DictOf(const lexoma::Rating& rating, std::string_view path) {
    const MemberNames& names = Names();
    py::dict dict;
    dict[names.file] = FileValue(rating, path);
    AddRating(dict, names, rating);
    return dict;
}

py::object ParsedJson(const std::string& json) {
    return py::module_::import("json").attr("loads")(py::str(json));
}

} // namespace lexoma_python
