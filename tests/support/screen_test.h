// Helpers for tests that drive the program through the scripted backend and
// read the screen model.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "screen/screen.h"
#include "screen/scripted_backend.h"
#include "support/screen_rows.h"

// The program the scripted tests drive: its session, its menu bar, its
// screen, and the hooks it hands to the commands.
App& TestApp();
Session& TestSession();
Screen& TestScreen();
const ScreenHooks& TestHooks();
// Closes the chosen document and gives the test program its start-up state.
void ResetTestApp();

// Starts the program afresh (colour scheme, main screen) on the scripted
// backend, in the current directory.
void StartScripted(bool colour = true);

// The screen rows as text, one string per row (1 to 25), code page 437 bytes.
std::vector<std::string> ScreenText();
std::string RowText(int row);
// The text of a row between two columns, inclusive.
std::string TextAt(int row, int left, int right);
uint8_t AttrAt(int row, int column);

// The text of a row of a recorded frame (Scripted.frames), between two columns.
std::string FrameText(const std::vector<Cell>& frame, int row, int left, int right);
uint8_t FrameAttr(const std::vector<Cell>& frame, int row, int column);

// Whether a recorded screen shows the text on one of its rows.
bool FrameShows(const std::vector<Cell>& frame, const std::string& text);
// Whether any screen recorded at a key read (Scripted.frames) shows the text
// on one of its rows.
bool SomeFrameShows(const std::string& text);

// Marks an extended key (its scan code in the low byte) in a key list.
constexpr int Ext = 0x100;
// Queues plain keys and Ext-marked extended keys, in order.
void QueueKeys(const std::vector<int>& keys);

// Everything the screen holds, cells and attributes, to compare snapshots.
std::vector<Cell> Snapshot();
