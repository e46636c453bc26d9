/*
 * Reads a regular file byte by byte through a buffer, leaving failures as pending I/O codes.
 * AssignTextFile names the file, then ResetTextFile opens it at its start; ReadTextByte and
 * TextFileAtEnd take delivered bytes first, then the buffer that FillBuffer refills. A TextFile
 * owns its descriptor, which a move hands over and the destructor closes.
 */
#include "screen/text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "screen/file_errors.h"

// The assignment closes what this object holds, so fd must already be negative here.
TextFile::TextFile(TextFile&& other) noexcept {
    *this = std::move(other);
}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
    if (this != &other) {
        CloseTextFile(*this);
        path = std::move(other.path);
        bound = other.bound;
        fd = other.fd;
        std::memcpy(buffer, other.buffer, sizeof buffer);
        bufferPos = other.bufferPos;
        bufferLength = other.bufferLength;
        physicalEnd = other.physicalEnd;
        std::memcpy(delivered, other.delivered, sizeof delivered);
        deliveredPos = other.deliveredPos;
        deliveredLength = other.deliveredLength;
        // Without this the source's destructor would close the descriptor now owned here.
        other.fd = -1;
        other.bound = false;
    }
    return *this;
}

TextFile::~TextFile() {
    CloseTextFile(*this);
}

namespace {
// Makes at least one byte available unless the file is at its physical end
// or a read failed (then the code is pending).
bool FillBuffer(TextFile& file) {
    if (file.bufferPos < file.bufferLength) {
        return true;
    }
    // The end is remembered until the file is closed or reset, so bytes appended later are not
    // seen.
    if (file.physicalEnd) {
        return false;
    }
    ssize_t got;
    do {
        got = read(file.fd, file.buffer, sizeof file.buffer);
    } while (got < 0 && errno == EINTR);
    // A failed read leaves physicalEnd false, so the next call tries again.
    if (got < 0) {
        SetIoResultFromErrno(errno);
        return false;
    }
    file.bufferPos = 0;
    file.bufferLength = static_cast<size_t>(got);
    file.physicalEnd = got == 0;
    return got > 0;
}
} // namespace

void AssignTextFile(TextFile& file, const std::string& path) {
    CloseTextFile(file);
    file.path = path;
    file.bound = true;
}

void ResetTextFile(TextFile& file) {
    if (!file.bound) {
        SetIoResult(102);
        return;
    }
    CloseTextFile(file);
    // O_NONBLOCK keeps a named pipe from holding up the open; it is refused
    // below like every file that is not a regular one.
    int fd = open(file.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        SetIoResultFromErrno(errno);
        return;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        SetIoResult(5);
        return;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) {
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    file.fd = fd;
    file.bufferPos = file.bufferLength = 0;
    file.deliveredPos = file.deliveredLength = 0;
    file.physicalEnd = false;
}

// A returned Ctrl-Z may be a byte of the file, its end or a failed read; reading goes on past one
// stored in the file.
uint8_t ReadTextByte(TextFile& file) {
    if (file.fd < 0) {
        SetIoResult(file.bound ? 103 : 102);
        return CtrlZ;
    }
    if (file.deliveredPos < file.deliveredLength) {
        return file.delivered[file.deliveredPos++];
    }
    if (!FillBuffer(file)) {
        return CtrlZ;
    }
    return file.buffer[file.bufferPos++];
}

// Peeks without consuming. A Ctrl-Z byte counts as the end even with bytes behind it, and so does
// a failed read.
bool TextFileAtEnd(TextFile& file) {
    if (file.fd < 0) {
        SetIoResult(file.bound ? 103 : 102);
        return true;
    }
    if (file.deliveredPos < file.deliveredLength) {
        return file.delivered[file.deliveredPos] == CtrlZ;
    }
    if (!FillBuffer(file)) {
        return true;
    }
    return file.buffer[file.bufferPos] == CtrlZ;
}

bool TextFileIsOpen(const TextFile& file) {
    return file.fd >= 0;
}

// Keeps path and bound, so ResetTextFile can open the same file again.
void CloseTextFile(TextFile& file) {
    if (file.fd >= 0) {
        close(file.fd);
        file.fd = -1;
    }
    file.bufferPos = file.bufferLength = 0;
    file.deliveredPos = file.deliveredLength = 0;
    file.physicalEnd = false;
}
