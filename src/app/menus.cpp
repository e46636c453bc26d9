/*
 * Turns keys into a choice on the menu bar and carries that choice out. RunMenuBar handles one
 * choice per call: ChooseOnBar moves bar.position, and the position it leaves picks a pull-down,
 * the help page or the quit question. RunPullDown then stays in its own loop, running one command
 * after another until Esc closes the menu. Both levels keep their highlight in the shared
 * MenuBarState, so the drawing and moving functions need it to match what is on the screen.
 */
#include "app/menus.h"

#include "app/main_screen.h"
#include "app/quit.h"
#include "documents/change_directory.h"
#include "documents/select_file.h"
#include "documents/view_file.h"
#include "report/evaluate.h"
#include "report/report_panel.h"
#include "screen/frames.h"
#include "screen/help.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

const std::string FileMenuLabels[3] = {" CHANGE DIRECTORY ", " SELECT FILE      ",
                                       " VIEW FILE        "};
const std::string EvaluateMenuLabels[3] = {" READING EASE   ", " HUMAN INTEREST ",
                                           " NEGATIVITY     "};

namespace {

int PullDownColumn(int menu) {
    return menu == FileOptionsItem ? 7 : 22;
}

const std::string& PullDownLabel(int menu, int item) {
    return menu == FileOptionsItem ? FileMenuLabels[item] : EvaluateMenuLabels[item];
}

void MoveBar(Screen& screen, MenuBarState& bar, int step) {
    WriteBarItem(screen, bar.position, screen.colors.MenuAttr);
    // Adding BarItems first keeps the left side of % from going negative: with four items, Left on
    // item 0 gives (0 + 4 - 1) % 4 = 3.
    bar.position = static_cast<uint8_t>((bar.position + BarItems + step) % BarItems);
    WriteBarItem(screen, bar.position, screen.colors.MenuSelectAttr);
}

void MovePullDown(Screen& screen, MenuBarState& bar, int menu, int step) {
    int column = PullDownColumn(menu);
    uint8_t& item = bar.pullDownItem;
    WriteAt(screen.model, 5 + item, column, screen.colors.MenuAttr, PullDownLabel(menu, item));
    item = static_cast<uint8_t>((item + PullDownItems + step) % PullDownItems);
    WriteAt(screen.model, 5 + item, column, screen.colors.MenuSelectAttr,
            PullDownLabel(menu, item));
}

// Reads keys in the bar until a choice is made; false when the quit
// question asked with Esc was confirmed.
bool ChooseOnBar(App& app, const ScreenHooks& hooks) {
    MenuBarState& bar = app.bar;
    Screen& screen = app.screen;
    while (true) {
        switch (ReadKey(screen.model)) {
        case Key::Escape:
            ConfirmQuit(screen, bar);
            // ConfirmQuit gives its answer only through this flag; on a no it has already put the
            // highlight back, so reading simply goes on.
            if (bar.quitRequested) {
                return false;
            }
            break;
        case Key::Enter:
            return true;
        case Key::F1:
            ShowHelp(screen, MenuHelp, hooks);
            break;
        case Key::Right:
            MoveBar(screen, bar, 1);
            break;
        case Key::Left:
            MoveBar(screen, bar, -1);
            break;
        case Key::Down:
            // Down opens a menu, so it counts as a choice only on the two items that have one;
            // Enter is accepted on all.
            if (bar.position == FileOptionsItem || bar.position == EvaluateItem) {
                return true;
            }
            Beep();
            break;
        default:
            Beep();
            break;
        }
    }
}

// Reads keys in an open pull-down; false when Esc closed it.
bool ChooseInPullDown(Screen& screen, MenuBarState& bar, int menu, const ScreenHooks& hooks) {
    while (true) {
        switch (ReadKey(screen.model)) {
        case Key::Escape:
            return false;
        case Key::Enter:
            return true;
        case Key::F1:
            ShowHelp(screen, MenuHelp, hooks);
            break;
        case Key::Up:
            MovePullDown(screen, bar, menu, -1);
            break;
        case Key::Down:
            MovePullDown(screen, bar, menu, 1);
            break;
        case Key::Left:
        case Key::Right:
            break;
        default:
            Beep();
            break;
        }
    }
}

// Runs with the pull-down already taken off the screen but bar.pullDownOpen still true.
void RunCommand(App& app, int menu, int item, const ScreenHooks& hooks) {
    Screen& screen = app.screen;
    Session& session = app.session;
    if (menu == FileOptionsItem) {
        if (item == ChangeDirectoryItem) {
            ChangeDirectory(screen, session, hooks);
        } else if (item == SelectFileItem) {
            SelectFile(screen, session, hooks);
        } else {
            ViewFile(screen, session, hooks);
        }
        return;
    }
    // The items stand in the order of the scales.
    EvaluateSample(screen, session, static_cast<lexoma::Scale>(item), hooks);
    ClearReportFields(screen);
}
} // namespace

