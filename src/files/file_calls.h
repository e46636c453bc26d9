// System calls of the file and directory services, made so that a signal
// that ends the program can do so while one waits, and so that paths may be
// longer than the system takes in one call.
#pragma once

#include <cerrno>
#include <string>

#include "files/interrupted_call.h"

// Makes the call until it ends without an interruption by a signal. Each
// interruption first lets the signal end the program if it asked for that:
// a read that never answers would otherwise hold the program for ever.
template <typename Call, typename Failed> auto RetryInterrupted(Call call, Failed failed) {
    for (;;) {
        errno = 0;
        auto result = call();
        if (!failed(result) || errno != EINTR) {
            return result;
        }
        BackendAfterInterruptedCall();
    }
}

// The same for calls that fail with a negative number.
template <typename Call> auto RetryInterrupted(Call call) {
    return RetryInterrupted(call, [](auto result) { return result < 0; });
}

// open() for a path of any length. A path longer than the system takes in
// one call is walked in pieces, each opened relative to the directory of the
// piece before it; relative paths start at the current directory.
int OpenAnyLength(const std::string& path, int flags);

// The directory a path names, opened to be searched or made current
// (O_PATH), or -1 with errno set.
int OpenDirectoryAnyLength(const std::string& path);
