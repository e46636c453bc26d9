#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "screen/terminal_backend.h"
#include "screen/terminal_signals.h"

namespace {

volatile sig_atomic_t pendingSignal = 0;
int wakePipe[2] = {-1, -1};

int terminalFd = -1;
bool haveStartModes = false;
struct termios startModes;

// Written by the crash handler, which may not allocate.
char restore[512];
size_t restoreLength = 0;

constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnEndSignal(int signal) {
    int savedErrno = errno;
    if (pendingSignal == 0) {
        pendingSignal = signal;
    }
    if (wakePipe[1] >= 0) {
        char byte = 1;
        ssize_t ignored = write(wakePipe[1], &byte, 1);
        (void)ignored;
    }
    errno = savedErrno;
}

// Only async-signal-safe calls: the heap or curses may be what crashed.
void OnCrash(int signal) {
    if (restoreLength > 0) {
        ssize_t ignored = write(STDOUT_FILENO, restore, restoreLength);
        (void)ignored;
    }
    if (haveStartModes) {
        tcsetattr(terminalFd, TCSANOW, &startModes);
    }
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigaction(signal, &action, nullptr);
    raise(signal);
}

void Catch(int signal, void (*handler)(int), int flags) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void InstallEndSignals(int fd) {
    terminalFd = fd;
    haveStartModes = tcgetattr(fd, &startModes) == 0;
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
    }
    // No SA_RESTART: a signal must wake a blocking wait.
    for (int signal : EndSignals) {
        Catch(signal, OnEndSignal, 0);
    }
}

void InstallCrashRestore(const std::string& restoreBytes) {
    restoreLength = std::min(restoreBytes.size(), sizeof restore);
    std::memcpy(restore, restoreBytes.data(), restoreLength);
    for (int signal : CrashSignals) {
        Catch(signal, OnCrash, SA_RESETHAND);
    }
}

int PendingEndSignal() {
    return pendingSignal;
}

int SignalWakeFd() {
    return wakePipe[0];
}

void DrainSignalWakeups() {
    char bytes[16];
    while (wakePipe[0] >= 0 && read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

void EndBySignal(int signal) {
    if (signal != SIGHUP) {
        if (!isendwin()) {
            endwin();
        }
    } else if (haveStartModes) {
        tcsetattr(terminalFd, TCSANOW, &startModes);
    }
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigaction(signal, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal);
    _exit(128 + signal);
}
