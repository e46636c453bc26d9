/*
 * Gives scales and outcomes their names, finds a scale by its name and lists the counts by name.
 * The lookup and the list of choices both walk engine::ScaleRows, so a row added there reaches
 * both; the names of outcomes and counts are tables here.
 */
#include <array>

#include "engine/scale_table.h"
#include "lexoma/lexoma.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {
namespace {
// Indexed by the value of Outcome, so the order must follow the enum.
constexpr std::array<std::string_view, 4> OutcomeNames = {"report", "too-few-words", "not-english",
                                                          "error"};
} // namespace

std::string_view scale_name(Scale scale) {
    return engine::RowOf(scale).name;
}

// Only an exact match counts, and scale is left unchanged when there is none.
bool scale_from_name(std::string_view name, Scale& scale) {
    for (const engine::ScaleRow& row : engine::ScaleRows) {
        if (name == row.name) {
            scale = row.scale;
            return true;
        }
    }
    return false;
}

std::string scale_choices() {
    std::string choices;
    for (size_t i = 0; i < engine::ScaleRows.size(); ++i) {
        if (i > 0) {
            // With rows a, b and c, i = 1 adds ", " and i = 2, the last, adds " or ", giving "a, b
            // or c".
            choices += i + 1 == engine::ScaleRows.size() ? " or " : ", ";
        }
        choices += engine::ScaleRows[i].name;
    }
    return choices;
}

// Each name goes with a pointer to a member of Counts, so a loop over the table can read any
// listed count from a Counts object.
const std::array<CountField, 16> count_fields = {{
    {"WordTotal", &Counts::word_total},
    {"SentenceTotal", &Counts::sentence_total},
    {"SyllableTotal", &Counts::syllable_total},
    {"RawWordTotal", &Counts::raw_word_total},
    {"PersonalWordTotal", &Counts::personal_word_total},
    {"PersonalSentenceTotal", &Counts::personal_sentence_total},
    {"NegativeWordTotal", &Counts::negative_word_total},
    {"NegativeSentenceTotal", &Counts::negative_sentence_total},
    {"WordsPerSentence", &Counts::words_per_sentence},
    {"PersonalWordPercent", &Counts::personal_word_percent},
    {"PersonalSentencePercent", &Counts::personal_sentence_percent},
    {"NegativeWordPercent", &Counts::negative_word_percent},
    {"NegativeSentencePercent", &Counts::negative_sentence_percent},
    {"ReadingEaseScore", &Counts::reading_ease_score},
    {"HumanInterestScore", &Counts::human_interest_score},
    {"PositivityScore", &Counts::positivity_score},
}};

std::string_view outcome_name(Outcome outcome) {
    // A value outside the table falls back to the first name.
    size_t index = static_cast<size_t>(outcome);
    return index < OutcomeNames.size() ? OutcomeNames[index] : OutcomeNames[0];
}

} // namespace v1
} // namespace lexoma
