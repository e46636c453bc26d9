// The report in the result panel: file name and scale, category and label,
// the bar and the remarks; waits for Esc.
#pragma once

#include <string>

#include "lexoma/lexoma.h"
#include "screen/screen_hooks.h"

struct Screen;

// Shows the report of a rating of the document named documentName, and
// returns when the user presses Esc. The report stays on screen.
void ShowReport(Screen& screen, const lexoma::Rating& rating, const std::string& documentName,
                const ScreenHooks& hooks);
