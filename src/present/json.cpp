#include "lexoma/json.h"

#include "engine/rating.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexoma {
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

// The writers put their text through a pen: a pointer into room made in the
// output string beforehand, for at most as many bytes as the text can take.
// A rating's line is made with one growth of the string and no appends.

// At most how many bytes a string's JSON form takes: six for every byte
// (\u00XX, \udcXX) and its quotes.
constexpr size_t MostForString(size_t size) {
    return 6 * size + 2;
}
// A member's frame (comma, quotes, colon) and a number beside its name.
constexpr size_t MostForFrame(size_t nameSize) {
    return nameSize + 4;
}
constexpr size_t MostForNumber = 24;

void Put(char*& pen, std::string_view text) {
    std::memcpy(pen, text.data(), text.size());
    pen += text.size();
}

void PutHex(char*& pen, std::string_view prefix, unsigned char ch) {
    static const char Hex[] = "0123456789abcdef";
    Put(pen, prefix);
    *pen++ = Hex[ch >> 4];
    *pen++ = Hex[ch & 0x0F];
}

void PutEscapedControl(char*& pen, unsigned char ch) {
    switch (ch) {
    case '\b':
        Put(pen, "\\b");
        return;
    case '\t':
        Put(pen, "\\t");
        return;
    case '\n':
        Put(pen, "\\n");
        return;
    case '\f':
        Put(pen, "\\f");
        return;
    case '\r':
        Put(pen, "\\r");
        return;
    default:
        PutHex(pen, "\\u00", ch);
    }
}

// Printable ASCII other than quote and backslash, which goes out as it is.
bool Plain(unsigned char ch) {
    return ch >= 0x20 && ch < 0x80 && ch != '"' && ch != '\\';
}

#if defined(__SSE2__)
// One bit for each of the sixteen bytes at p that is not plain.
unsigned StopsIn16(const char* p) {
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Compared as signed bytes, those above 127 are below 32 too.
    __m128i stop = _mm_or_si128(_mm_cmplt_epi8(c, _mm_set1_epi8(0x20)),
                                _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8('"')),
                                             _mm_cmpeq_epi8(c, _mm_set1_epi8('\\'))));
    return static_cast<unsigned>(_mm_movemask_epi8(stop));
}
#endif

// How many characters from p on (at most size) are plain; sixteen are looked
// at in one step where the processor can. `before` bytes of the same text
// come before p: the last step may look at some of them again rather than
// go a byte at a time.
size_t PlainRunLength(const char* p, size_t size, size_t before) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= size; i += 16) {
        if (unsigned found = StopsIn16(p + i); found != 0) {
            return i + static_cast<size_t>(std::countr_zero(found));
        }
    }
    size_t left = size - i;
    if (left > 0 && size + before >= 16) {
        unsigned found = StopsIn16(p + size - 16) >> (16 - left);
        return found != 0 ? i + static_cast<size_t>(std::countr_zero(found)) : size;
    }
#else
    (void)before;
#endif
    while (i < size && Plain(static_cast<unsigned char>(p[i]))) {
        ++i;
    }
    return i;
}

// Takes at most MostForString(text.size()) bytes.
void PutString(char*& pen, std::string_view text) {
    *pen++ = '"';
    size_t pos = 0;
    while (pos < text.size()) {
        // A run of plain characters at once: remarks and most names are
        // nothing else, and a character at a time cost more than the rating.
        size_t run = PlainRunLength(text.data() + pos, text.size() - pos, pos);
        Put(pen, text.substr(pos, run));
        pos += run;
        if (pos == text.size()) {
            break;
        }
        unsigned char ch = static_cast<unsigned char>(text[pos]);
        if (ch >= 0x80) {
            int length = MeasureSequence(text, pos);
            if (length > 0) {
                Put(pen, text.substr(pos, static_cast<size_t>(length)));
                pos += static_cast<size_t>(length);
            } else {
                // Each byte that is not part of a character as the lone
                // surrogate U+DC00 + byte, so that names which differ only in
                // such bytes stay different.
                PutHex(pen, "\\udc", ch);
                ++pos;
            }
            continue;
        }
        if (ch < 0x20) {
            PutEscapedControl(pen, ch);
        } else {
            *pen++ = '\\';
            *pen++ = static_cast<char>(ch);
        }
        ++pos;
    }
    *pen++ = '"';
}

