// Everything the running program holds: the commands' session, the menu
// bar's state and the screen. The app owns one and hands the session and the
// screen to the commands.
#pragma once

#include <cstdint>

#include "files/session.h"
#include "screen/screen.h"
#include "screen/screen_hooks.h"

// The menu bar's items, left to right. FILE OPTIONS and EVALUATE open the
// pull-down menus of their own numbers.
enum BarItem : uint8_t { FileOptionsItem, EvaluateItem, HelpItem, QuitItem };
constexpr int BarItems = 4;
// The commands of FILE OPTIONS, top to bottom; those of EVALUATE stand in
// the order of the scales.
enum FileOptionsCommand : uint8_t { ChangeDirectoryItem, SelectFileItem, ViewFileItem };
constexpr int PullDownItems = 3;

struct MenuBarState {
    uint8_t position = FileOptionsItem; // the chosen BarItem
    uint8_t pullDownItem = 0;
    bool pullDownOpen = false;
    bool quitRequested = false;
    // The item chosen before a help page marked its own.
    uint8_t beforeHelp = 0;
};

struct App {
    Session session;
    MenuBarState bar;
    Screen screen;
    // The console attribute the program started with, left behind at the end.
    uint16_t startAttr = 15;
};

// The hooks through which the help page and the commands draw on the app's
// menu bar and status line.
ScreenHooks HooksFor(App& app);
