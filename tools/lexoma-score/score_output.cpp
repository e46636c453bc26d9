/*
 * Turns one ScaleRating into its printed form, either lines of text or a single JSON object. Both
 * formatters branch on the outcome: a report carries its figures and remarks, anything else only a
 * message, which is converted from screen characters to UTF-8. The JSON is built by appending
 * members to one string, and the last character of that string decides where commas go.
 */
#include "score_output.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "score_options.h"
#include "screen/cp437.h"
#include "screen/display_text.h"

namespace {
// The percentages are whole numbers kept in floating point.
int Whole(double value) {
    // Rounds to the nearest whole number, because a plain cast would cut 28.9999 down to 28.
    return static_cast<int>(std::lround(value));
}

// The JSON object is written out directly: building a document of the JSON
// library for every line cost more than rating the file. Strings that need
// escaping or hold bytes above ASCII still go through the library, which
// escapes control characters and turns bytes that are not UTF-8 into
// U+FFFD instead of stopping the output.
bool PlainJsonText(const std::string& text) {
    for (unsigned char ch : text) {
        if (ch < 0x20 || ch > 0x7E || ch == '"' || ch == '\\') {
            return false;
        }
    }
    return true;
}

void AppendJsonString(std::string& out, const std::string& text) {
    if (PlainJsonText(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Opens a member: a comma unless it is the first, then the quoted name.
void AppendName(std::string& out, const char* name) {
    // Needs a non-empty string, since back() on an empty one is undefined; the caller writes the
    // '{' first. A text value that ends in '{' can't be mistaken for the opening, because its
    // closing quote follows it. The name is not escaped, so it must be plain.
    if (out.back() != '{') {
        out += ',';
    }
    out += '"';
    out += name;
    out += "\":";
}

void AppendMember(std::string& out, const char* name, const std::string& text) {
    AppendName(out, name);
    AppendJsonString(out, text);
}

void AppendMember(std::string& out, const char* name, int number) {
    AppendName(out, name);
    out += std::to_string(number);
}

// Adds the members that only a report has. The names are what readers of the JSON look up, so
// renaming one changes the output format.
void AppendFigures(std::string& out, const ScaleRating& rating) {
    const EvaluationCountsRecord& counts = rating.Counts;
    const EvaluationResultRecord& result = rating.Result;
    AppendMember(out, "title", rating.Figures.Title);
    AppendMember(out, "score", rating.Figures.Score);
    AppendMember(out, "category", rating.Figures.Category);
    AppendMember(out, "label", rating.Figures.Label);
    AppendMember(out, "bar", rating.Figures.BarLength);
    AppendName(out, "remarks");
    out += '[';
    for (size_t i = 0; i < rating.Remarks.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendJsonString(out, rating.Remarks[i]);
    }
    out += ']';
    AppendMember(out, "WordTotal", counts.WordTotal);
    AppendMember(out, "SentenceTotal", counts.SentenceTotal);
    AppendMember(out, "SyllableTotal", counts.SyllableTotal);
    AppendMember(out, "RawWordTotal", counts.RawWordTotal);
    AppendMember(out, "PersonalWordTotal", counts.PersonalWordTotal);
    AppendMember(out, "PersonalSentenceTotal", counts.PersonalSentenceTotal);
    AppendMember(out, "NegativeWordTotal", counts.NegativeWordTotal);
    AppendMember(out, "NegativeSentenceTotal", counts.NegativeSentenceTotal);
    AppendMember(out, "WordsPerSentence", result.WordsPerSentence);
    AppendMember(out, "PersonalWordPercent", Whole(result.PersonalWordPercent));
    AppendMember(out, "PersonalSentencePercent", Whole(result.PersonalSentencePercent));
    AppendMember(out, "NegativeWordPercent", Whole(result.NegativeWordPercent));
    AppendMember(out, "NegativeSentencePercent", Whole(result.NegativeSentencePercent));
    AppendMember(out, "ReadingEaseScore", result.ReadingEaseScore);
    AppendMember(out, "HumanInterestScore", result.HumanInterestScore);
    AppendMember(out, "PositivityScore", result.PositivityScore);
}
} // namespace

// These words are the "outcome" values in the JSON. The default covers Report and would also cover
// a value added to the enum without a case here.
const char* OutcomeName(RatingOutcome outcome) {
    switch (outcome) {
    case RatingOutcome::TooFewWords:
        return "too-few-words";
    case RatingOutcome::NotEnglish:
        return "not-english";
    case RatingOutcome::Error:
        return "error";
    default:
        return "report";
    }
}

// Bytes below 0x80, control characters included, keep their value; the rest go through the code
// page table, indexed by the whole byte. In code page 437, 0x82 is é, which becomes the two bytes
// C3 A9, so the result can outgrow the reserved size.
std::string ScreenTextToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char ch : text) {
        out += EncodeUtf8(ch < 0x80 ? static_cast<char32_t>(ch) : Cp437ToUnicode[ch]);
    }
    return out;
}

std::string TerminalSafeText(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    size_t pos = 0;
    while (pos < raw.size()) {
        unsigned char ch = static_cast<unsigned char>(raw[pos]);
        if (ch >= 0x20 && ch < 0x7F) {
            out += static_cast<char>(ch);
            ++pos;
            continue;
        }
        // The length stays 0 for an ASCII control or a sequence that doesn't decode; that gives
        // one "?" and moves one byte, so the loop always advances. ESC followed by "[31m" becomes
        // "?[31m", while the two bytes C2 9B, a C1 control, become a single "?".
        char32_t cp = 0;
        size_t length = ch >= 0x80 ? DecodeUtf8(raw, pos, cp) : 0;
        // The C1 controls are valid UTF-8 but act on a terminal.
        if (length > 0 && cp >= 0xA0) {
            out.append(raw, pos, length);
            pos += length;
        } else {
            out += '?';
            pos += length > 0 ? length : 1;
        }
    }
    return out;
}

std::string FormatRatingText(const ScaleRating& rating) {
    std::string out = rating.ShownName + rating.Figures.Title + "\n";
    if (rating.Outcome != RatingOutcome::Report) {
        return out + ScreenTextToUtf8(rating.Message) + "\n\n";
    }
    out += "Score: " + std::to_string(rating.Figures.Score) + "\n";
    out += rating.Figures.Category + "..." + rating.Figures.Label + "\n";
    for (const std::string& line : rating.Remarks) {
        out += line + "\n";
    }
    return out + "\n";
}

// The outcome tells a reader which members follow: the figures for a report, a message otherwise.
// Line feeds inside strings are escaped, so the object stays on one line. A path with bytes that
// are not UTF-8 shows U+FFFD in their place and can't be turned back into the file's name.
std::string FormatRatingJson(const ScaleRating& rating) {
    std::string out;
    out.reserve(1024);
    // Must come before the first member, since AppendName looks for this brace to leave out the
    // comma.
    out += '{';
    AppendMember(out, "file", rating.File);
    AppendMember(out, "scale", ScaleName(rating.Kind));
    AppendMember(out, "outcome", OutcomeName(rating.Outcome));
    if (rating.Outcome == RatingOutcome::Report) {
        AppendFigures(out, rating);
    } else {
        AppendMember(out, "message", ScreenTextToUtf8(rating.Message));
    }
    return out + "}\n";
}
