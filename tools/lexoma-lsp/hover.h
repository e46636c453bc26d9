// What hovering anywhere in a document shows: its ratings as Markdown. The
// three chart scales of its first sample, the means of its samples, and the
// standard formulas with the grade they agree on.
#pragma once

#include <string>
#include <string_view>

std::string RatingsMarkdown(std::string_view prose);
