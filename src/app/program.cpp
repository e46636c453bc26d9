/*
 * Starts the program, repeats the menu bar until a quit is confirmed, and shuts down, with all
 * state in one App passed by reference. StartUp must come first, since it replaces the whole App;
 * a start document is therefore chosen only after it.
 */
#include "app/program.h"

#include "app/main_screen.h"
#include "app/menus.h"
#include "app/quit.h"
#include "documents/select_file.h"
#include "screen/backend.h"
#include "screen/screen.h"

void StartUp(App& app) {
    // Closed before the assignment below overwrites its record, which would lose the open file.
    CloseTextFile(app.session.SampleFile);
    app = App{};
    Screen& screen = app.screen;
    InitScreen(screen.model);
    SelectMonoDisplay(screen, screen.model.Display);
    ChooseColorScheme(screen);
    RefreshDirectory(app.session);
    SetCursorVisibility(screen.model, CursorHidden);
    screen.console.attr = 15;
    app.startAttr = screen.console.attr;
    SetConsoleWindow(screen, 1, 1, 25, 80);
    DrawMainScreen(screen, app.session);
}

void MainLoop(App& app) {
    do {
        // Each call handles one choice, so the flag is tested between choices.
        RunMenuBar(app);
    } while (!app.bar.quitRequested);
}

void Shutdown(App& app) {
    Screen& screen = app.screen;
    CloseTextFile(app.session.SampleFile);
    ShowClosingScreen(screen);
    SetConsoleCursor(screen, 21, 1);
    SetCursorShape(screen.model, screen.model.StartupCursorShape);
    screen.console.attr = app.startAttr & 0xFF;
    BackendShutdown(screen.model, 21, 1);
}

int RunProgram(const std::string& startDocument) {
    App app;
    StartUp(app);
    if (!startDocument.empty()) {
        SelectFileByName(app.screen, app.session, startDocument, HooksFor(app));
    }
    MainLoop(app);
    Shutdown(app);
    return 0;
}
