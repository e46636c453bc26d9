// Every signal whose default action ends the process ends the program with
// that signal's own status and puts the terminal back first: its modes, and
// the bytes that leave full-screen mode. Each signal is sent to a child of
// its own on a pseudo-terminal; the end-to-end suite sends a few of them to
// the real program in tmux.
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "screen/terminal_signals.h"

namespace {

const char* const RestoreBytes = "\x1b[?1049l\x1b[?25h";

struct SignalCase {
    const char* name;
    int signal;
};

// Runs in the child: what the program does from its start to the end by a
// signal. Only returns by ending the process.
[[noreturn]] void EndByOwnSignal(int terminal, int signal) {
    struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    InstallEndSignals(terminal);
    InstallCrashRestore(RestoreBytes);
    struct termios modes;
    tcgetattr(terminal, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    tcsetattr(terminal, TCSANOW, &modes);
    kill(getpid(), signal);
    // An end signal is only noted by its handler; the main loop ends on it.
    for (int waited = 0; waited < 200; ++waited) {
        if (int pending = PendingEndSignal(); pending != 0) {
            EndBySignal(pending);
        }
        usleep(5'000);
    }
    _exit(99);
}

// What the child wrote to its terminal, which the terminal keeps after the
// child has gone.
std::string ReadAll(int master) {
    std::string got;
    char buffer[256];
    struct pollfd ready = {master, POLLIN, 0};
    while (poll(&ready, 1, 0) > 0) {
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

TEST(EndSignals, EachEndsWithItsStatusAndPutsTheTerminalBack) {
    const SignalCase cases[] = {
        {"HUP", SIGHUP},     {"INT", SIGINT},     {"QUIT", SIGQUIT},
        {"ILL", SIGILL},     {"TRAP", SIGTRAP},   {"ABRT", SIGABRT},
        {"BUS", SIGBUS},     {"FPE", SIGFPE},     {"USR1", SIGUSR1},
        {"SEGV", SIGSEGV},   {"USR2", SIGUSR2},   {"PIPE", SIGPIPE},
        {"ALRM", SIGALRM},   {"TERM", SIGTERM},   {"STKFLT", SIGSTKFLT},
        {"XCPU", SIGXCPU},   {"XFSZ", SIGXFSZ},   {"VTALRM", SIGVTALRM},
        {"PROF", SIGPROF},   {"IO", SIGIO},       {"PWR", SIGPWR},
        {"SYS", SIGSYS},     {"RTMIN", SIGRTMIN}, {"RTMIN+5", SIGRTMIN + 5},
        {"RTMAX", SIGRTMAX},
    };
    for (const SignalCase& c : cases) {
        int master = -1;
        int terminal = -1;
        ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
        struct termios before;
        ASSERT_EQ(tcgetattr(terminal, &before), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(master);
            EndByOwnSignal(terminal, c.signal);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        std::string written = ReadAll(master);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal)
            << "SIG" << c.name << ": status " << status;
        EXPECT_NE(written.find(RestoreBytes), std::string::npos)
            << "SIG" << c.name << ": full-screen mode not left";
        struct termios after;
        ASSERT_EQ(tcgetattr(terminal, &after), 0);
        EXPECT_EQ(after.c_lflag & (ECHO | ICANON), before.c_lflag & (ECHO | ICANON))
            << "SIG" << c.name << ": the terminal's modes are not put back";
        close(master);
        close(terminal);
    }
}

} // namespace
