#include "app/main_screen.h"

#include "app/app.h"
#include "engine/display_text.h"
#include "screen/color_scheme.h"
#include "screen/console.h"
#include "screen/frames.h"
#include "screen/text_screen.h"

const std::string MenuBarLabels[4] = {" FILE OPTIONS ", " EVALUATE ", " F1=HELP ", " ESC=QUIT "};
const std::string EscContinueLabel = " ESC=CONTINUE ";
const std::string ScaleLine = "0   10   20   30   40   50   60   70   80   90   100";

namespace {
std::string BuildRuler() {
    std::string ruler(50, static_cast<char>(193));
    ruler[0] = static_cast<char>(192);
    for (int i = 5; i <= 45; i += 5) {
        ruler[static_cast<size_t>(i - 1)] = static_cast<char>(197);
    }
    ruler[49] = static_cast<char>(217);
    return ruler;
}

// The Esc label (" ESC=QUIT " or " ESC=CONTINUE ") takes the place of the
// bar's last item.
constexpr int EscLabelColumn = 52;

const std::string StatusPrefix = "Current File : ";
// The status line runs from column 7 and must not pass column 79.
constexpr size_t StatusRoom = 79 - 7 + 1;

// "Current File : " and as much of the end of FileSpec as fits.
std::string StatusText(const Session& session) {
    return StatusPrefix + FitDisplayTail(session.FileSpec, StatusRoom - StatusPrefix.size());
}
} // namespace

const std::string RulerLine = BuildRuler();

void WriteBarItem(int item, int attr) {
    WriteAt(2, 7 + 15 * item, attr, MenuBarLabels[item]);
}

void ShowEscContinueLabel() {
    WriteAt(2, EscLabelColumn, ColorScheme.PanelAttr, EscContinueLabel);
}

void ShowEscQuitLabel() {
    FillArea(2, EscLabelColumn, 1, 14, ColorScheme.PanelAttr, ' ');
    WriteAt(2, EscLabelColumn, ColorScheme.PanelAttr, MenuBarLabels[QuitItem]);
}

void WriteStatusLine(const Session& session) {
    FillArea(24, 2, 1, 78, ColorScheme.MenuAttr, ' ');
    WriteAt(24, 7, ColorScheme.MenuAttr, StatusText(session));
}

void DrawMainScreen(const Session& session) {
    const ColorSchemeRecord& cs = ColorScheme;
    ConsoleClearScreen();
    DrawFrame(1, 1, 3, 80, cs.FrameAttr, SingleFrame);
    FillArea(2, 2, 1, 78, cs.PanelAttr, ' ');
    FillArea(5, 2, 21, 78, cs.PanelAttr, ' ');
    DrawFrame(4, 1, 19, 80, cs.FrameAttr, SingleFrame);
    DrawFrame(23, 1, 3, 80, cs.FrameAttr, SingleFrame);
    for (int item = 0; item < BarItems; ++item) {
        WriteAt(2, 7 + 15 * item, cs.PanelAttr, MenuBarLabels[item]);
    }
    WriteAt(2, 7, cs.MenuSelectAttr, MenuBarLabels[FileOptionsItem]);
    WriteAt(24, 7, cs.MenuAttr, StatusText(session));
    WriteAt(6, 15, cs.LabelAttr, "Evaluation  :");
    WriteAt(7, 15, cs.LabelAttr, "Remarks     :");
    WriteAt(8, 15, cs.LabelAttr, ScaleLine);
    WriteAt(9, 15, cs.LabelAttr, RulerLine);
    DrawFrame(12, 4, 10, 74, cs.FrameAttr, SingleFrame);
    WriteCentered(13, 1, 80, cs.PanelAttr, "Comment");
}

ScreenHooks HooksFor(App& app) {
    ScreenHooks hooks;
    MenuBarState& bar = app.bar;
    hooks.helpOpened = [&bar] {
        bar.beforeHelp = bar.position;
        WriteBarItem(bar.position, ColorScheme.MenuAttr);
        bar.position = HelpItem;
        WriteBarItem(HelpItem, ColorScheme.MenuSelectAttr);
        ShowEscContinueLabel();
    };
    hooks.helpClosed = [&bar] {
        // An open pull-down still waits for its Esc.
        if (!bar.pullDownOpen) {
            ShowEscQuitLabel();
        }
        WriteBarItem(bar.position, ColorScheme.MenuAttr);
        bar.position = bar.beforeHelp;
        WriteBarItem(bar.position, ColorScheme.MenuSelectAttr);
    };
    hooks.promptOpened = ShowEscContinueLabel;
    hooks.promptClosed = ShowEscQuitLabel;
    Session& session = app.session;
    hooks.statusChanged = [&session] { WriteStatusLine(session); };
    return hooks;
}
