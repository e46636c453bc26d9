// The Evaluate command: the chosen document rated on one scale.
#pragma once

#include "lexoma/lexoma.h"

// Evaluates the chosen document on one scale and shows the report, or says
// why it cannot be evaluated.
void EvaluateSample(lexoma::Scale scale);
