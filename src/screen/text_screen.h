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

constexpr uint16_t CursorHidden = 0x2000;
constexpr uint16_t CursorShown = 0x0000;

struct TextScreenRecord {
    uint8_t Columns = ScreenColumns;
    uint8_t Rows = ScreenRows;
    Cell Cells[ScreenCells];
    int WritePos = 0;
    bool SnowCheck = false;
    uint8_t DisplayType = 2;
    uint16_t StartupCursorShape = 0x0607;
    uint16_t NormalCursorShape = 0x0607;
    uint16_t CursorShape = 0x0607;
    int CursorRow = 1;
    int CursorColumn = 1;
};

extern TextScreenRecord TextScreen;

// A rectangle of cells copied out of the screen, row after row.
using ScreenBuffer = std::vector<Cell>;

// Starts the platform's screen and detects the display: colour or not.
void InitScreen();

void WriteAt(int row, int column, int attr, const std::string& text);
void WriteCentered(int row, int left, int right, int attr, const std::string& text);
void WriteNext(int attr, const std::string& text);
void FillArea(int row, int column, int height, int width, int attr, uint8_t ch);
void FillNext(int height, int width, int attr, uint8_t ch);
void SaveArea(int row, int column, int height, int width, ScreenBuffer& buffer);
void RestoreArea(int row, int column, int height, int width, const ScreenBuffer& buffer);
void SetWritePos(int row, int column);
void SetCursorPos(int row, int column);
void SetCursorShape(uint16_t shape);
void SetCursorVisibility(uint16_t mode);
bool CursorIsVisible();

// Clears every cell to blanks in the given attribute (the console's clear screen).
void ClearTextScreen(int attr);

// Reading cells back, for the dialogs' own checks and for tests.
Cell& CellAt(int row, int column);
std::string ScreenRowText(int row, int column = 1, int width = ScreenColumns);
