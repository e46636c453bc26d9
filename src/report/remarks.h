// The remarks paragraph under the report's bar, in the report's records.
#pragma once

#include "report/records.h"

constexpr int RemarkPieceCount = 7;
constexpr int RemarkWidth = 68;
// RemarkLines holds 7 lines; the report has 7 rows for them.
constexpr int MaxRemarkLines = 7;

// Fills RemarkPieces for the scale and wraps them into RemarkLines,
// setting RemarkLineCount.
void ComposeRemarks(EvaluationKind kind);

// Joins RemarkPieces[1..pieceCount] and cuts them into RemarkLines of at most
// width characters; returns the number of lines.
int WrapRemarks(int pieceCount, int width);
