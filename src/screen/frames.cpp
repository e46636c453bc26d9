#include "screen/frames.h"

#include "screen/backend.h"
#include "screen/text_screen.h"

void Beep() {
    BackendTone();
}

void DrawFrame(int row, int column, int height, int width, int attr, const FrameStyle& style) {
    height &= 0xFF;
    width &= 0xFF;
    if (height < 2 || width < 2) {
        return;
    }
    const FrameStyle chars = style;
    WriteAt(row, column, attr, std::string(1, static_cast<char>(chars[0])));
    FillNext(1, width - 2, attr, chars[1]);
    WriteNext(attr, std::string(1, static_cast<char>(chars[2])));
    FillArea(row + 1, column, height - 2, 1, attr, chars[3]);
    FillArea(row + 1, column + width - 1, height - 2, 1, attr, chars[4]);
    WriteAt(row + height - 1, column, attr, std::string(1, static_cast<char>(chars[5])));
    FillNext(1, width - 2, attr, chars[6]);
    WriteNext(attr, std::string(1, static_cast<char>(chars[7])));
}
