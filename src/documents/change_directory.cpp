#include "documents/change_directory.h"

#include <algorithm>
#include <climits>

#include "app/main_screen.h"
#include "app/state.h"
#include "documents/line_editor.h"
#include "files/directory.h"
#include "screen/color_scheme.h"
#include "screen/frames.h"
#include "screen/io_check.h"
#include "screen/text_screen.h"

namespace {
// The longest path the field lets the user type; the field scrolls.
constexpr int PathLimit = PATH_MAX - 1;

const std::string DirectoryPrompt =
    std::string("Enter directory path and press  ") + "\x11\xC4\xD9" + " ";

// The root keeps its "/": only a longer text loses a trailing one.
std::string WithoutTrailingSlash(const std::string& path) {
    if (path.size() > 1 && path.back() == '/') {
        return path.substr(0, path.size() - 1);
    }
    return path;
}

void DrawDirectoryBox() {
    const ColorSchemeRecord& cs = ColorScheme;
    SaveArea(9, 7, 9, 68, ProgramState.MessageSaveBuffer);
    DrawFrame(9, 7, 9, 68, cs.HelpFrameAttr, DoubleFrame);
    FillArea(10, 8, 7, 66, cs.HelpFrameAttr, ' ');
    WriteCentered(11, 2, 80, cs.HelpFrameAttr, DirectoryPrompt);
    DrawFrame(13, 9, 3, 64, cs.FrameAttr, SingleFrame);
    FillArea(14, 10, 1, 62, cs.PanelAttr, ' ');
}

// The platform's directory with its final "/", leaving FileMask, FileSpec
// and the status line as they are.
void TakePlatformDirectory() {
    std::string path = CurrentDirectoryPath();
    if (path.back() != '/') {
        path += '/';
    }
    ProgramState.CurrentDir = path;
}
} // namespace

void ChangeDirectory() {
    ProgramStateRecord& state = ProgramState;
    SetCursorVisibility(CursorShown);
    SetCursorShape(TextScreen.NormalCursorShape);
    DrawDirectoryBox();
    const std::string saved = WithoutTrailingSlash(state.CurrentDir);
    // A directory deeper than the limit is still shown whole and can be
    // entered again.
    Key ending = EditLine(state.CurrentDir, 60, 11, 14,
                          std::max(PathLimit, static_cast<int>(state.CurrentDir.size())));
    SetCursorVisibility(CursorHidden);
    RestoreArea(9, 7, 9, 68, state.MessageSaveBuffer);
    state.CurrentDir = WithoutTrailingSlash(state.CurrentDir);
    bool failed = ShowIoFailure(SetCurrentDirectory(state.CurrentDir), state);
    if (ending == Key::Escape) {
        if (failed) {
            state.CurrentDir += '/';
        } else {
            // A typed relative path or "~" would otherwise be taken again
            // from the new directory by the next search.
            TakePlatformDirectory();
        }
    } else if (failed) {
        state.CurrentDir = saved;
        // Nothing can be done about a previous directory that has gone
        // meanwhile: the refresh finds its nearest parent, and the failure is
        // not shown.
        SetCurrentDirectory(saved);
        RefreshDirectory(state);
    } else {
        RefreshDirectory(state);
    }
    WriteStatusLine();
}
