#include "app/menus.h"

#include "app/main_screen.h"
#include "app/quit.h"
#include "documents/change_directory.h"
#include "documents/select_file.h"
#include "documents/view_file.h"
#include "report/evaluate.h"
#include "report/report_panel.h"
#include "screen/color_scheme.h"
#include "screen/frames.h"
#include "screen/help.h"
#include "screen/keyboard.h"
#include "screen/text_screen.h"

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

void MoveBar(MenuBarState& bar, int step) {
    WriteBarItem(bar.position, ColorScheme.MenuAttr);
    bar.position = static_cast<uint8_t>((bar.position + BarItems + step) % BarItems);
    WriteBarItem(bar.position, ColorScheme.MenuSelectAttr);
}

void MovePullDown(MenuBarState& bar, int menu, int step) {
    int column = PullDownColumn(menu);
    uint8_t& item = bar.pullDownItem;
    WriteAt(5 + item, column, ColorScheme.MenuAttr, PullDownLabel(menu, item));
    item = static_cast<uint8_t>((item + PullDownItems + step) % PullDownItems);
    WriteAt(5 + item, column, ColorScheme.MenuSelectAttr, PullDownLabel(menu, item));
}

// Reads keys in the bar until a choice is made; false when the quit
// question asked with Esc was confirmed.
bool ChooseOnBar(App& app, const ScreenHooks& hooks) {
    MenuBarState& bar = app.bar;
    while (true) {
        switch (ReadKey()) {
        case Key::Escape:
            ConfirmQuit(bar);
            if (bar.quitRequested) {
                return false;
            }
            break;
        case Key::Enter:
            return true;
        case Key::F1:
            ShowHelp(MenuHelp, hooks);
            break;
        case Key::Right:
            MoveBar(bar, 1);
            break;
        case Key::Left:
            MoveBar(bar, -1);
            break;
        case Key::Down:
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
bool ChooseInPullDown(MenuBarState& bar, int menu, const ScreenHooks& hooks) {
    while (true) {
        switch (ReadKey()) {
        case Key::Escape:
            return false;
        case Key::Enter:
            return true;
        case Key::F1:
            ShowHelp(MenuHelp, hooks);
            break;
        case Key::Up:
            MovePullDown(bar, menu, -1);
            break;
        case Key::Down:
            MovePullDown(bar, menu, 1);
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

void RunCommand(App& app, int menu, int item, const ScreenHooks& hooks) {
    Session& session = app.session;
    if (menu == FileOptionsItem) {
        if (item == ChangeDirectoryItem) {
            ChangeDirectory(session, hooks);
        } else if (item == SelectFileItem) {
            SelectFile(session, hooks);
        } else {
            ViewFile(session, hooks);
        }
        return;
    }
    // The items stand in the order of the scales.
    EvaluateSample(session, static_cast<lexoma::Scale>(item), hooks);
    ClearReportFields();
}
} // namespace

void DrawPullDown(const MenuBarState& bar, int menu) {
    int column = PullDownColumn(menu);
    DrawFrame(4, column - 1, 5, 20, ColorScheme.FrameAttr, SingleFrame);
    FillArea(5, column, 3, 18, ColorScheme.PanelAttr, ' ');
    for (int item = 0; item < PullDownItems; ++item) {
        WriteAt(5 + item, column, ColorScheme.MenuAttr, PullDownLabel(menu, item));
    }
    WriteAt(5 + bar.pullDownItem, column, ColorScheme.MenuSelectAttr,
            PullDownLabel(menu, bar.pullDownItem));
}

void RunPullDown(App& app, int menu) {
    MenuBarState& bar = app.bar;
    const ScreenHooks hooks = HooksFor(app);
    bar.pullDownOpen = true;
    bar.pullDownItem = 0;
    ShowEscContinueLabel();
    ScreenBuffer covered;
    SaveArea(2, 1, 8, 80, covered);
    while (true) {
        WriteAt(2, PullDownColumn(menu), ColorScheme.MenuAttr, MenuBarLabels[bar.position]);
        DrawPullDown(bar, menu);
        if (!ChooseInPullDown(bar, menu, hooks)) {
            bar.pullDownOpen = false;
            bar.position = static_cast<uint8_t>(menu);
            RestoreArea(2, 1, 8, 80, covered);
            ShowEscQuitLabel();
            return;
        }
        RestoreArea(2, 1, 8, 80, covered);
        RunCommand(app, menu, bar.pullDownItem, hooks);
    }
}

void RunMenuBar(App& app) {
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
        ShowHelp(MenuHelp, hooks);
        break;
    default:
        ConfirmQuit(app.bar);
        break;
    }
}
