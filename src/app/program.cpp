#include "app/program.h"

#include "app/main_screen.h"
#include "app/menus.h"
#include "app/quit.h"
#include "documents/select_file.h"
#include "screen/backend.h"
#include "screen/color_scheme.h"
#include "screen/console.h"
#include "screen/text_screen.h"

void StartUp(App& app) {
    CloseTextFile(app.session.SampleFile);
    app = App{};
    InitScreen();
    SelectMonoDisplay(TextScreen.Display);
    ChooseColorScheme();
    RefreshDirectory(app.session);
    SetCursorVisibility(CursorHidden);
    ConsoleAttr = 15;
    app.startAttr = ConsoleAttr;
    SetConsoleWindow(1, 1, 25, 80);
    DrawMainScreen(app.session);
}

void MainLoop(App& app) {
    do {
        RunMenuBar(app);
    } while (!app.bar.quitRequested);
}

void Shutdown(App& app) {
    CloseTextFile(app.session.SampleFile);
    ShowClosingScreen();
    SetConsoleCursor(21, 1);
    SetCursorShape(TextScreen.StartupCursorShape);
    ConsoleAttr = app.startAttr & 0xFF;
    BackendShutdown(21, 1);
}

int RunProgram(const std::string& startDocument) {
    App app;
    StartUp(app);
    if (!startDocument.empty()) {
        SelectFileByName(app.session, startDocument, HooksFor(app));
    }
    MainLoop(app);
    Shutdown(app);
    return 0;
}
