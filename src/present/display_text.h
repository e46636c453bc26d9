// Turning outside bytes (file names, paths) into screen characters.
#pragma once

#include <cstddef>
#include <string>

// Printable ASCII stays as it is; a valid UTF-8 character becomes its code
// page 437 glyph where one exists and "?" otherwise; every other byte, control
// bytes included, becomes "?". One result character per shown cell.
std::string DisplayText(const std::string& raw);

// DisplayText cut to at most width cells: a longer text keeps its first
// width - 1 cells followed by "~".
std::string FitDisplay(const std::string& raw, size_t width);

// DisplayText cut to at most width cells from the left: a longer text shows
// "..." followed by its last characters, so a deep path shows where it ends.
std::string FitDisplayTail(const std::string& raw, size_t width);
