// The one screen the program runs on: menu bar, result panel, status line.
#pragma once

#include <string>

#include "files/session.h"

struct Screen;

extern const std::string MenuBarLabels[4];
extern const std::string EscContinueLabel;
extern const std::string ScaleLine;
extern const std::string RulerLine;

void DrawMainScreen(Screen& screen, const Session& session);
// The bar's Esc label while something waits for Esc, and back to " ESC=QUIT "
// (the longer label blanked first).
void ShowEscContinueLabel(Screen& screen);
void ShowEscQuitLabel(Screen& screen);
// Writes the label of menu bar item 0..3 at its place on row 2.
void WriteBarItem(Screen& screen, int item, int attr);
// Rewrites row 24: "Current File : " and FileSpec, kept within the frame.
void WriteStatusLine(Screen& screen, const Session& session);
