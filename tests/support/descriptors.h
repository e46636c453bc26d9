// The descriptors a process holds, for tests that an operation repeated
// many times leaks none.
#pragma once

#include <filesystem>

namespace scratch {

// The entries of /proc/self/fd, less the one the listing itself opens.
inline int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count - 1;
}

} // namespace scratch
