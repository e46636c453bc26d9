// The question a reading asks now and then: should it stop? The interactive
// program answers by looking for Esc; callers without a keyboard pass none.
#pragma once

#include <functional>

namespace lexoma::engine {

// Null for none; otherwise called (it may be empty, then it never stops).
using StopCheck = const std::function<bool()>*;

inline bool StopAsked(StopCheck stop) {
    return stop != nullptr && *stop && (*stop)();
}

} // namespace lexoma::engine
