// Program-wide state shared by every command, and the colour scheme.
#pragma once

#include <cstdint>
#include <string>

#include "screen/text_file.h"
#include "screen/text_screen.h"

struct ProgramStateRecord {
    uint8_t MenuBarPos = 0;
    bool IoFailed = false;
    bool QuitRequested = false;
    bool FileSelected = false;
    bool PullDownOpen = false;
    uint16_t SavedTextAttr = 15;
    std::string DriveSpec;  // always empty: POSIX has no drive letters
    std::string CurrentDir; // whole path, ending in "/"
    std::string FileMask;   // "*.*" or the chosen document's whole name
    std::string FileSpec;   // CurrentDir followed by FileMask or the chosen name
    std::string PathDir;    // parts of the last path split, never cut
    std::string PathName;
    std::string PathExt;
    // The path the chosen document was opened with; the document is named by
    // it even after a change of directory has reset FileSpec and FileMask.
    std::string DocumentPath;
    TextFile SampleFile;
    ScreenBuffer MessageSaveBuffer;
    ScreenBuffer ScreenSaveBuffer;
};

extern ProgramStateRecord ProgramState;

struct ColorSchemeRecord {
    uint16_t FrameAttr, PanelAttr, ErrorFrameAttr, ErrorTextAttr, NoticeFrameAttr, NoticeTextAttr,
        MenuAttr, MenuSelectAttr, LabelAttr, ValueAttr, ListAttr, ListSelectAttr, HelpFrameAttr,
        HelpTextAttr;
};

extern ColorSchemeRecord ColorScheme;
extern bool MonoDisplay;

void SelectMonoDisplay(uint8_t displayType);
void ChooseColorScheme();

// Splits a path into PathDir (up to and including the last "/"), PathName (up
// to the first dot of the rest) and PathExt (that dot and what follows).
void SplitPath(const std::string& path);
void RefreshDirectory();

// Resets every field of ProgramState to its start-up value (used by start-up
// and by tests that run the program more than once).
void ResetProgramState();
