// The menu bar on row 2 and its two pull-down menus.
#pragma once

#include <string>

#include "app/app.h"

extern const std::string FileMenuLabels[3];
extern const std::string EvaluateMenuLabels[3];

// Reads keys on the bar until a choice, and runs it: a pull-down with its
// commands, the help page or the quit question.
void RunMenuBar(App& app);
void RunPullDown(App& app, int menu);
void DrawPullDown(Screen& screen, const MenuBarState& bar, int menu);
