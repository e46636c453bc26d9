#include "report/evaluate.h"

#include "screen/frames.h"

// Not built yet: the command only sounds the tone.
void EvaluateSample(EvaluationKind) {
    Beep();
}
