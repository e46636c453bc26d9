#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "screen/terminal_backend.h"
#include "screen/terminal_checks.h"

#include <term.h>

namespace {

[[noreturn]] void Refuse(const char* reason) {
    std::fprintf(stderr, "lexoma: %s\n", reason);
    std::exit(1);
}

[[noreturn]] void RefuseType(const char* type, const char* why) {
    std::fprintf(stderr, "lexoma: cannot use the terminal type \"%s\"%s\n", type, why);
    std::exit(1);
}

// A full screen needs a cursor that goes anywhere; a hard-copy terminal
// cannot take back what it printed.
bool CanDrawScreens() {
    return !TerminalString("cup").empty() && tigetflag("hc") <= 0 && tigetflag("gn") <= 0;
}

} // namespace

void RefuseUnusableTerminal() {
    // Keys would be read from, and the screen written to, something else:
    // a file, a pipe, /dev/null, or the program's own other descriptors.
    if (!isatty(STDIN_FILENO)) {
        Refuse("standard input is not a terminal");
    }
    if (!isatty(STDOUT_FILENO)) {
        Refuse("standard output is not a terminal");
    }
    const char* type = std::getenv("TERM");
    int status = 0;
    if (type == nullptr || type[0] == '\0' || setupterm(type, STDOUT_FILENO, &status) != OK) {
        RefuseType(type != nullptr ? type : "", "");
    }
    bool usable = CanDrawScreens();
    // Curses sets the terminal up again for itself.
    del_curterm(cur_term);
    if (!usable) {
        RefuseType(type, ": it cannot move the cursor");
    }
}
