#include "analysis/reader.h"

#include "report/records.h"

std::string CurrentChunk;

// Not built yet.
void ReadChunk() { EvaluationCounts.StopReading = true; }
