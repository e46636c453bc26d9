#include "documents/select_file.h"

#include "app/main_screen.h"
#include "app/state.h"
#include "documents/file_chooser.h"
#include "documents/file_finder.h"
#include "screen/boxes.h"
#include "screen/color_scheme.h"
#include "screen/console.h"
#include "screen/frames.h"
#include "screen/io_check.h"
#include "screen/text_screen.h"

namespace {
void DrawListWindow() {
    const ColorSchemeRecord& cs = ColorScheme;
    DrawFrame(5, 10, 14, 62, cs.FrameAttr, SingleFrame);
    WriteCentered(5, 1, 80, cs.FrameAttr, " Select Document File ");
    FillArea(6, 11, 12, 60, cs.ListAttr, ' ');
}

void ShowList() {
    ProgramStateRecord& state = ProgramState;
    SortFiles();
    DrawListWindow();
    state.SavedTextAttr = ConsoleAttr;
    ConsoleAttr = ColorScheme.ListAttr;
    SetConsoleWindow(6, 12, 17, 70);
    ListFirstPage();
    if (FileCount > 48) {
        WriteCentered(18, 1, 80, ColorScheme.FrameAttr, MoreMarker);
    }
    ChooseFromList();
}

// The status line names the document, and messages name it by FileMask.
void ShowChosenFile() {
    ProgramStateRecord& state = ProgramState;
    WriteStatusLine();
    SplitPath(ProgramState, state.FileSpec);
    state.FileMask = state.PathName + state.PathExt;
}
} // namespace

void SelectFile() {
    ProgramStateRecord& state = ProgramState;
    const ColorSchemeRecord& cs = ColorScheme;
    FillArea(7, 29, 1, 51, cs.PanelAttr, ' ');
    FillArea(10, 29, 1, 51, cs.PanelAttr, ' ');
    SaveArea(2, 1, 23, 80, state.ScreenSaveBuffer);
    SaveArea(10, 1, 6, 80, state.MessageSaveBuffer);
    NoticeBox(11, cs.NoticeFrameAttr, cs.NoticeTextAttr + 0x80, "Please Wait...Finding Files",
              SingleFrame);
    PrepareSearch();
    // A search that finds nothing says why in front of the notice.
    bool failed = ShowIoFailure(FindFiles(), state);
    RestoreArea(10, 1, 6, 80, state.MessageSaveBuffer);
    if (FileCount > 0) {
        ShowList();
    } else if (!failed) {
        MessageBox(11, cs.ErrorFrameAttr, cs.ErrorTextAttr, SingleFrame, "No text files found!");
    }
    ConsoleAttr = state.SavedTextAttr;
    SetConsoleWindow(1, 1, 25, 80);
    FreeFileList();
    RestoreArea(2, 1, 23, 80, state.ScreenSaveBuffer);
    if (state.FileSelected) {
        ShowChosenFile();
    }
}

void SelectFileByName(const std::string& name) {
    OpenChosenFile(name);
    if (ProgramState.FileSelected) {
        ShowChosenFile();
    }
}
