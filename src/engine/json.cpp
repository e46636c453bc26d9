#include "lexoma/json.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexoma {
inline namespace LEXOMA_API v1 {
namespace {

// The bytes that may follow a UTF-8 lead byte as its second byte; the rest
// of a sequence is 0x80 to 0xBF. Shortest forms only, no surrogates, nothing
// above U+10FFFF. A lead outside 0xC2-0xF4 gives length 0.
struct LeadRule {
    int length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

LeadRule RuleOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (lead == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (lead == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (lead == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (lead == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

// How many bytes at pos form a valid sequence (its length), or, as a
// negative number, how many bytes form the longest start of one that went
// wrong: the byte that broke it is read again as the start of the next.
int MeasureSequence(std::string_view text, size_t pos) {
    LeadRule rule = RuleOf(static_cast<unsigned char>(text[pos]));
    if (rule.length == 0) {
        return -1;
    }
    for (int i = 1; i < rule.length; ++i) {
        if (pos + i >= text.size()) {
            return -i;
        }
        unsigned char next = static_cast<unsigned char>(text[pos + i]);
        unsigned char low = i == 1 ? rule.secondLow : 0x80;
        unsigned char high = i == 1 ? rule.secondHigh : 0xBF;
        if (next < low || next > high) {
            return -i;
        }
    }
    return rule.length;
}

void AppendEscapedControl(std::string& out, unsigned char ch) {
    static const char Hex[] = "0123456789abcdef";
    switch (ch) {
    case '\b':
        out += "\\b";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        out += "\\u00";
        out += Hex[ch >> 4];
        out += Hex[ch & 0x0F];
    }
}

// Printable ASCII other than quote and backslash, which goes out as it is.
bool Plain(unsigned char ch) {
    return ch >= 0x20 && ch < 0x80 && ch != '"' && ch != '\\';
}

// How many characters from p on (at most size) are plain; sixteen are looked
// at in one step where the processor can.
size_t PlainRunLength(const char* p, size_t size) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= size; i += 16) {
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Compared as signed bytes, those above 127 are below 32 too.
        __m128i stop = _mm_or_si128(_mm_cmplt_epi8(c, _mm_set1_epi8(0x20)),
                                    _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8('"')),
                                                 _mm_cmpeq_epi8(c, _mm_set1_epi8('\\'))));
        unsigned found = static_cast<unsigned>(_mm_movemask_epi8(stop));
        if (found != 0) {
            return i + static_cast<size_t>(std::countr_zero(found));
        }
    }
#endif
    while (i < size && Plain(static_cast<unsigned char>(p[i]))) {
        ++i;
    }
    return i;
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    size_t pos = 0;
    while (pos < text.size()) {
        // A run of plain characters at once: remarks and most names are
        // nothing else, and a character at a time cost more than the rating.
        size_t run = pos + PlainRunLength(text.data() + pos, text.size() - pos);
        out.append(text, pos, run - pos);
        pos = run;
        if (pos == text.size()) {
            break;
        }
        unsigned char ch = static_cast<unsigned char>(text[pos]);
        if (ch >= 0x80) {
            int length = MeasureSequence(text, pos);
            if (length > 0) {
                out.append(text, pos, static_cast<size_t>(length));
                pos += static_cast<size_t>(length);
            } else {
                // Each byte that is not part of a character as the lone
                // surrogate U+DC00 + byte, so that names which differ only in
                // such bytes stay different.
                static const char Hex[] = "0123456789abcdef";
                out += "\\udc";
                out += Hex[ch >> 4];
                out += Hex[ch & 0x0F];
                ++pos;
            }
            continue;
        }
        if (ch < 0x20) {
            AppendEscapedControl(out, ch);
        } else if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else {
            out += static_cast<char>(ch);
        }
        ++pos;
    }
    out += '"';
}

// Opens a member: a comma unless it is the first, then the quoted name.
// A member's name, with the comma before it and the colon after, made in a
// piece of its own and appended at once: a line holds some sixty members, and
// an append for each character of the frame cost more than the names.
struct NamePiece {
    char text[64];
    size_t size = 0;
    NamePiece(const std::string& out, std::string_view name) {
        if (out.back() != '{') {
            text[size++] = ',';
        }
        text[size++] = '"';
        std::memcpy(text + size, name.data(), name.size());
        size += name.size();
        text[size++] = '"';
        text[size++] = ':';
    }
    // Room for the frame and the digits of any int beside the name.
    static bool Holds(std::string_view name) { return name.size() + 16 <= sizeof text; }
};

void AppendName(std::string& out, std::string_view name) {
    if (!NamePiece::Holds(name)) {
        out += out.back() != '{' ? ",\"" : "\"";
        out += name;
        out += "\":";
        return;
    }
    NamePiece piece(out, name);
    out.append(piece.text, piece.size);
}

void AppendMember(std::string& out, std::string_view name, std::string_view text) {
    AppendName(out, name);
    AppendString(out, text);
}

void AppendMember(std::string& out, std::string_view name, int number) {
    if (!NamePiece::Holds(name)) {
        AppendName(out, name);
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        return;
    }
    NamePiece piece(out, name);
    char* end = std::to_chars(piece.text + piece.size, piece.text + sizeof piece.text, number).ptr;
    out.append(piece.text, static_cast<size_t>(end - piece.text));
}

void AppendCounts(std::string& out, const Counts& counts) {
    for (const CountField& field : count_fields) {
        AppendMember(out, field.name, counts.*field.value);
    }
}

void AppendReport(std::string& out, const Rating& rating) {
    AppendMember(out, "title", rating.title);
    AppendMember(out, "score", rating.score);
    AppendMember(out, "category", rating.category);
    AppendMember(out, "label", rating.label);
    AppendMember(out, "bar", rating.bar);
    AppendName(out, "remarks");
    out += '[';
    for (size_t i = 0; i < rating.remarks.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendString(out, rating.remarks[i]);
    }
    out += ']';
    AppendCounts(out, rating.counts);
}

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
    if (!std::isfinite(value)) {
        AppendNull(out, name);
        return;
    }
    AppendName(out, name);
    char digits[32];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendPosition(std::string& out, const Position& at) {
    AppendMember(out, "line", at.line);
    AppendMember(out, "column", at.column);
}

void AppendSentences(std::string& out, const Evidence& evidence, Scale scale) {
    AppendName(out, "sentences");
    out += '[';
    for (const SentenceEvidence& sentence : evidence.sentences) {
        if (out.back() != '[') {
            out += ',';
        }
        out += '{';
        AppendPosition(out, sentence.start);
        AppendMember(out, "words", sentence.words);
        AppendMember(out, "syllables", sentence.syllables);
        AppendFlag(out, "tail_estimated", sentence.tail_estimated);
        AppendMember(out, "tail_words", sentence.tail_words);
        if (scale == Scale::HumanInterest) {
            AppendFlag(out, "personal", sentence.personal);
        } else if (scale == Scale::Negativity) {
            AppendFlag(out, "negative", sentence.negative);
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

void AppendLongWords(std::string& out, const std::vector<LongWord>& words) {
    AppendName(out, "long_words");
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
    if (scale == Scale::ReadingEase) {
        AppendLongWords(out, evidence.long_words);
    } else if (scale == Scale::HumanInterest) {
        AppendListedWords(out, "personal_words", evidence.personal_words);
    } else if (scale == Scale::Negativity) {
        AppendListedWords(out, "negative_words", evidence.negative_words);
    }
}

void OpenObject(std::string& out, std::optional<std::string_view> file) {
    out += '{';
    if (file) {
        AppendMember(out, "file", *file);
    }
}
} // namespace

void append_json(std::string& out, const Rating& rating, std::optional<std::string_view> file) {
    out += '{';
    if (file) {
        AppendMember(out, "file", *file);
    }
    AppendMember(out, "scale", scale_name(rating.scale));
    AppendMember(out, "outcome", outcome_name(rating.outcome));
    if (rating.outcome == Outcome::Report) {
        AppendReport(out, rating);
    } else {
        AppendMember(out, "message", rating.message);
        if (rating.outcome == Outcome::Error && !rating.reason.empty()) {
            AppendMember(out, "reason", rating.reason);
        }
    }
    out += '}';
}

std::string to_json(const Rating& rating, std::string_view file) {
    std::string out;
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
    const Rating& rating = sample.ratings[static_cast<size_t>(scale)];
    append_json(out, rating);
    out[ratingStart] = ',';
    if (evidence && rating.outcome == Outcome::Report) {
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
    out += "}}";
}

void append_json(std::string& out, const Formulas& formulas, std::optional<std::string_view> file) {
    OpenObject(out, file);
    AppendMember(out, "outcome", outcome_name(formulas.outcome));
    if (formulas.outcome != Outcome::Report) {
        AppendMember(out, "message", std::string_view(formulas.message));
    }
    AppendName(out, "formulas");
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
