/*
 * Lays out the fixed main screen in screen.model and afterwards rewrites just the cells that
 * change: bar labels, the Esc label and the status row. DrawMainScreen paints the whole layout,
 * while HooksFor wraps the small updates as callbacks for code that knows nothing of the menu bar.
 * Those callbacks share app.bar, which keeps the highlighted item and the one to return to after
 * help.
 */
#include "app/main_screen.h"

#include "app/app.h"
#include "present/display_text.h"
#include "screen/frames.h"
#include "screen/screen.h"

const std::string MenuBarLabels[4] = {" FILE OPTIONS ", " EVALUATE ", " F1=HELP ", " ESC=QUIT "};
const std::string EscContinueLabel = " ESC=CONTINUE ";
const std::string ScaleLine = "0   10   20   30   40   50   60   70   80   90   100";

namespace {
std::string BuildRuler() {
    std::string ruler(50, static_cast<char>(193));
    ruler[0] = static_cast<char>(192);
    for (int i = 5; i <= 45; i += 5) {
        // Index i - 1 puts each mark under the first digit of its label in ScaleLine, as both
        // strings start at column 15: i = 5 marks index 4, where "10" begins.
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
    // The prefix takes 15 of the 73 cells, which leaves 58 for the end of FileSpec.
    return StatusPrefix + FitDisplayTail(session.FileSpec, StatusRoom - StatusPrefix.size());
}
} // namespace

const std::string RulerLine = BuildRuler();

void WriteBarItem(Screen& screen, int item, int attr) {
    // Items start at columns 7, 22, 37 and 52, so item 3 shares its cells with the Esc label.
    WriteAt(screen.model, 2, 7 + 15 * item, attr, MenuBarLabels[item]);
}

void ShowEscContinueLabel(Screen& screen) {
    WriteAt(screen.model, 2, EscLabelColumn, screen.colors.PanelAttr, EscContinueLabel);
}

void ShowEscQuitLabel(Screen& screen) {
    // Without this, the shorter label would leave "NUE" standing from " ESC=CONTINUE ".
    FillArea(screen.model, 2, EscLabelColumn, 1, 14, screen.colors.PanelAttr, ' ');
    WriteAt(screen.model, 2, EscLabelColumn, screen.colors.PanelAttr, MenuBarLabels[QuitItem]);
}

void WriteStatusLine(Screen& screen, const Session& session) {
    FillArea(screen.model, 24, 2, 1, 78, screen.colors.MenuAttr, ' ');
    WriteAt(screen.model, 24, 7, screen.colors.MenuAttr, StatusText(session));
}

void DrawMainScreen(Screen& screen, const Session& session) {
    const ColorSchemeRecord& cs = screen.colors;
    ConsoleClearScreen(screen);
    DrawFrame(screen.model, 1, 1, 3, 80, cs.FrameAttr, SingleFrame);
    FillArea(screen.model, 2, 2, 1, 78, cs.PanelAttr, ' ');
    // This fill reaches from row 5 to row 25, so it must come before the two lower frames or it
    // would wipe their borders.
    FillArea(screen.model, 5, 2, 21, 78, cs.PanelAttr, ' ');
    DrawFrame(screen.model, 4, 1, 19, 80, cs.FrameAttr, SingleFrame);
    DrawFrame(screen.model, 23, 1, 3, 80, cs.FrameAttr, SingleFrame);
    for (int item = 0; item < BarItems; ++item) {
        WriteAt(screen.model, 2, 7 + 15 * item, cs.PanelAttr, MenuBarLabels[item]);
    }
    WriteAt(screen.model, 2, 7, cs.MenuSelectAttr, MenuBarLabels[FileOptionsItem]);
    WriteAt(screen.model, 24, 7, cs.MenuAttr, StatusText(session));
    WriteAt(screen.model, 6, 15, cs.LabelAttr, "Evaluation  :");
    WriteAt(screen.model, 7, 15, cs.LabelAttr, "Remarks     :");
    WriteAt(screen.model, 8, 15, cs.LabelAttr, ScaleLine);
    WriteAt(screen.model, 9, 15, cs.LabelAttr, RulerLine);
    DrawFrame(screen.model, 12, 4, 10, 74, cs.FrameAttr, SingleFrame);
    WriteCentered(screen.model, 13, 1, 80, cs.PanelAttr, "Comment");
}

// The hooks hold references into app, so app must outlive them and stay at its address.
ScreenHooks HooksFor(App& app) {
    ScreenHooks hooks;
    MenuBarState& bar = app.bar;
    Screen& screen = app.screen;
    hooks.helpOpened = [&bar, &screen] {
        // There is room for one remembered item: a second opening before a close would save
        // HelpItem and lose the real place.
        bar.beforeHelp = bar.position;
        WriteBarItem(screen, bar.position, screen.colors.MenuAttr);
        bar.position = HelpItem;
        WriteBarItem(screen, HelpItem, screen.colors.MenuSelectAttr);
        ShowEscContinueLabel(screen);
    };
    hooks.helpClosed = [&bar, &screen] {
        // An open pull-down still waits for its Esc.
        if (!bar.pullDownOpen) {
            ShowEscQuitLabel(screen);
        }
        // The position is still HelpItem here, so its highlight must go before the old position
        // returns.
        WriteBarItem(screen, bar.position, screen.colors.MenuAttr);
        bar.position = bar.beforeHelp;
        WriteBarItem(screen, bar.position, screen.colors.MenuSelectAttr);
    };
    hooks.promptOpened = [&screen] { ShowEscContinueLabel(screen); };
    hooks.promptClosed = [&screen] { ShowEscQuitLabel(screen); };
    Session& session = app.session;
    hooks.statusChanged = [&session, &screen] { WriteStatusLine(screen, session); };
    return hooks;
}
