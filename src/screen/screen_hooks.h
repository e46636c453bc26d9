// What the help page and the commands' prompts ask of the main screen around
// them, which the app draws: its menu bar and its status line. The app hands
// these to the commands; a hook that is not set does nothing.
#pragma once

#include <functional>

struct ScreenHooks {
    // The bar shows its help item chosen and that Esc continues, while a help
    // page is open; then it shows what it showed before.
    std::function<void()> helpOpened;
    std::function<void()> helpClosed;
    // The bar says that Esc continues while a prompt waits for it (the
    // report's, the viewer's), and " ESC=QUIT " again after.
    std::function<void()> promptOpened;
    std::function<void()> promptClosed;
    // The status line names the session's document again.
    std::function<void()> statusChanged;
};

inline void RunHook(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}
