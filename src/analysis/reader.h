// The sample reader: delivers the document chunk by chunk, each chunk
// running up to the next sentence terminator.
#pragma once

#include <string>

// The chunk most recently read, at most 255 characters.
extern std::string CurrentChunk;

// Reads the next chunk of ProgramState.SampleFile into CurrentChunk and
// updates EvaluationCounts; the caller looks at StopReading afterwards.
void ReadChunk();
