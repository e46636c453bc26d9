// Steps shared by the tests of the document commands.
#pragma once

#include <string>
#include <vector>

#include "screen/text_screen.h"

// Marks an extended key (its scan code in the low byte) in a key list.
constexpr int Ext = 0x100;
// Queues plain keys and Ext-marked extended keys, in order.
void QueueKeys(const std::vector<int>& keys);

// Whether any screen recorded at a key read (Scripted.frames) shows the text
// on one of its rows.
bool SomeFrameShows(const std::string& text);
// Whether a recorded screen shows the text on one of its rows.
bool FrameShows(const std::vector<Cell>& frame, const std::string& text);
// The names of FileList[0 .. FileCount - 1], in list order.
std::vector<std::string> ListedNames();
