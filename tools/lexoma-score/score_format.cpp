/*
 * Picks the formatter for the chosen output form and hands its ownership to the caller; Text and
 * unlisted values get the text formatter.
 */
#include "score_format.h"

#include <iterator>

std::unique_ptr<ScoreFormat> MakeTextFormat();
std::unique_ptr<ScoreFormat> MakeJsonFormat();
std::unique_ptr<ScoreFormat> MakeTsvFormat();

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
