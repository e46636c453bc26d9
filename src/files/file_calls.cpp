#include "files/file_calls.h"

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Well below PATH_MAX, so that every piece is taken whole.
constexpr size_t PieceLimit = PATH_MAX / 2;

int OpenAt(int dir, const std::string& path, int flags) {
    return RetryInterrupted([&] { return openat(dir, path.c_str(), flags | O_CLOEXEC); });
}

// The end of the piece that starts at `start`: whole names up to the limit
// (a single longer name is a piece of its own and fails as too long).
size_t PieceEnd(const std::string& path, size_t start) {
    size_t end = start;
    while (end < path.size()) {
        size_t slash = path.find('/', end);
        size_t next = slash == std::string::npos ? path.size() : slash + 1;
        if (next - start > PieceLimit && end > start) {
            break;
        }
        end = next;
    }
    return end;
}
} // namespace

int OpenAnyLength(const std::string& path, int flags) {
    if (path.size() < PieceLimit) {
        return OpenAt(AT_FDCWD, path, flags);
    }
    int dir = AT_FDCWD;
    size_t start = 0;
    for (;;) {
        size_t end = PieceEnd(path, start);
        std::string piece = path.substr(start, end - start);
        bool last = end >= path.size();
        int opened = OpenAt(dir, piece, last ? flags : O_PATH | O_DIRECTORY);
        int err = errno;
        if (dir != AT_FDCWD) {
            close(dir);
        }
        if (opened < 0 || last) {
            errno = err;
            return opened;
        }
        dir = opened;
        start = end;
    }
}

int OpenDirectoryAnyLength(const std::string& path) {
    return OpenAnyLength(path, O_PATH | O_DIRECTORY);
}
