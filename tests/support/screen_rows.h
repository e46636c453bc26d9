// The screen model's rows read back as text, for the tests and the fuzz
// targets; the program itself never needs them.
#pragma once

#include <string>

#include "screen/text_screen.h"

// The code page 437 bytes of a row from column on, at most width of them and
// none past the right edge.
std::string ScreenRowText(const TextScreenRecord& model, int row, int column = 1,
                          int width = ScreenColumns);
