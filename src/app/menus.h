// The menu bar on row 2 and its two pull-down menus.
#pragma once

#include <cstdint>
#include <string>

extern const std::string FileMenuLabels[3];
extern const std::string EvaluateMenuLabels[3];
extern uint8_t PullDownItem;

void RunMenuBar();
void RunPullDown(int menu);
void DrawPullDown(int menu);
