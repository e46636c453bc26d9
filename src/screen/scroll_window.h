#pragma once

#include <cstdint>

struct TextScreenRecord;

// Scrolls the rectangle with top-left (top, left), width x height cells, by
// lines rows: down for 'd' or 'D', up otherwise. Freed rows are blanks in
// attr; lines 0 blanks the whole rectangle.
void ScrollWindow(TextScreenRecord& model, char direction, int left, int top, int width, int height,
                  int lines, int attr);
