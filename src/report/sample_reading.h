// The Evaluate command's reading of the chosen document, with the engine's
// reader.
#pragma once

#include "engine/sample_reader.h"
#include "files/session.h"
#include "lexoma/lexoma.h"

struct Screen;

// Reads the session's document, open at its start, and counts it for the
// scale, until 100 words are counted or the reading stops; Esc stops it. A
// read that fails shows its message box, and what was read before it is the
// sample.
lexoma::engine::SampleCounts ReadSample(Screen& screen, Session& session, lexoma::Scale scale);
