#include "score_output.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "score_options.h"
#include "screen/cp437.h"
#include "screen/display_text.h"

namespace {
// The percentages are whole numbers kept in floating point.
int Whole(double value) {
    return static_cast<int>(std::lround(value));
}

void AddFigures(nlohmann::ordered_json& object, const ScaleRating& rating) {
    const EvaluationCountsRecord& counts = rating.Counts;
    const EvaluationResultRecord& result = rating.Result;
    object["title"] = rating.Figures.Title;
    object["score"] = rating.Figures.Score;
    object["category"] = rating.Figures.Category;
    object["label"] = rating.Figures.Label;
    object["bar"] = rating.Figures.BarLength;
    object["remarks"] = rating.Remarks;
    object["WordTotal"] = counts.WordTotal;
    object["SentenceTotal"] = counts.SentenceTotal;
    object["SyllableTotal"] = counts.SyllableTotal;
    object["RawWordTotal"] = counts.RawWordTotal;
    object["PersonalWordTotal"] = counts.PersonalWordTotal;
    object["PersonalSentenceTotal"] = counts.PersonalSentenceTotal;
    object["NegativeWordTotal"] = counts.NegativeWordTotal;
    object["NegativeSentenceTotal"] = counts.NegativeSentenceTotal;
    object["WordsPerSentence"] = result.WordsPerSentence;
    object["PersonalWordPercent"] = Whole(result.PersonalWordPercent);
    object["PersonalSentencePercent"] = Whole(result.PersonalSentencePercent);
    object["NegativeWordPercent"] = Whole(result.NegativeWordPercent);
    object["NegativeSentencePercent"] = Whole(result.NegativeSentencePercent);
    object["ReadingEaseScore"] = result.ReadingEaseScore;
    object["HumanInterestScore"] = result.HumanInterestScore;
    object["PositivityScore"] = result.PositivityScore;
}
} // namespace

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

std::string FormatRatingJson(const ScaleRating& rating) {
    nlohmann::ordered_json object;
    object["file"] = rating.File;
    object["scale"] = ScaleName(rating.Kind);
    object["outcome"] = OutcomeName(rating.Outcome);
    if (rating.Outcome == RatingOutcome::Report) {
        AddFigures(object, rating);
    } else {
        object["message"] = ScreenTextToUtf8(rating.Message);
    }
    // A path need not be valid UTF-8; its stray bytes become U+FFFD rather
    // than stopping the output.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
