#include "interrupts.h"

namespace lexoma_python {
namespace {
// Well inside the tenth of a second in which Ctrl-C should be felt.
constexpr std::chrono::milliseconds HandlerInterval{20};
// The engine asks between words; the clock is read at every sixteenth.
constexpr unsigned CallsPerClockReading = 16;
} // namespace

bool InterruptCheck::operator()() {
    if (interrupted_) {
        return true;
    }
    if (++calls_ % CallsPerClockReading != 0) {
        return false;
    }
    auto now = std::chrono::steady_clock::now();
    if (now < next_) {
        return false;
    }
    next_ = now + HandlerInterval;
    py::gil_scoped_acquire locked;
    interrupted_ = PyErr_CheckSignals() != 0;
    return interrupted_;
}

void InterruptCheck::RaiseIfInterrupted() const {
    if (interrupted_) {
        throw py::error_already_set();
    }
}

} // namespace lexoma_python
