// How far a run has got, on standard error: files done, files a second and,
// when the files were named one by one, the share done. By itself it shows
// only on a terminal and only once a run has lasted a second, so that short
// runs and scripts see nothing; it is redrawn at most ten times a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "check_options.h"

class Progress {
  public:
    using Clock = std::chrono::steady_clock;

    // total: how many files the run has, or 0 when it is not known (a walk).
    // outFd is standard output: on the same terminal the line is taken away
    // before output is written there, so that the two never mix.
    Progress(ProgressMode mode, int errFd, int outFd, size_t total);

    // On the thread that prints, in the order the files are printed.
    void BeforeOutput();
    void FileDone();
    // The last figures, then a line end.
    void Finish();

    // The line shown, without the terminal's controls: "12 files, 40.0 files/s, 30%".
    static std::string Line(size_t done, size_t total, double seconds);

  private:
    void Draw(Clock::time_point now);

    bool wanted_ = false;   // shown at all
    bool waitFirst_ = true; // only after a second
    bool terminal_ = false; // redrawn in place
    bool sharedTerminal_ = false;
    int errFd_;
    size_t total_;
    size_t done_ = 0;
    bool drawn_ = false; // a line stands on the terminal
    Clock::time_point start_;
    Clock::time_point lastDraw_;
};
