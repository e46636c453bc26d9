#pragma once

#include "report/records.h"

// Evaluates the chosen document on one scale and shows the report, or says
// why it cannot be evaluated.
void EvaluateSample(EvaluationKind kind);
