// The records' schemas: a rating, a sample with its evidence, a document's
// score and the formulas, each as one JSON object.
#include "lexoma/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/rating.h"
#include "engine/scale_table.h"
#include "present/json_pen.h"

namespace lexoma {
// Because the namespace is inline, callers write lexoma::to_json without v1, while v1 still
// becomes part of the symbol names.
inline namespace LEXOMA_API v1 {
namespace {
using namespace json_pen;

// The writers below open members after an object's brace, which is in out.
void AppendName(std::string& out, std::string_view name) {
    // Writing through a pen does not test for space, so the size asked of Room must be an upper
    // bound for all that is written before the Room ends.
    Room room(out, MostForFrame(name.size()));
    PutName(room.pen, name);
}

void AppendMember(std::string& out, std::string_view name, std::string_view text) {
    // Escapes can make a JSON string longer than its text, so the bound comes from MostForString
    // and not from the plain size.
    Room room(out, MostForFrame(name.size()) + MostForString(text.size()));
    PutName(room.pen, name);
    PutString(room.pen, text);
}

void AppendMember(std::string& out, std::string_view name, int number) {
    Room room(out, MostForFrame(name.size()) + MostForNumber);
    PutName(room.pen, name);
    PutNumber(room.pen, number);
}

// The Put functions write into a Room their caller has already made. Whatever a rating writes
// through them must therefore be counted in MostForRating.
void PutMember(char*& pen, std::string_view name, std::string_view text) {
    PutName(pen, name);
    PutString(pen, text);
}

void PutMember(char*& pen, std::string_view name, int number) {
    PutName(pen, name);
    PutNumber(pen, number);
}

// The result depends on the field names alone, not on the values, which is why MostForRating works
// it out once and keeps it.
size_t MostForCounts() {
    size_t most = 0;
    for (const CountField& field : count_fields) {
        most += MostForFrame(std::strlen(field.name)) + MostForNumber;
    }
    return most;
}

// The frames of the counts' members (each follows another member), made once.
class CountFrames {
  public:
    // The leading comma can be part of the frame because PutReport writes the counts after the
    // remarks, so none of them is the first member of its object.
    CountFrames() {
        for (size_t i = 0; i < count_fields.size(); ++i) {
            frames_[i] = std::string(",\"") + count_fields[i].name + "\":";
        }
    }
    // The view points into frames_ and is valid only as long as this object lives; PutReport keeps
    // a static one.
    std::string_view Of(size_t index) const { return frames_[index]; }

  private:
    std::array<std::string, count_fields.size()> frames_;
};

// The names of the members a rating's object may have, with their frames.
constexpr size_t MostForRatingNames = 160;

// Adds up an upper bound for the whole object before anything is written. It counts the texts of a
// report and those of a refusal together, though one rating writes only one of the two sets, so
// the outcome need not be looked at.
size_t MostForRating(const Rating& rating, std::optional<std::string_view> file) {
    static const size_t counts = MostForCounts();
    size_t most = 2 + MostForRatingNames + counts + 4 * MostForNumber;
    most += file ? MostForString(file->size()) : 0;
    most += MostForString(scale_name(rating.scale).size());
    most += MostForString(outcome_name(rating.outcome).size());
    for (const std::string* text :
         {&rating.title, &rating.category, &rating.label, &rating.message, &rating.reason}) {
        most += MostForString(text->size());
    }
    for (const std::string& line : rating.remarks) {
        // The extra 1 is the comma that PutReport writes behind each remark.
        most += 1 + MostForString(line.size());
    }
    if (rating.remarks_left_out) {
        // Remarks left out of the rating are composed only while the object is being written, so
        // their real sizes are not known here. The bound relies on ComposeRemarks giving no more
        // than MaxRemarkLines lines of at most RemarkPieceLimit characters.
        most += engine::MaxRemarkLines * (1 + MostForString(engine::RemarkPieceLimit));
    }
    return most;
}

void PutReport(char*& pen, const Rating& rating) {
    PutMember(pen, "title", rating.title);
    PutMember(pen, "score", rating.score);
    PutMember(pen, "category", rating.category);
    PutMember(pen, "label", rating.label);
    PutMember(pen, "bar", rating.bar);
    PutName(pen, "remarks");
    *pen++ = '[';
    // The remarks are either composed now from the rating's other data or taken as stored. Both
    // ways write the same kind of array, so a reader of the JSON cannot tell them apart.
    if (rating.remarks_left_out) {
        engine::RemarkText text;
        engine::ComposeRemarks(rating, text);
        for (std::string_view line : text.Lines()) {
            PutString(pen, line);
            *pen++ = ',';
        }
    } else {
        for (const std::string& line : rating.remarks) {
            PutString(pen, line);
            *pen++ = ',';
        }
    }
    // Takes back the comma behind the last remark. Without remarks the character before the pen is
    // '[' and stays; a remark's own comma cannot be meant, since a string ends with its quote.
    if (pen[-1] == ',') {
        --pen;
    }
    *pen++ = ']';
    static const CountFrames frames;
    for (size_t i = 0; i < count_fields.size(); ++i) {
        Put(pen, frames.Of(i));
        // The table entry holds a pointer to a member of the counts, so name and value come from
        // the same row and cannot get out of step.
        PutNumber(pen, rating.counts.*count_fields[i].value);
    }
}

// Chosen by overload for values of type long long. The longest one has 20 characters with its
// sign, so the conversion into 24 cannot fail.
void AppendMember(std::string& out, std::string_view name, long long number) {
    AppendName(out, name);
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

void AppendFlag(std::string& out, std::string_view name, bool value) {
    AppendName(out, name);
    out += value ? "true" : "false";
}

void AppendNull(std::string& out, std::string_view name) {
    AppendName(out, name);
    out += "null";
}

// The shortest decimal that reads back as the same double.
void AppendDecimal(std::string& out, std::string_view name, double value) {
    // JSON has no way to write infinity or NaN, so such a value becomes null and the member is
    // still present.
    if (!std::isfinite(value)) {
        AppendNull(out, name);
        return;
    }
    AppendName(out, name);
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308.
    char digits[32];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendPosition(std::string& out, const Position& at) {
    AppendMember(out, "line", at.line);
    AppendMember(out, "column", at.column);
}

void AppendSentences(std::string& out, const Evidence& evidence, Scale scale) {
    const engine::ScaleRow& row = engine::RowOf(scale);
    AppendName(out, "sentences");
    out += '[';
    for (const SentenceEvidence& sentence : evidence.sentences) {
        // Each finished element ends with '}', so a '[' at the end means that this is the first
        // one and needs no comma.
        if (out.back() != '[') {
            out += ',';
        }
        out += '{';
        AppendPosition(out, sentence.start);
        AppendMember(out, "words", sentence.words);
        AppendMember(out, "syllables", sentence.syllables);
        AppendFlag(out, "tail_estimated", sentence.tail_estimated);
        AppendMember(out, "tail_words", sentence.tail_words);
        // The flag and its member name both come from the scale's row. A scale without a word list
        // writes no flag at all, rather than a false one.
        if (row.listed != engine::ListedWords::None) {
            bool listed =
                row.listed == engine::ListedWords::Personal ? sentence.personal : sentence.negative;
            AppendFlag(out, row.sentenceFlag, listed);
        }
        out += '}';
    }
    out += ']';
}

void AppendListedWords(std::string& out, std::string_view name,
                       const std::vector<ListedWord>& words) {
    AppendName(out, name);
    out += '[';
    for (const ListedWord& word : words) {
        if (out.back() != '[') {
            out += ',';
        }
        out += '{';
        AppendMember(out, "word", std::string_view(word.word));
        AppendPosition(out, word.at);
        AppendMember(out, "sentence", word.sentence);
        AppendMember(out, "matches", word.matches);
        out += '}';
    }
    out += ']';
}

// Differs from AppendListedWords in the last member: a long word carries its syllables, a listed
// word its matches.
void AppendLongWords(std::string& out, std::string_view name, const std::vector<LongWord>& words) {
    AppendName(out, name);
    out += '[';
    for (const LongWord& word : words) {
        if (out.back() != '[') {
            out += ',';
        }
        out += '{';
        AppendMember(out, "word", std::string_view(word.word));
        AppendPosition(out, word.at);
        AppendMember(out, "sentence", word.sentence);
        AppendMember(out, "syllables", word.syllables);
        out += '}';
    }
    out += ']';
}

// The evidence of a scale: the sentences, with the flags of its own list,
// and the words found of that list; for reading ease, the long words.
void AppendEvidence(std::string& out, const Evidence& evidence, Scale scale) {
    AppendMember(out, "raw_syllable_total", evidence.raw_syllable_total);
    AppendSentences(out, evidence, scale);
    const engine::ScaleRow& row = engine::RowOf(scale);
    // The array's member name comes from the row in all three cases; the case decides which words
    // fill it and in which form.
    switch (row.listed) {
    case engine::ListedWords::None:
        AppendLongWords(out, row.wordsMember, evidence.long_words);
        break;
    case engine::ListedWords::Personal:
        AppendListedWords(out, row.wordsMember, evidence.personal_words);
        break;
    case engine::ListedWords::Negative:
        AppendListedWords(out, row.wordsMember, evidence.negative_words);
        break;
    }
}

// Leaves the object open, so the caller must write the closing brace. An empty file name still
// gives a "file" member; only an absent one leaves it out. The name must not point into out, whose
// storage may move as it grows.
void OpenObject(std::string& out, std::optional<std::string_view> file) {
    out += '{';
    if (file) {
        AppendMember(out, "file", *file);
    }
}
} // namespace

void append_json(std::string& out, const Rating& rating, std::optional<std::string_view> file) {
    Room room(out, MostForRating(rating, file));
    // A reference, so that the helpers move the Room's own pen. With a copy, the Room would not
    // learn how far the text reaches.
    char*& pen = room.pen;
    *pen++ = '{';
    if (file) {
        PutMember(pen, "file", *file);
    }
    PutMember(pen, "scale", scale_name(rating.scale));
    PutMember(pen, "outcome", outcome_name(rating.outcome));
    if (rating.outcome == Outcome::Report) {
        PutReport(pen, rating);
    } else {
        PutMember(pen, "message", rating.message);
        // A reason is written for errors alone, and only when there is one; other outcomes that
        // are not reports carry just the message.
        if (rating.outcome == Outcome::Error && !rating.reason.empty()) {
            PutMember(pen, "reason", rating.reason);
        }
    }
    *pen++ = '}';
}

std::string to_json(const Rating& rating, std::string_view file) {
    std::string out;
    // A starting size that spares small objects repeated growth, not a limit: append_json makes
    // the room it needs.
    out.reserve(1024);
    append_json(out, rating, file);
    return out;
}

std::string to_json(const Rating& rating) {
    std::string out;
    out.reserve(1024);
    append_json(out, rating);
    return out;
}

void append_json(std::string& out, const Sample& sample, Scale scale, bool evidence,
                 std::optional<std::string_view> file) {
    OpenObject(out, file);
    AppendMember(out, "sample", sample.number);
    AppendPosition(out, sample.start);
    // The rating's own object goes on from here, without its opening brace.
    size_t ratingStart = out.size();
    // The scale's numeric value is the index, so the ratings must be stored in the order of the
    // enum. The file is not handed on, since OpenObject has already written it.
    const Rating& rating = sample.ratings[static_cast<size_t>(scale)];
    append_json(out, rating);
    // Joins the two objects into one: {"sample":2,"line":9,"column":1 followed by {"scale":...
    // becomes {"sample":2,"line":9,"column":1,"scale":... with the second brace turned into a
    // comma.
    out[ratingStart] = ',';
    if (evidence && rating.outcome == Outcome::Report) {
        // Removes the rating's closing brace so that the evidence becomes further members of the
        // same object, which is then closed again. This needs out to end exactly with that brace.
        out.pop_back();
        AppendEvidence(out, sample.evidence, scale);
        out += '}';
    }
}

void append_json(std::string& out, const DocumentScore& score,
                 std::optional<std::string_view> file) {
    OpenObject(out, file);
    AppendMember(out, "scale", scale_name(score.scale));
    AppendName(out, "document");
    out += '{';
    AppendMember(out, "samples", score.samples);
    AppendMember(out, "refused", score.refused);
    // Without a rated sample there is nothing to score, so the same five names are written with
    // null. Readers find the same members either way; a name added to one branch belongs in the
    // other too.
    if (score.samples > 0) {
        AppendMember(out, "score", score.score);
        AppendMember(out, "category", std::string_view(score.category));
        AppendMember(out, "label", std::string_view(score.label));
        AppendMember(out, "lowest", score.lowest);
        AppendMember(out, "highest", score.highest);
    } else {
        for (const char* name : {"score", "category", "label", "lowest", "highest"}) {
            AppendNull(out, name);
        }
    }
    // Closes the inner "document" object and then the one OpenObject began.
    out += "}}";
}

void append_json(std::string& out, const Formulas& formulas, std::optional<std::string_view> file) {
    OpenObject(out, file);
    AppendMember(out, "outcome", outcome_name(formulas.outcome));
    if (formulas.outcome != Outcome::Report) {
        AppendMember(out, "message", std::string_view(formulas.message));
    }
    AppendName(out, "formulas");
    // The values are written only for a report; otherwise "formulas" is null and the message above
    // tells why. The counts below follow in both cases.
    if (formulas.outcome == Outcome::Report) {
        const FormulaValues& values = formulas.values;
        out += '{';
        AppendDecimal(out, "flesch_reading_ease", values.flesch_reading_ease);
        AppendDecimal(out, "flesch_kincaid_grade", values.flesch_kincaid_grade);
        AppendDecimal(out, "gunning_fog", values.gunning_fog);
        AppendDecimal(out, "smog_grade", values.smog_grade);
        AppendDecimal(out, "coleman_liau_index", values.coleman_liau_index);
        AppendDecimal(out, "automated_readability_index", values.automated_readability_index);
        AppendDecimal(out, "lix", values.lix);
        AppendDecimal(out, "linsear_write", values.linsear_write);
        AppendDecimal(out, "consensus_grade", values.consensus_grade);
        AppendDecimal(out, "reading_time_seconds", values.reading_time_seconds);
        out += '}';
    } else {
        out += "null";
    }
    const FormulaCounts& counts = formulas.counts;
    AppendName(out, "counts");
    out += '{';
    AppendMember(out, "words", counts.words);
    AppendMember(out, "sentences", counts.sentences);
    AppendMember(out, "syllables", counts.syllables);
    AppendMember(out, "letters", counts.letters);
    AppendMember(out, "polysyllables", counts.polysyllables);
    AppendMember(out, "complex_words", counts.complex_words);
    AppendMember(out, "words_over_six_letters", counts.words_over_six_letters);
    out += "}}";
}

// Gives the sample's rating on the one scale asked for; the evidence appears only if that rating
// is a report.
std::string to_json(const Sample& sample, Scale scale, bool evidence) {
    std::string out;
    append_json(out, sample, scale, evidence);
    return out;
}

std::string to_json(const DocumentScore& score) {
    std::string out;
    append_json(out, score);
    return out;
}

std::string to_json(const Formulas& formulas) {
    std::string out;
    append_json(out, formulas);
    return out;
}

} // namespace v1
} // namespace lexoma
