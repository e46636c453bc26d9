/*
 * Draws a frame clockwise in no single stroke: top edge, both sides, then bottom edge. The inside
 * is left untouched for the caller to fill.
 */
#include "screen/frames.h"

#include "screen/backend.h"
#include "screen/text_screen.h"

void Beep() {
    BackendTone();
}

void DrawFrame(TextScreenRecord& model, int row, int column, int height, int width, int attr,
               const FrameStyle& style) {
    // Only the low byte of each size counts, so 256 becomes 0 and draws nothing. Below 2 there is
    // no room for both corners.
    height &= 0xFF;
    width &= 0xFF;
    if (height < 2 || width < 2) {
        return;
    }
    const FrameStyle chars = style;
    WriteAt(model, row, column, attr, std::string(1, static_cast<char>(chars[0])));
    // Continues from the corner just written, so no other write may come between these three
    // calls.
    FillNext(model, 1, width - 2, attr, chars[1]);
    WriteNext(model, attr, std::string(1, static_cast<char>(chars[2])));
    FillArea(model, row + 1, column, height - 2, 1, attr, chars[3]);
    FillArea(model, row + 1, column + width - 1, height - 2, 1, attr, chars[4]);
    WriteAt(model, row + height - 1, column, attr, std::string(1, static_cast<char>(chars[5])));
    FillNext(model, 1, width - 2, attr, chars[6]);
    WriteNext(model, attr, std::string(1, static_cast<char>(chars[7])));
}
