// The report in the result panel: file name and scale, category and label,
// the bar and the remarks; waits for Esc.
#pragma once

#include "report/records.h"

// Shows the report of the scale whose scores and labels RateSample has
// filled, and returns when the user presses Esc. The report stays on screen.
void ShowReport(EvaluationKind kind);
