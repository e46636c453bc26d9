// Steps shared by the tests of the document commands.
#pragma once

#include <string>
#include <vector>

#include "screen/text_screen.h"

// Whether any screen recorded at a key read (Scripted.frames) shows the text
// on one of its rows.
bool SomeFrameShows(const std::string& text);
// Whether a recorded screen shows the text on one of its rows.
bool FrameShows(const std::vector<Cell>& frame, const std::string& text);
// The names of FileList[0 .. FileCount - 1], in list order.
std::vector<std::string> ListedNames();
