// The sample reader: delivers the document chunk by chunk, each chunk
// running up to the next sentence terminator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/state.h"
#include "screen/file_errors.h"
#include "screen/text_file.h"

// The chunk most recently read, at most 255 characters.
extern std::string CurrentChunk;
constexpr size_t ChunkLimit = 255;

// Reads the next chunk of ProgramState.SampleFile into CurrentChunk and
// updates EvaluationCounts; the caller looks at StopReading afterwards.
void ReadChunk();

// The end test of the sample: true at the physical end or when Ctrl-Z comes
// next. A failure of the test itself is reported like a failed read (its
// message box is shown) and also gives true, with failed set. Made after
// every character, so kept inline.
inline bool SampleAtEnd(bool& failed) {
    bool atEnd = TextFileAtEnd(ProgramState.SampleFile);
    failed = PendingIoResult != 0 && CheckIoFailed();
    return atEnd || failed;
}

// The key that stops the reading of a sample.
constexpr uint8_t KeyEscape = 27;

// Polls the keyboard before the next step of the reading and keeps the key in
// ProgramState.LastKey; Esc sets StopReading and gives true.
bool EscStopsReading();
