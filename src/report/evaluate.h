// The Evaluate command: the chosen document rated on one scale.
#pragma once

#include "files/session.h"
#include "lexoma/lexoma.h"
#include "screen/screen_hooks.h"

struct Screen;

// Evaluates the session's chosen document on one scale and shows the report,
// or says why it cannot be evaluated.
void EvaluateSample(Screen& screen, Session& session, lexoma::Scale scale,
                    const ScreenHooks& hooks);
