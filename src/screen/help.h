// The three help pages opened by F1 and by the " F1=HELP " item.
#pragma once

#include <cstdint>

using HelpContext = uint8_t;
constexpr HelpContext MenuHelp = 1;
constexpr HelpContext DirectoryHelp = 2;
constexpr HelpContext EvaluationHelp = 3;

void ShowHelp(HelpContext context);

// Waits for Esc at a prompt such as the report's or the viewer's: F1 opens
// the help page of the context, and every key but Esc sounds Beep (F1 too,
// once its page is closed).
void WaitForEscape(HelpContext context);
