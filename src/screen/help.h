// The three help pages opened by F1 and by the " F1=HELP " item.
#pragma once

#include <cstdint>

#include "screen/screen_hooks.h"

struct Screen;

using HelpContext = uint8_t;
constexpr HelpContext MenuHelp = 1;
constexpr HelpContext DirectoryHelp = 2;
constexpr HelpContext EvaluationHelp = 3;

// Shows the page of the context until Esc, with the menu bar marked through
// the hooks while it is open.
void ShowHelp(Screen& screen, HelpContext context, const ScreenHooks& hooks);

// Waits for Esc at a prompt such as the report's or the viewer's: F1 opens
// the help page of the context, and every key but Esc sounds Beep (F1 too,
// once its page is closed).
void WaitForEscape(Screen& screen, HelpContext context, const ScreenHooks& hooks);