// Paints the whole menu plain and then the chosen item again, so it also serves to redraw after a
// command. The frame covers rows 4 to 8, with the three items on rows 5 to 7.
void DrawPullDown(Screen& screen, const MenuBarState& bar, int menu) {
    int column = PullDownColumn(menu);
    DrawFrame(screen.model, 4, column - 1, 5, 20, screen.colors.FrameAttr, SingleFrame);
    FillArea(screen.model, 5, column, 3, 18, screen.colors.PanelAttr, ' ');
    for (int item = 0; item < PullDownItems; ++item) {
        WriteAt(screen.model, 5 + item, column, screen.colors.MenuAttr, PullDownLabel(menu, item));
    }
    WriteAt(screen.model, 5 + bar.pullDownItem, column, screen.colors.MenuSelectAttr,
            PullDownLabel(menu, bar.pullDownItem));
}

void RunPullDown(App& app, int menu) {
    MenuBarState& bar = app.bar;
    Screen& screen = app.screen;
    const ScreenHooks hooks = HooksFor(app);
    bar.pullDownOpen = true;
    bar.pullDownItem = 0;
    ShowEscContinueLabel(screen);
    ScreenBuffer covered;
    // Saved once, before the first draw, so each restore gives the same rows 2 to 9 without a
    // menu. The Esc label was changed before the save, so a restore brings the continue label back
    // and the quit label has to be written after it.
    SaveArea(screen.model, 2, 1, 8, 80, covered);
    while (true) {
        // The bar label loses its highlight while the pull-down shows one; the restore returns it.
        WriteAt(screen.model, 2, PullDownColumn(menu), screen.colors.MenuAttr,
                MenuBarLabels[bar.position]);
        DrawPullDown(screen, bar, menu);
        if (!ChooseInPullDown(screen, bar, menu, hooks)) {
            bar.pullDownOpen = false;
            bar.position = static_cast<uint8_t>(menu);
            RestoreArea(screen.model, 2, 1, 8, 80, covered);
            ShowEscQuitLabel(screen);
            return;
        }
        // The menu goes before the command draws. pullDownItem is kept, so the next pass reopens
        // on the command just run.
        RestoreArea(screen.model, 2, 1, 8, 80, covered);
        RunCommand(app, menu, bar.pullDownItem, hooks);
    }
}

void RunMenuBar(App& app) {
    Screen& screen = app.screen;
    const ScreenHooks hooks = HooksFor(app);
    if (!ChooseOnBar(app, hooks)) {
        return;
    }
    switch (app.bar.position) {
    case FileOptionsItem:
        RunPullDown(app, FileOptionsItem);
        break;
    case EvaluateItem:
        RunPullDown(app, EvaluateItem);
        break;
    case HelpItem:
        ShowHelp(screen, MenuHelp, hooks);
        break;
    default:
        ConfirmQuit(screen, app.bar);
        break;
    }
}
