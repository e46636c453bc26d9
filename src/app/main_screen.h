// The one screen the program runs on: menu bar, result panel, status line.
#pragma once

#include <string>

extern const std::string MenuBarLabels[4];
extern const std::string EscContinueLabel;
extern const std::string ScaleLine;
extern const std::string RulerLine;

void DrawMainScreen();
// Rewrites row 24: "Current File : " and FileSpec, kept within the frame.
void WriteStatusLine();
