/*
 * Shows on standard error how many files are done, how fast, and what share of the total that is.
 * The caller announces its output with BeforeOutput, which clears the line if both go to one
 * terminal, and reports each file with FileDone, which redraws at a limited rate. Finish then
 * draws the closing figures.
 */
#include "progress.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr auto FirstAfter = std::chrono::seconds(1);
constexpr auto RedrawEvery = std::chrono::milliseconds(100);
// Goes back to the first column and clears to the end of the line, so a shorter line leaves no
// remains of a longer one.
const char EraseLine[] = "\r\033[K";

// Loops because write may take only part of the text.
void Write(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0) {
            return; // a failing standard error has nowhere to say so
        }
        done += static_cast<size_t>(wrote);
    }
}

// Compares the terminal device, not the descriptors, so two descriptors opened separately on one
// terminal still match.
bool SameTerminal(int a, int b) {
    struct stat one;
    struct stat other;
    return isatty(a) && isatty(b) && fstat(a, &one) == 0 && fstat(b, &other) == 0 &&
           one.st_rdev == other.st_rdev;
}
} // namespace

Progress::Progress(ProgressMode mode, int errFd, int outFd, size_t total)
    : errFd_(errFd), total_(total), start_(Clock::now()) {
    terminal_ = isatty(errFd) != 0;
    wanted_ = mode == ProgressMode::Always || (mode == ProgressMode::Auto && terminal_);
    waitFirst_ = mode != ProgressMode::Always;
    sharedTerminal_ = terminal_ && SameTerminal(errFd, outFd);
    // Equal to the start means that nothing has been drawn yet; Finish relies on this.
    lastDraw_ = start_;
}

// A total of 0 leaves out the percentage and avoids dividing by it. With 5 of 8 files after 2
// seconds: "5 files, 2.5 files/s, 62%", the share rounded down.
std::string Progress::Line(size_t done, size_t total, double seconds) {
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f", seconds > 0 ? done / seconds : 0.0);
    std::string line =
        std::to_string(done) + (done == 1 ? " file, " : " files, ") + rate + " files/s";
    if (total > 0) {
        line += ", " + std::to_string(done * 100 / total) + "%";
    }
    return line;
}

void Progress::Draw(Clock::time_point now) {
    double seconds = std::chrono::duration<double>(now - start_).count();
    std::string line = "lexoma-score: " + Line(done_, total_, seconds);
    Write(errFd_, terminal_ ? EraseLine + line : line + "\n");
    // Off a terminal each drawing is a finished line of its own, so there is nothing to erase
    // later.
    drawn_ = terminal_;
    lastDraw_ = now;
}

void Progress::BeforeOutput() {
    if (drawn_ && sharedTerminal_) {
        Write(errFd_, EraseLine);
        drawn_ = false;
    }
}

void Progress::FileDone() {
    ++done_;
    if (!wanted_) {
        return;
    }
    Clock::time_point now = Clock::now();
    // Unless progress is always wanted, a run shorter than a second shows nothing.
    if (waitFirst_ && now - start_ < FirstAfter) {
        return;
    }
    // Taken away for the output, the line comes back at once.
    if (now - lastDraw_ >= RedrawEvery || (sharedTerminal_ && !drawn_)) {
        Draw(now);
    }
}

void Progress::Finish() {
    if (!wanted_ || (waitFirst_ && Clock::now() - start_ < FirstAfter && lastDraw_ == start_)) {
        return;
    }
    // Drawn whatever the time since the last redraw, so that the final count is shown; the newline
    // then keeps it on the terminal.
    Draw(Clock::now());
    if (terminal_) {
        Write(errFd_, "\n");
    }
}
