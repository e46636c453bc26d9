/*
 * Lets the user choose a document: the screen under the panel is saved, a notice stands while the
 * directory is searched, and the found files are then listed for a choice. The outcome comes back
 * through the session's FileSelected, and a choice made from the list or by name ends in the same
 * update of the status line and FileMask.
 */
#include "documents/select_file.h"

#include "documents/file_chooser.h"
#include "documents/file_finder.h"
#include "screen/boxes.h"
#include "screen/frames.h"
#include "screen/io_check.h"
#include "screen/screen.h"

namespace {
void DrawListWindow(Screen& screen) {
    const ColorSchemeRecord& cs = screen.colors;
    DrawFrame(screen.model, 5, 10, 14, 62, cs.FrameAttr, SingleFrame);
    WriteCentered(screen.model, 5, 1, 80, cs.FrameAttr, " Select Document File ");
    FillArea(screen.model, 6, 11, 12, 60, cs.ListAttr, ' ');
}

void ShowList(Screen& screen, Session& session, FileListing& list, const ScreenHooks& hooks) {
    // The first page is written straight from the entries in their present order, so the sort has
    // to come before it.
    SortFiles(list);
    DrawListWindow(screen);
    screen.console.attr = screen.colors.ListAttr;
    SetConsoleWindow(screen, 6, 12, 17, 70);
    ListFirstPage(screen, list);
    // The first page holds entries 0 to 47, so the marker appears from the 49th file on.
    if (list.Count > 48) {
        WriteCentered(screen.model, 18, 1, 80, screen.colors.FrameAttr, MoreMarker);
    }
    ChooseFromList(screen, session, list, hooks);
}

// The status line names the document, and messages name it by FileMask.
void ShowChosenFile(Session& session, const ScreenHooks& hooks) {
    RunHook(hooks.statusChanged);
    // The split has to come first, since FileMask is joined from the name and extension it leaves
    // in the session.
    SplitPath(session, session.FileSpec);
    session.FileMask = session.PathName + session.PathExt;
}
} // namespace

void SelectFile(Screen& screen, Session& session, const ScreenHooks& hooks) {
    const ColorSchemeRecord& cs = screen.colors;
    const uint16_t consoleAttr = screen.console.attr;
    FillArea(screen.model, 7, 29, 1, 51, cs.PanelAttr, ' ');
    FillArea(screen.model, 10, 29, 1, 51, cs.PanelAttr, ' ');
    ScreenBuffer panel, notice;
    // Saved after the two fills above, so the restore at the end brings the panel back with those
    // two fields blank.
    SaveArea(screen.model, 2, 1, 23, 80, panel);
    SaveArea(screen.model, 10, 1, 6, 80, notice);
    NoticeBox(screen, 11, cs.NoticeFrameAttr, cs.NoticeTextAttr + 0x80,
              "Please Wait...Finding Files", SingleFrame);
    FileListing list;
    PrepareSearch(session, list);
    // A search that finds nothing says why in front of the notice.
    bool failed = ShowIoFailure(screen, FindFiles(session, list), session);
    RestoreArea(screen.model, 10, 1, 6, 80, notice);
    if (list.Count > 0) {
        ShowList(screen, session, list, hooks);
    } else if (!failed) {
        MessageBox(screen, 11, cs.ErrorFrameAttr, cs.ErrorTextAttr, SingleFrame,
                   "No text files found!");
    }
    // ShowList narrows the console window and changes its attribute; both are set back here on
    // every path, also when no list was shown.
    screen.console.attr = consoleAttr;
    SetConsoleWindow(screen, 1, 1, 25, 80);
    FreeFileList(list);
    RestoreArea(screen.model, 2, 1, 23, 80, panel);
    if (session.FileSelected) {
        ShowChosenFile(session, hooks);
    }
}

void SelectFileByName(Screen& screen, Session& session, const std::string& name,
                      const ScreenHooks& hooks) {
    OpenChosenFile(screen, session, name);
    if (session.FileSelected) {
        ShowChosenFile(session, hooks);
    }
}
