#include "app/program.h"

#include "app/main_screen.h"
#include "app/menus.h"
#include "app/quit.h"
#include "app/state.h"
#include "documents/select_file.h"
#include "screen/backend.h"
#include "screen/color_scheme.h"
#include "screen/console.h"
#include "screen/text_screen.h"

void StartUp() {
    ResetProgramState();
    InitScreen();
    SelectMonoDisplay(TextScreen.DisplayType);
    ChooseColorScheme();
    ProgramState.FileMask.clear();
    RefreshDirectory(ProgramState);
    SetCursorVisibility(CursorHidden);
    ConsoleAttr = 15;
    ProgramState.SavedTextAttr = ConsoleAttr;
    ProgramState.MenuBarPos = 0;
    ProgramState.FileSelected = false;
    ProgramState.PullDownOpen = false;
    SetConsoleWindow(1, 1, 25, 80);
    DrawMainScreen();
}

void MainLoop() {
    do {
        RunMenuBar();
    } while (!ProgramState.QuitRequested);
}

void Shutdown() {
    if (TextFileIsOpen(ProgramState.SampleFile)) {
        CloseTextFile(ProgramState.SampleFile);
    }
    ShowClosingScreen();
    SetConsoleCursor(21, 1);
    SetCursorShape(TextScreen.StartupCursorShape);
    ConsoleAttr = ProgramState.SavedTextAttr & 0xFF;
    BackendShutdown(21, 1);
}

int RunProgram(const std::string& startDocument) {
    StartUp();
    if (!startDocument.empty()) {
        SelectFileByName(startDocument);
    }
    MainLoop();
    Shutdown();
    return 0;
}
