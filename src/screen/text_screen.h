// The in-memory 80 x 25 text screen and its drawing operations.
// Rows and columns are 1-based; every write leaves WritePos after its last cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;
constexpr int ScreenCells = ScreenColumns * ScreenRows;

// A cursor shape: its start and end scan lines, and whether it shows.
constexpr uint16_t UnderlineCursor = 0x0607;
constexpr uint16_t CursorVisibilityBits = 0x6000;
constexpr uint16_t CursorHidden = 0x2000;
constexpr uint16_t CursorShown = 0x0000;

// What the display can show, as the video check finds it.
enum class DisplayKind : uint8_t { Monochrome, Colour };

struct TextScreenRecord {
    uint8_t Columns = ScreenColumns;
    uint8_t Rows = ScreenRows;
    Cell Cells[ScreenCells];
    int WritePos = 0;
    DisplayKind Display = DisplayKind::Colour;
    uint16_t StartupCursorShape = UnderlineCursor;
    uint16_t NormalCursorShape = UnderlineCursor;
    uint16_t CursorShape = UnderlineCursor;
    int CursorRow = 1;
    int CursorColumn = 1;
};

// A rectangle of cells copied out of the screen, row after row.
using ScreenBuffer = std::vector<Cell>;

// Starts the platform's screen and detects the display: colour or not.
void InitScreen(TextScreenRecord& model);

void WriteAt(TextScreenRecord& model, int row, int column, int attr, const std::string& text);
void WriteCentered(TextScreenRecord& model, int row, int left, int right, int attr,
                   const std::string& text);
void WriteNext(TextScreenRecord& model, int attr, const std::string& text);
void FillArea(TextScreenRecord& model, int row, int column, int height, int width, int attr,
              uint8_t ch);
void FillNext(TextScreenRecord& model, int height, int width, int attr, uint8_t ch);
void SaveArea(const TextScreenRecord& model, int row, int column, int height, int width,
              ScreenBuffer& buffer);
void RestoreArea(TextScreenRecord& model, int row, int column, int height, int width,
                 const ScreenBuffer& buffer);
void SetWritePos(TextScreenRecord& model, int row, int column);
void SetCursorPos(TextScreenRecord& model, int row, int column);
void SetCursorShape(TextScreenRecord& model, uint16_t shape);
void SetCursorVisibility(TextScreenRecord& model, uint16_t mode);
bool CursorIsVisible(const TextScreenRecord& model);

// Clears every cell to blanks in the given attribute (the console's clear screen).
void ClearTextScreen(TextScreenRecord& model, int attr);

// The cell at a place, to read back or to move.
Cell& CellAt(TextScreenRecord& model, int row, int column);
const Cell& CellAt(const TextScreenRecord& model, int row, int column);
