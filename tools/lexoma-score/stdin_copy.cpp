#include "stdin_copy.h"

#include <algorithm>
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// A sample of real prose lies within the first few kilobytes; only text the
// reader drops byte by byte (control characters, long runs without a
// sentence end) could take it further. The limit keeps an endless producer
// such as `yes` from filling memory.
constexpr size_t StandardInputLimit = 8u << 20;

bool WriteAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        ssize_t put = write(fd, data, length);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        data += put;
        length -= static_cast<size_t>(put);
    }
    return true;
}

bool CopyAll(int from, int to) {
    char chunk[65536];
    size_t copied = 0;
    while (copied < StandardInputLimit) {
        size_t wanted = std::min(sizeof chunk, StandardInputLimit - copied);
        ssize_t got = read(from, chunk, wanted);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (!WriteAll(to, chunk, static_cast<size_t>(got))) {
            return false;
        }
        copied += static_cast<size_t>(got);
    }
    return true;
}
} // namespace

std::string CopyStandardInput() {
    // The descriptor stays open for the whole run: the copy lives only as
    // long as it does, and every "-" on the command line opens it again.
    int fd = memfd_create("lexoma-score-stdin", MFD_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    if (!CopyAll(STDIN_FILENO, fd)) {
        int err = errno;
        close(fd);
        errno = err;
        return "";
    }
    return "/proc/self/fd/" + std::to_string(fd);
}
