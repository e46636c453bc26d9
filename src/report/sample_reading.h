// Reading one sample of the chosen document into the records, with the
// engine's reader, for the Evaluate command.
#pragma once

#include "report/records.h"

// Reads ProgramState.SampleFile, open at its start, and counts it for kind,
// until 100 words are counted or the reading stops (Esc stops it). A failed
// read shows its message box. The caller resets the records first.
void ReadSample(EvaluationKind kind);

// The same reading with the personal and the negative word lists counted as
// asked, both at once when rating a document on every scale.
void ReadSampleCounting(bool personal, bool negative);
