// The two forms in which lexoma-score prints a rating.
#pragma once

#include <string>

#include "score_rating.h"

// Screen characters (code page 437) as UTF-8 for a terminal or a pipe.
std::string ScreenTextToUtf8(const std::string& text);

// What the report screen shows, as lines of text, followed by a blank line;
// a refusal gives the title line and the message.
std::string FormatRatingText(const ScaleRating& rating);

// One JSON object on one line, ending in a newline.
std::string FormatRatingJson(const ScaleRating& rating);
