/*
 * Collects the characters of one row's cells, stopping at the right edge without padding.
 */
#include "support/screen_rows.h"

std::string ScreenRowText(const TextScreenRecord& model, int row, int column, int width) {
    std::string text;
    for (int c = 0; c < width && column + c <= ScreenColumns; ++c) {
        text += static_cast<char>(CellAt(model, row, column + c).ch);
    }
    return text;
}
