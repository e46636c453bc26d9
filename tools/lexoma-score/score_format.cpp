#include "score_format.h"

#include <iterator>

std::unique_ptr<ScoreFormat> MakeTextFormat();
std::unique_ptr<ScoreFormat> MakeJsonFormat();
std::unique_ptr<ScoreFormat> MakeTsvFormat();

const NamedCount ReportCounts[16] = {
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
};

std::unique_ptr<ScoreFormat> MakeScoreFormat(OutputFormat format) {
    switch (format) {
    case OutputFormat::Json:
        return MakeJsonFormat();
    case OutputFormat::Tsv:
        return MakeTsvFormat();
    default:
        return MakeTextFormat();
    }
}
