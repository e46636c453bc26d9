// A curses screen on a terminal description of the test's choice, writing
// nowhere, for the parts of the backend that read the terminal's strings.
#pragma once

#include <cstdio>

#include "screen/terminal_backend.h"

struct OffscreenTerminal {
    FILE* out = std::fopen("/dev/null", "w");
    FILE* in = std::fopen("/dev/null", "r");
    SCREEN* screen = nullptr;
    explicit OffscreenTerminal(const char* type) { screen = newterm(type, out, in); }
    ~OffscreenTerminal() {
        if (screen != nullptr) {
            endwin();
            delscreen(screen);
        }
        std::fclose(out);
        std::fclose(in);
    }
};
