// A read that never answers (a stalled network or FUSE mount) gives way to a
// signal that ends the program; other signals only make it read again.
#include <csignal>
#include <gtest/gtest.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "files/text_file.h"
#include "screen/terminal_signals.h"

namespace {

// A file whose reads wait for ever: a pipe whose writer stays silent.
struct SilentPipe {
    int fds[2] = {-1, -1};
    TextFile file;
    SilentPipe() {
        if (pipe(fds) == 0) {
            file.bound = true;
            file.fd = fds[0];
        }
    }
    ~SilentPipe() { close(fds[1]); }
};

// Sends the signal to the calling thread every 20 ms, so that one of them
// arrives while it waits in the read whatever the timing; then, when given a
// descriptor, writes one byte to it, and otherwise ends the process: a read
// that outlasts the signals fails the test instead of hanging it.
void SignalRepeatedly(int signal, int times, int writeFd = -1) {
    pthread_t reader = pthread_self();
    std::thread([=] {
        for (int i = 0; i < times; ++i) {
            usleep(20'000);
            pthread_kill(reader, signal);
        }
        if (writeFd < 0) {
            _exit(2);
        }
        ssize_t ignored = write(writeFd, "x", 1);
        (void)ignored;
    }).detach();
}

[[noreturn]] void ReadUntilEnded(int signal) {
    InstallEndSignals(STDOUT_FILENO);
    SilentPipe silent;
    SignalRepeatedly(signal, 250);
    ReadTextByte(silent.file);
    _exit(0); // the read gave up without ending the program
}

void OnWindowChange(int) {}

} // namespace

TEST(InterruptedReadDeathTest, AnEndSignalEndsAReadThatNeverAnswers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(ReadUntilEnded(signal), testing::KilledBySignal(signal), "")
            << "signal " << signal;
    }
}

TEST(InterruptedRead, AnotherSignalOnlyMakesItReadAgain) {
    struct sigaction action {};
    action.sa_handler = OnWindowChange; // no SA_RESTART: the read fails with EINTR
    struct sigaction old {};
    sigaction(SIGWINCH, &action, &old);
    SilentPipe pipe;
    SignalRepeatedly(SIGWINCH, 5, pipe.fds[1]);
    EXPECT_EQ(ReadTextByte(pipe.file), 'x');
    sigaction(SIGWINCH, &old, nullptr);
}
