/*
 * Scrolls by copying cells within the model, then blanks the rows left free.
 */
#include "screen/scroll_window.h"

#include "screen/text_screen.h"

void ScrollWindow(TextScreenRecord& model, char direction, int left, int top, int width, int height,
                  int lines, int attr) {
    // Only the low byte counts, so a width of 256 becomes 0 and nothing changes.
    left &= 0xFF;
    top &= 0xFF;
    width &= 0xFF;
    height &= 0xFF;
    lines &= 0xFF;
    if (width == 0 || height == 0) {
        return;
    }
    if (lines == 0 || lines >= height) {
        FillArea(model, top, left, height, width, attr, ' ');
        return;
    }
    bool down = direction == 'd' || direction == 'D';
    // Starts at the edge the text moves toward, so no source row is overwritten before it is
    // copied: top 5, height 4, one line down fills 8 from 7, 7 from 6, 6 from 5.
    for (int step = 0; step < height - lines; ++step) {
        int row = down ? top + height - 1 - step : top + step;
        int from = down ? row - lines : row + lines;
        for (int c = 0; c < width; ++c) {
            CellAt(model, row, left + c) = CellAt(model, from, left + c);
        }
    }
    int freed = down ? top : top + height - lines;
    FillArea(model, freed, left, lines, width, attr, ' ');
}
