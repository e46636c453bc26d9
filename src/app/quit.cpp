#include "app/quit.h"

#include "app/main_screen.h"
#include "screen/boxes.h"
#include "screen/color_scheme.h"
#include "screen/console.h"
#include "screen/keyboard.h"
#include "screen/text_screen.h"

// "Lexoma", the version line and the notice lines on rows 11, 12, 13 and 15.
const char* const ClosingLines[6] = {
    "Lexoma",
    "Version 1.0 for POSIX terminals",
    "A readability rater for writers",
    "Reading ease, human interest",
    "and negativity of English prose",
    "Thank you for using Lexoma",
};

void ConfirmQuit(MenuBarState& bar) {
    uint8_t saved = bar.position;
    WriteBarItem(saved, ColorScheme.MenuAttr);
    bar.position = QuitItem;
    WriteBarItem(QuitItem, ColorScheme.MenuSelectAttr);
    ConsoleBell();
    uint8_t answer = ChoiceBox(8, ColorScheme.NoticeFrameAttr, ColorScheme.NoticeTextAttr, 2, 'Y',
                               'N', 0xFF, DoubleFrame, "Do you want to quit Lexoma?");
    if (answer == 'Y' || answer == 'y') {
        bar.quitRequested = true;
        return;
    }
    WriteBarItem(QuitItem, ColorScheme.MenuAttr);
    bar.position = saved;
    WriteBarItem(saved, ColorScheme.MenuSelectAttr);
    bar.quitRequested = false;
}

void ShowClosingScreen() {
    const ColorSchemeRecord& cs = ColorScheme;
    ConsoleClearScreen();
    DrawFrame(4, 19, 16, 41, cs.HelpTextAttr, DoubleFrame);
    FillArea(5, 20, 14, 39, cs.HelpFrameAttr, ' ');
    DrawFrame(6, 21, 12, 37, cs.FrameAttr, SingleFrame);
    FillArea(7, 22, 10, 35, cs.PanelAttr, ' ');
    const int rows[6] = {8, 10, 11, 12, 13, 15};
    for (int i = 0; i < 6; ++i) {
        WriteCentered(rows[i], 1, 78, cs.PanelAttr, ClosingLines[i]);
    }
    FlushKeys();
}
