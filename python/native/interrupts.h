// Ctrl-C during a long call that runs without the interpreter's lock: the
// engine asks now and then whether to stop, and the answer comes from
// Python's own signal handlers, run with the lock taken back for a moment.
#pragma once

#include <pybind11/pybind11.h>

#include <chrono>
#include <functional>

namespace lexoma_python {

namespace py = pybind11;

class InterruptCheck {
  public:
    // True once a signal handler has raised (KeyboardInterrupt for Ctrl-C);
    // the exception then waits in this thread until Raise. Called without
    // the lock; the handlers run at most every few tens of milliseconds.
    bool operator()();
    // The check as the engine asks it; it refers to this object.
    std::function<bool()> AsStop() {
        return [this] { return (*this)(); };
    }
    bool Interrupted() const { return interrupted_; }
    // With the lock held: throws what a handler raised, if one did.
    void RaiseIfInterrupted() const;

  private:
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
    unsigned calls_ = 0;
    bool interrupted_ = false;
};

} // namespace lexoma_python
