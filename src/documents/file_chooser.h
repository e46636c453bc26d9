// The list of found documents: four names to a line, twelve lines, a
// highlight moved with the arrow keys, scrolling one line at a time.
#pragma once

#include <cstdint>
#include <string>

#include "documents/file_finder.h"
#include "files/session.h"
#include "screen/screen_hooks.h"

struct Screen;

extern const std::string MoreMarker;

// The running chooser: the highlighted entry, its slot column (1, 16, 31 or
// 46) and window line (1 to 12), and the list row count of the marker test.
struct ChooserRecord {
    int16_t Current = 0;
    int16_t SlotColumn = 1;
    int16_t Line = 1;
    int16_t ListRowTotal = 0;
    const FileListing* List = nullptr;
};

// Runs the key loop over the list until Enter (the highlighted file is
// chosen and opened) or Esc.
void ChooseFromList(Screen& screen, Session& session, const FileListing& list,
                    const ScreenHooks& hooks);
// Makes name, a file of CurrentDir, the chosen document: FileSpec names it,
// SampleFile is opened on it and FileSelected says whether that worked (a
// failure has shown its message).
void OpenChosenFile(Screen& screen, Session& session, const std::string& name);
