#include "documents/change_directory.h"

#include <algorithm>
#include <climits>

#include "documents/line_editor.h"
#include "files/directory.h"
#include "screen/frames.h"
#include "screen/io_check.h"
#include "screen/screen.h"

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

void DrawDirectoryBox(Screen& screen, ScreenBuffer& covered) {
    const ColorSchemeRecord& cs = screen.colors;
    SaveArea(screen.model, 9, 7, 9, 68, covered);
    DrawFrame(screen.model, 9, 7, 9, 68, cs.HelpFrameAttr, DoubleFrame);
    FillArea(screen.model, 10, 8, 7, 66, cs.HelpFrameAttr, ' ');
    WriteCentered(screen.model, 11, 2, 80, cs.HelpFrameAttr, DirectoryPrompt);
    DrawFrame(screen.model, 13, 9, 3, 64, cs.FrameAttr, SingleFrame);
    FillArea(screen.model, 14, 10, 1, 62, cs.PanelAttr, ' ');
}

// The platform's directory with its final "/", leaving FileMask, FileSpec
// and the status line as they are.
void TakePlatformDirectory(Session& session) {
    std::string path = CurrentDirectoryPath(session.LastKnownDirectory);
    if (path.back() != '/') {
        path += '/';
    }
    session.CurrentDir = path;
}
} // namespace

void ChangeDirectory(Screen& screen, Session& session, const ScreenHooks& hooks) {
    SetCursorVisibility(screen.model, CursorShown);
    SetCursorShape(screen.model, screen.model.NormalCursorShape);
    ScreenBuffer covered;
    DrawDirectoryBox(screen, covered);
    const std::string saved = WithoutTrailingSlash(session.CurrentDir);
    // A directory deeper than the limit is still shown whole and can be
    // entered again.
    Key ending = EditLine(screen, session.CurrentDir, 60, 11, 14,
                          std::max(PathLimit, static_cast<int>(session.CurrentDir.size())), hooks);
    SetCursorVisibility(screen.model, CursorHidden);
    RestoreArea(screen.model, 9, 7, 9, 68, covered);
    session.CurrentDir = WithoutTrailingSlash(session.CurrentDir);
    bool failed = ShowIoFailure(screen, SetCurrentDirectory(session.CurrentDir), session);
    if (ending == Key::Escape) {
        if (failed) {
            session.CurrentDir += '/';
        } else {
            // A typed relative path or "~" would otherwise be taken again
            // from the new directory by the next search.
            TakePlatformDirectory(session);
        }
    } else if (failed) {
        session.CurrentDir = saved;
        // Nothing can be done about a previous directory that has gone
        // meanwhile: the refresh finds its nearest parent, and the failure is
        // not shown.
        SetCurrentDirectory(saved);
        RefreshDirectory(session);
    } else {
        RefreshDirectory(session);
    }
    RunHook(hooks.statusChanged);
}
