// The three help pages opened by F1 and by the " F1=HELP " item.
#pragma once

#include <cstdint>

using HelpContext = uint8_t;
constexpr HelpContext MenuHelp = 1;
constexpr HelpContext DirectoryHelp = 2;
constexpr HelpContext EvaluationHelp = 3;

void ShowHelp(HelpContext context);
