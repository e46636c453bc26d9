// The one line shown while the terminal is smaller than the 80 x 25 screen.
#pragma once

#include <string>

// The longest wording that fits the terminal's width, each naming Esc (the
// way out) for as long as there is room for it: a narrow terminal gets a
// shorter request rather than the start of the long one.
std::string EnlargeRequest(int lines, int columns);
