#include "documents/select_file.h"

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

void ShowList(Session& session, FileListing& list, const ScreenHooks& hooks) {
    SortFiles(list);
    DrawListWindow();
    ConsoleAttr = ColorScheme.ListAttr;
    SetConsoleWindow(6, 12, 17, 70);
    ListFirstPage(list);
    if (list.Count > 48) {
        WriteCentered(18, 1, 80, ColorScheme.FrameAttr, MoreMarker);
    }
    ChooseFromList(session, list, hooks);
}

// The status line names the document, and messages name it by FileMask.
void ShowChosenFile(Session& session, const ScreenHooks& hooks) {
    RunHook(hooks.statusChanged);
    SplitPath(session, session.FileSpec);
    session.FileMask = session.PathName + session.PathExt;
}
} // namespace

void SelectFile(Session& session, const ScreenHooks& hooks) {
    const ColorSchemeRecord& cs = ColorScheme;
    const uint16_t consoleAttr = ConsoleAttr;
    FillArea(7, 29, 1, 51, cs.PanelAttr, ' ');
    FillArea(10, 29, 1, 51, cs.PanelAttr, ' ');
    ScreenBuffer screen, notice;
    SaveArea(2, 1, 23, 80, screen);
    SaveArea(10, 1, 6, 80, notice);
    NoticeBox(11, cs.NoticeFrameAttr, cs.NoticeTextAttr + 0x80, "Please Wait...Finding Files",
              SingleFrame);
    FileListing list;
    PrepareSearch(session, list);
    // A search that finds nothing says why in front of the notice.
    bool failed = ShowIoFailure(FindFiles(session, list), session);
    RestoreArea(10, 1, 6, 80, notice);
    if (list.Count > 0) {
        ShowList(session, list, hooks);
    } else if (!failed) {
        MessageBox(11, cs.ErrorFrameAttr, cs.ErrorTextAttr, SingleFrame, "No text files found!");
    }
    ConsoleAttr = consoleAttr;
    SetConsoleWindow(1, 1, 25, 80);
    FreeFileList(list);
    RestoreArea(2, 1, 23, 80, screen);
    if (session.FileSelected) {
        ShowChosenFile(session, hooks);
    }
}

void SelectFileByName(Session& session, const std::string& name, const ScreenHooks& hooks) {
    OpenChosenFile(session, name);
    if (session.FileSelected) {
        ShowChosenFile(session, hooks);
    }
}
