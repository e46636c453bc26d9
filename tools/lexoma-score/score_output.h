// The two forms in which lexoma-score prints a rating.
#pragma once

#include <string>

#include "score_rating.h"

// Screen characters (code page 437) as UTF-8 for a terminal or a pipe.
std::string ScreenTextToUtf8(const std::string& text);

// Outside text (a path) made safe for a terminal: valid UTF-8 and printable
// ASCII stay as they are, control characters and stray bytes become "?", so
// a crafted file name cannot send escape sequences.
std::string TerminalSafeText(const std::string& raw);

// What the report screen shows, as lines of text, followed by a blank line;
// a refusal gives the title line and the message.
std::string FormatRatingText(const ScaleRating& rating);

// One JSON object on one line, ending in a newline.
std::string FormatRatingJson(const ScaleRating& rating);
