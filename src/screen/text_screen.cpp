/*
 * Keeps a character screen in memory: drawing changes the cells and positions of the record passed
 * in, and nothing here sends them to the display. CellIndex turns a row and column into one linear
 * index, from which WriteFrom and FillFrom store cells through PutCell. Both leave WritePos
 * behind, so that WriteNext and FillNext carry on where the last drawing ended.
 */
#include "screen/text_screen.h"

#include "screen/backend.h"

namespace {

// Only the low byte of row and column counts. Row 2, column 5 gives 80 + 4 = 84. The column is not
// held to the width: row 1, column 81 gives 80, the first cell of row 2. Row 0 gives a negative
// index, which callers have to check.
int CellIndex(const TextScreenRecord& model, int row, int column) {
    return ((row & 0xFF) - 1) * model.Columns + ((column & 0xFF) - 1);
}

// A place off the screen reads as its first cell.
int CellIndexOnScreen(const TextScreenRecord& model, int row, int column) {
    int index = CellIndex(model, row, column);
    return index < 0 || index >= ScreenCells ? 0 : index;
}

// Writes past the last cell are dropped: callers keep to the screen.
void PutCell(TextScreenRecord& model, int index, uint8_t ch, int attr) {
    if (index >= 0 && index < ScreenCells) {
        model.Cells[index] = Cell{ch, static_cast<uint8_t>(attr & 0xFF)};
    }
}

// Text that passes the right edge runs on into the next row. The index keeps counting past the
// last cell, so WritePos can end up off the screen.
void WriteFrom(TextScreenRecord& model, int start, int attr, const std::string& text) {
    int index = start;
    for (unsigned char ch : text) {
        PutCell(model, index++, ch, attr);
    }
    model.WritePos = index;
}

void FillFrom(TextScreenRecord& model, int start, int height, int width, int attr, uint8_t ch) {
    height &= 0xFF;
    width &= 0xFF;
    // An empty area still moves WritePos; the formula at the end would put it a row too high.
    if (height == 0 || width == 0) {
        model.WritePos = start;
        return;
    }
    int index = start;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            PutCell(model, index + c, ch, attr);
        }
        index += model.Columns;
    }
    // The loop leaves index one row below the area. From 84, 2 rows by 3 columns end at 244, and
    // 244 - 80 + 3 = 167 is the place after the last cell, 166.
    model.WritePos = index - model.Columns + width;
}

void DetectVideo(TextScreenRecord& model) {
    BackendDisplayInfo info = BackendDetectDisplay();
    model.Columns = ScreenColumns;
    model.Rows = ScreenRows;
    model.Display = info.hasColour ? DisplayKind::Colour : DisplayKind::Monochrome;
    model.StartupCursorShape = UnderlineCursor;
    model.NormalCursorShape = UnderlineCursor;
    model.WritePos = 0;
}

} // namespace

void InitScreen(TextScreenRecord& model) {
    BackendInit();
    DetectVideo(model);
}

void WriteAt(TextScreenRecord& model, int row, int column, int attr, const std::string& text) {
    WriteFrom(model, CellIndex(model, row, column), attr, text);
}

void WriteCentered(TextScreenRecord& model, int row, int left, int right, int attr,
                   const std::string& text) {
    left &= 0xFF;
    right &= 0xFF;
    // Five characters between columns 1 and 80 leave 75 spare and start at 1 + 37 = 38; the odd
    // column falls on the right. Text wider than the span starts at left and runs past right.
    int spare = right - left + 1 - static_cast<int>(text.size());
    int start = left + (spare > 0 ? spare / 2 : 0);
    WriteAt(model, row, start, attr, text);
}

void WriteNext(TextScreenRecord& model, int attr, const std::string& text) {
    WriteFrom(model, model.WritePos, attr, text);
}

void FillArea(TextScreenRecord& model, int row, int column, int height, int width, int attr,
              uint8_t ch) {
    FillFrom(model, CellIndex(model, row, column), height, width, attr, ch);
}

void FillNext(TextScreenRecord& model, int height, int width, int attr, uint8_t ch) {
    FillFrom(model, model.WritePos, height, width, attr, ch);
}

void SaveArea(const TextScreenRecord& model, int row, int column, int height, int width,
              ScreenBuffer& buffer) {
    height &= 0xFF;
    width &= 0xFF;
    // Places off the screen keep this default cell, so the buffer has height x width entries
    // whatever was visible.
    buffer.assign(static_cast<size_t>(height * width), Cell{});
    int start = CellIndex(model, row, column);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            int index = start + r * model.Columns + c;
            if (index >= 0 && index < ScreenCells) {
                buffer[static_cast<size_t>(r * width + c)] = model.Cells[index];
            }
        }
    }
}

// The buffer does not record its shape: height and width must be those given to SaveArea, or the
// rows come back shifted. Cells without a saved entry stay as they are.
void RestoreArea(TextScreenRecord& model, int row, int column, int height, int width,
                 const ScreenBuffer& buffer) {
    height &= 0xFF;
    width &= 0xFF;
    int start = CellIndex(model, row, column);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            size_t from = static_cast<size_t>(r * width + c);
            int index = start + r * model.Columns + c;
            if (from < buffer.size() && index >= 0 && index < ScreenCells) {
                model.Cells[index] = buffer[from];
            }
        }
    }
}

void SetWritePos(TextScreenRecord& model, int row, int column) {
    model.WritePos = CellIndex(model, row, column);
}

void SetCursorPos(TextScreenRecord& model, int row, int column) {
    model.CursorRow = row & 0xFF;
    model.CursorColumn = column & 0xFF;
}

void SetCursorShape(TextScreenRecord& model, uint16_t shape) {
    model.CursorShape = shape;
}

// Replaces the two visibility bits and keeps the scan lines: 0x0607 with CursorHidden becomes
// 0x2607, and CursorShown brings back 0x0607.
void SetCursorVisibility(TextScreenRecord& model, uint16_t mode) {
    uint16_t shape = model.CursorShape & ~CursorVisibilityBits;
    model.CursorShape = static_cast<uint16_t>(shape | (mode & CursorVisibilityBits));
}

bool CursorIsVisible(const TextScreenRecord& model) {
    return (model.CursorShape & CursorHidden) == 0;
}

void ClearTextScreen(TextScreenRecord& model, int attr) {
    for (Cell& cell : model.Cells) {
        cell = Cell{' ', static_cast<uint8_t>(attr & 0xFF)};
    }
}

// The reference points into the model, so writing through it for a place off the screen changes
// the first cell.
Cell& CellAt(TextScreenRecord& model, int row, int column) {
    return model.Cells[CellIndexOnScreen(model, row, column)];
}

const Cell& CellAt(const TextScreenRecord& model, int row, int column) {
    return model.Cells[CellIndexOnScreen(model, row, column)];
}
