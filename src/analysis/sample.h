// Reading one sample without the screen: the loop of the Evaluate command,
// for tests, benchmarks and the non-interactive scorer.
#pragma once

#include "report/records.h"

// Reads ProgramState.SampleFile chunk by chunk and counts each chunk for
// kind, until 100 words are counted or StopReading is set. The caller opens
// the file at its start, resets the records and clears StopReading and
// NotEnglish first.
void ReadSample(EvaluationKind kind);

// The same reading with the personal and the negative word lists counted as
// asked, both at once when rating a document on every scale. With no key
// pressed a word list changes nothing in the reading itself, so one reading
// that counts both leaves each scale's totals as its own reading would.
void ReadSampleCounting(bool personal, bool negative);
