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
// The terminal opened once more, without blocking: its own open file, so
// that the flag does not reach the shell's descriptors.
int restoreFd = -1;
bool haveStartModes = false;
struct termios startModes;

// Written by the crash handler, which may not allocate.
char restore[512];
size_t restoreLength = 0;

// Default action: end the process. SIGRTMIN to SIGRTMAX join them at run time.
constexpr int EndSignals[] = {
    SIGTERM,   SIGHUP, SIGINT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGPROF, SIGVTALRM, SIGIO,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// Default action: end the process with a core dump.
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGABRT,
                                SIGQUIT, SIGTRAP, SIGXCPU, SIGXFSZ, SIGSYS};
// The faults themselves: ignoring them at start means nothing.
constexpr int FaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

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

// Async-signal-safe: the crash handler uses it too.
void PutTerminalBack() {
    int fd = restoreFd >= 0 ? restoreFd : terminalFd;
    if (restoreLength > 0 && fd >= 0) {
        ssize_t ignored = write(fd, restore, restoreLength);
        (void)ignored;
    }
    if (haveStartModes) {
        tcsetattr(terminalFd, TCSANOW, &startModes);
    }
}

[[noreturn]] void DieOf(int signal) {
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

// Only async-signal-safe calls: the heap or curses may be what crashed.
void OnCrash(int signal) {
    PutTerminalBack();
    DieOf(signal);
}

bool IgnoredAtStart(int signal) {
    struct sigaction current;
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void Catch(int signal, void (*handler)(int), int flags) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void CatchUnlessIgnored(int signal, void (*handler)(int), int flags) {
    if (!IgnoredAtStart(signal)) {
        Catch(signal, handler, flags);
    }
}

int OpenWithoutBlocking(int fd) {
    const char* name = ttyname(fd);
    return name == nullptr ? -1 : open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

} // namespace

void InstallEndSignals(int fd) {
    terminalFd = fd;
    haveStartModes = tcgetattr(fd, &startModes) == 0;
    if (restoreFd < 0) {
        restoreFd = OpenWithoutBlocking(fd);
    }
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
    }
    // No SA_RESTART: a signal must wake a blocking wait.
    for (int signal : EndSignals) {
        CatchUnlessIgnored(signal, OnEndSignal, 0);
    }
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        CatchUnlessIgnored(signal, OnEndSignal, 0);
    }
}

void InstallCrashRestore(const std::string& restoreBytes) {
    restoreLength = std::min(restoreBytes.size(), sizeof restore);
    std::memcpy(restore, restoreBytes.data(), restoreLength);
    for (int signal : CrashSignals) {
        bool fault = std::find(std::begin(FaultSignals), std::end(FaultSignals), signal) !=
                     std::end(FaultSignals);
        if (fault) {
            Catch(signal, OnCrash, SA_RESETHAND);
        } else {
            CatchUnlessIgnored(signal, OnCrash, SA_RESETHAND);
        }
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
    // Not endwin(): it writes through curses, which waits for a terminal
    // that takes no more output, and a hangup may leave it so.
    PutTerminalBack();
    DieOf(signal);
}
