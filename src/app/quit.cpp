/*
 * Asks the quit question over the menu bar and paints the closing panel. ConfirmQuit moves the
 * highlight to Quit while it asks and reports through bar.quitRequested, which the main loop
 * tests; ShowClosingScreen needs only the screen and its colors.
 */
#include "app/quit.h"

#include "app/main_screen.h"
#include "screen/boxes.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

// "Lexoma", the version line and the notice lines on rows 11, 12, 13 and 15.
const char* const ClosingLines[6] = {
    "Lexoma",
    "Version 1.0 for POSIX terminals",
    "A readability rater for writers",
    "Reading ease, human interest",
    "and negativity of English prose",
    "Thank you for using Lexoma",
};

void ConfirmQuit(Screen& screen, MenuBarState& bar) {
    uint8_t saved = bar.position;
    WriteBarItem(screen, saved, screen.colors.MenuAttr);
    bar.position = QuitItem;
    WriteBarItem(screen, QuitItem, screen.colors.MenuSelectAttr);
    ConsoleBell();
    uint8_t answer =
        ChoiceBox(screen, 8, screen.colors.NoticeFrameAttr, screen.colors.NoticeTextAttr, 2, 'Y',
                  'N', 0xFF, DoubleFrame, "Do you want to quit Lexoma?");
    if (answer == 'Y' || answer == 'y') {
        bar.quitRequested = true;
        return;
    }
    // Clearing Quit comes before highlighting the saved item: when the question was reached from
    // Quit itself both are the same item, and the other order would leave it plain.
    WriteBarItem(screen, QuitItem, screen.colors.MenuAttr);
    bar.position = saved;
    WriteBarItem(screen, saved, screen.colors.MenuSelectAttr);
    bar.quitRequested = false;
}

void ShowClosingScreen(Screen& screen) {
    const ColorSchemeRecord& cs = screen.colors;
    ConsoleClearScreen(screen);
    // Two nested boxes, each fill one cell inside its frame; the inner panel spans rows 7 to 16,
    // around the text on rows 8 to 15.
    DrawFrame(screen.model, 4, 19, 16, 41, cs.HelpTextAttr, DoubleFrame);
    FillArea(screen.model, 5, 20, 14, 39, cs.HelpFrameAttr, ' ');
    DrawFrame(screen.model, 6, 21, 12, 37, cs.FrameAttr, SingleFrame);
    FillArea(screen.model, 7, 22, 10, 35, cs.PanelAttr, ' ');
    const int rows[6] = {8, 10, 11, 12, 13, 15};
    for (int i = 0; i < 6; ++i) {
        WriteCentered(screen.model, rows[i], 1, 78, cs.PanelAttr, ClosingLines[i]);
    }
    FlushKeys();
}
