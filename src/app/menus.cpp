#include "app/menus.h"

#include "app/main_screen.h"
#include "app/quit.h"
#include "app/state.h"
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
uint8_t PullDownItem = 0;

namespace {
ScreenBuffer PullDownSaveBuffer;

int PullDownColumn(int menu) {
    return menu == 0 ? 7 : 22;
}

const std::string& PullDownLabel(int menu, int item) {
    return menu == 0 ? FileMenuLabels[item] : EvaluateMenuLabels[item];
}

void MoveBar(int step) {
    ProgramStateRecord& state = ProgramState;
    WriteBarItem(state.MenuBarPos, ColorScheme.MenuAttr);
    state.MenuBarPos = static_cast<uint8_t>((state.MenuBarPos + 4 + step) % 4);
    WriteBarItem(state.MenuBarPos, ColorScheme.MenuSelectAttr);
}

void MovePullDown(int menu, int step) {
    int column = PullDownColumn(menu);
    WriteAt(5 + PullDownItem, column, ColorScheme.MenuAttr, PullDownLabel(menu, PullDownItem));
    PullDownItem = static_cast<uint8_t>((PullDownItem + 3 + step) % 3);
    WriteAt(5 + PullDownItem, column, ColorScheme.MenuSelectAttr,
            PullDownLabel(menu, PullDownItem));
}

// Reads keys in the bar until a choice is made; false when the quit
// question asked with Esc was confirmed.
bool ChooseOnBar() {
    while (true) {
        switch (ReadKey()) {
        case Key::Escape:
            ConfirmQuit();
            if (ProgramState.QuitRequested) {
                return false;
            }
            break;
        case Key::Enter:
            return true;
        case Key::F1:
            ShowHelp(MenuHelp);
            break;
        case Key::Right:
            MoveBar(1);
            break;
        case Key::Left:
            MoveBar(-1);
            break;
        case Key::Down:
            if (ProgramState.MenuBarPos <= 1) {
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
bool ChooseInPullDown(int menu) {
    while (true) {
        switch (ReadKey()) {
        case Key::Escape:
            return false;
        case Key::Enter:
            return true;
        case Key::F1:
            ShowHelp(MenuHelp);
            break;
        case Key::Up:
            MovePullDown(menu, -1);
            break;
        case Key::Down:
            MovePullDown(menu, 1);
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

void RunCommand(int menu, int item) {
    if (menu == 0) {
        if (item == 0) {
            ChangeDirectory();
        } else if (item == 1) {
            SelectFile();
        } else {
            ViewFile();
        }
        return;
    }
    // The items stand in the order of the scales.
    EvaluateSample(static_cast<lexoma::Scale>(item));
    ClearReportFields();
}
} // namespace

void DrawPullDown(int menu) {
    int column = PullDownColumn(menu);
    DrawFrame(4, column - 1, 5, 20, ColorScheme.FrameAttr, SingleFrame);
    FillArea(5, column, 3, 18, ColorScheme.PanelAttr, ' ');
    for (int item = 0; item < 3; ++item) {
        WriteAt(5 + item, column, ColorScheme.MenuAttr, PullDownLabel(menu, item));
    }
    WriteAt(5 + PullDownItem, column, ColorScheme.MenuSelectAttr,
            PullDownLabel(menu, PullDownItem));
}

void RunPullDown(int menu) {
    ProgramStateRecord& state = ProgramState;
    state.PullDownOpen = true;
    PullDownItem = 0;
    ShowEscContinueLabel();
    SaveArea(2, 1, 8, 80, PullDownSaveBuffer);
    while (true) {
        WriteAt(2, PullDownColumn(menu), ColorScheme.MenuAttr, MenuBarLabels[state.MenuBarPos]);
        DrawPullDown(menu);
        if (!ChooseInPullDown(menu)) {
            state.PullDownOpen = false;
            state.MenuBarPos = static_cast<uint8_t>(menu);
            RestoreArea(2, 1, 8, 80, PullDownSaveBuffer);
            ShowEscQuitLabel();
            return;
        }
        RestoreArea(2, 1, 8, 80, PullDownSaveBuffer);
        RunCommand(menu, PullDownItem);
    }
}

void RunMenuBar() {
    if (!ChooseOnBar()) {
        return;
    }
    switch (ProgramState.MenuBarPos) {
    case 0:
        RunPullDown(0);
        break;
    case 1:
        RunPullDown(1);
        break;
    case 2:
        ShowHelp(MenuHelp);
        break;
    default:
        ConfirmQuit();
        break;
    }
}
