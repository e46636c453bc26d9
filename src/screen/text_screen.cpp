#include "screen/text_screen.h"

#include "screen/backend.h"

TextScreenRecord TextScreen;

namespace {

int CellIndex(int row, int column) {
    return ((row & 0xFF) - 1) * TextScreen.Columns + ((column & 0xFF) - 1);
}

// Writes past the last cell are dropped: callers keep to the screen.
void PutCell(int index, uint8_t ch, int attr) {
    if (index >= 0 && index < ScreenCells) {
        TextScreen.Cells[index] = Cell{ch, static_cast<uint8_t>(attr & 0xFF)};
    }
}

void WriteFrom(int start, int attr, const std::string& text) {
    int index = start;
    for (unsigned char ch : text) {
        PutCell(index++, ch, attr);
    }
    TextScreen.WritePos = index;
}

void FillFrom(int start, int height, int width, int attr, uint8_t ch) {
    height &= 0xFF;
    width &= 0xFF;
    if (height == 0 || width == 0) {
        TextScreen.WritePos = start;
        return;
    }
    int index = start;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            PutCell(index + c, ch, attr);
        }
        index += TextScreen.Columns;
    }
    TextScreen.WritePos = index - TextScreen.Columns + width;
}

void DetectVideo() {
    BackendDisplayInfo info = BackendDetectDisplay();
    TextScreen.Columns = ScreenColumns;
    TextScreen.Rows = ScreenRows;
    TextScreen.Display = info.hasColour ? DisplayKind::Colour : DisplayKind::Monochrome;
    TextScreen.StartupCursorShape = UnderlineCursor;
    TextScreen.NormalCursorShape = UnderlineCursor;
    TextScreen.WritePos = 0;
}

} // namespace

void InitScreen() {
    BackendInit();
    DetectVideo();
}

void WriteAt(int row, int column, int attr, const std::string& text) {
    WriteFrom(CellIndex(row, column), attr, text);
}

void WriteCentered(int row, int left, int right, int attr, const std::string& text) {
    left &= 0xFF;
    right &= 0xFF;
    int spare = right - left + 1 - static_cast<int>(text.size());
    int start = left + (spare > 0 ? spare / 2 : 0);
    WriteAt(row, start, attr, text);
}

void WriteNext(int attr, const std::string& text) {
    WriteFrom(TextScreen.WritePos, attr, text);
}

void FillArea(int row, int column, int height, int width, int attr, uint8_t ch) {
    FillFrom(CellIndex(row, column), height, width, attr, ch);
}

void FillNext(int height, int width, int attr, uint8_t ch) {
    FillFrom(TextScreen.WritePos, height, width, attr, ch);
}

void SaveArea(int row, int column, int height, int width, ScreenBuffer& buffer) {
    height &= 0xFF;
    width &= 0xFF;
    buffer.assign(static_cast<size_t>(height * width), Cell{});
    int start = CellIndex(row, column);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            int index = start + r * TextScreen.Columns + c;
            if (index >= 0 && index < ScreenCells) {
                buffer[static_cast<size_t>(r * width + c)] = TextScreen.Cells[index];
            }
        }
    }
}

void RestoreArea(int row, int column, int height, int width, const ScreenBuffer& buffer) {
    height &= 0xFF;
    width &= 0xFF;
    int start = CellIndex(row, column);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            size_t from = static_cast<size_t>(r * width + c);
            int index = start + r * TextScreen.Columns + c;
            if (from < buffer.size() && index >= 0 && index < ScreenCells) {
                TextScreen.Cells[index] = buffer[from];
            }
        }
    }
}

void SetWritePos(int row, int column) {
    TextScreen.WritePos = CellIndex(row, column);
}

void SetCursorPos(int row, int column) {
    TextScreen.CursorRow = row & 0xFF;
    TextScreen.CursorColumn = column & 0xFF;
}

void SetCursorShape(uint16_t shape) {
    TextScreen.CursorShape = shape;
}

void SetCursorVisibility(uint16_t mode) {
    uint16_t shape = TextScreen.CursorShape & ~CursorVisibilityBits;
    TextScreen.CursorShape = static_cast<uint16_t>(shape | (mode & CursorVisibilityBits));
}

bool CursorIsVisible() {
    return (TextScreen.CursorShape & CursorHidden) == 0;
}

void ClearTextScreen(int attr) {
    for (Cell& cell : TextScreen.Cells) {
        cell = Cell{' ', static_cast<uint8_t>(attr & 0xFF)};
    }
}

Cell& CellAt(int row, int column) {
    int index = CellIndex(row, column);
    if (index < 0 || index >= ScreenCells) {
        index = 0;
    }
    return TextScreen.Cells[index];
}