// Opens a member: a comma unless it is the first of its object, then the
// quoted name and the colon. Takes at most MostForFrame(name.size()) bytes.
void PutName(char*& pen, std::string_view name) {
    if (pen[-1] != '{') {
        *pen++ = ',';
    }
    *pen++ = '"';
    Put(pen, name);
    *pen++ = '"';
    *pen++ = ':';
}

template <typename Number> void PutNumber(char*& pen, Number number) {
    // Most figures of a rating have one or two digits, which need no
    // division loop.
    if (number >= 0 && number < 10) {
        *pen++ = static_cast<char>('0' + number);
    } else if (number >= 10 && number < 100) {
        *pen++ = static_cast<char>('0' + number / 10);
        *pen++ = static_cast<char>('0' + number % 10);
    } else {
        pen = std::to_chars(pen, pen + MostForNumber, number).ptr;
    }
}

// Room for at most `most` bytes after the end of out, and what the pen wrote
// there in out when it goes. The room is on the stack when it fits, where it
// costs nothing to make, and in out itself otherwise. The byte before the
// pen is always the last one of out, as the writers look at it.
class Room {
  public:
    Room(std::string& out, size_t most) : out_(out) {
        if (most < sizeof scratch_) {
            scratch_[0] = out.empty() ? '\0' : out.back();
            pen = scratch_ + 1;
        } else {
            size_t start = out.size();
            out.resize(start + most);
            pen = out.data() + start;
            inOut_ = true;
        }
    }
    ~Room() {
        if (inOut_) {
            out_.resize(static_cast<size_t>(pen - out_.data()));
        } else {
            out_.append(scratch_ + 1, static_cast<size_t>(pen - (scratch_ + 1)));
        }
    }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    char* pen;

  private:
    std::string& out_;
    bool inOut_ = false;
    char scratch_[8192];
};

// The writers below open members after an object's brace, which is in out.
void AppendName(std::string& out, std::string_view name) {
    Room room(out, MostForFrame(name.size()));
    PutName(room.pen, name);
}

void AppendMember(std::string& out, std::string_view name, std::string_view text) {
    Room room(out, MostForFrame(name.size()) + MostForString(text.size()));
    PutName(room.pen, name);
    PutString(room.pen, text);
}

void AppendMember(std::string& out, std::string_view name, int number) {
    Room room(out, MostForFrame(name.size()) + MostForNumber);
    PutName(room.pen, name);
    PutNumber(room.pen, number);
}

void PutMember(char*& pen, std::string_view name, std::string_view text) {
    PutName(pen, name);
    PutString(pen, text);
}

void PutMember(char*& pen, std::string_view name, int number) {
    PutName(pen, name);
    PutNumber(pen, number);
}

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
    CountFrames() {
        for (size_t i = 0; i < count_fields.size(); ++i) {
            frames_[i] = std::string(",\"") + count_fields[i].name + "\":";
        }
    }
    std::string_view Of(size_t index) const { return frames_[index]; }

  private:
    std::array<std::string, count_fields.size()> frames_;
};

// The names of the members a rating's object may have, with their frames.
constexpr size_t MostForRatingNames = 160;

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
        most += 1 + MostForString(line.size());
    }
    if (rating.remarks_left_out) {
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
    if (pen[-1] == ',') {
        --pen;
    }
    *pen++ = ']';
    static const CountFrames frames;
    for (size_t i = 0; i < count_fields.size(); ++i) {
        Put(pen, frames.Of(i));
        PutNumber(pen, rating.counts.*count_fields[i].value);
    }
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
    Room room(out, MostForRating(rating, file));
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
        if (rating.outcome == Outcome::Error && !rating.reason.empty()) {
            PutMember(pen, "reason", rating.reason);
        }
    }
    *pen++ = '}';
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

} // namespace lexoma
