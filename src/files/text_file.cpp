#include "files/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "engine/utf8.h"
#include "engine/utf8_ascii_table.h"
#include "files/file_calls.h"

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
        failure = std::move(other.failure);
        other.fd = -1;
        other.bound = false;
        // A file without a descriptor holds no bytes: see PlainByteBuffered.
        other.bufferPos = other.bufferLength = 0;
        other.deliveredPos = other.deliveredLength = 0;
    }
    return *this;
}

TextFile::~TextFile() {
    CloseTextFile(*this);
}

namespace {
// Keeps a failure of a read or an end test with the file for the reader to
// take; a file that was never bound names no document.
void FailWith(TextFile& file, IoFailure failure) {
    file.failure = std::move(failure);
}

void FailWithErrno(TextFile& file, int err) {
    FailWith(file, FailureOfFile(file.path, err));
}

// Reading a file that is not open.
void FailNotOpen(TextFile& file) {
    FailWith(file, file.bound ? FailureOfFile(file.path, IoResult::FileNotOpen)
                              : IoFailure{IoResult::FileNotAssigned, std::string()});
}

// Makes at least one byte available unless the file is at its physical end
// or a read failed (then the failure is kept with the file).
bool FillBuffer(TextFile& file) {
    if (file.bufferPos < file.bufferLength) {
        return true;
    }
    if (file.physicalEnd) {
        return false;
    }
    ssize_t got = RetryInterrupted([&] { return read(file.fd, file.buffer, sizeof file.buffer); });
    if (got < 0) {
        FailWithErrno(file, errno);
        return false;
    }
    file.bufferPos = 0;
    file.bufferLength = static_cast<size_t>(got);
    file.physicalEnd = got == 0;
    return got > 0;
}

// Makes up to wanted bytes from bufferPos available, moving the rest of the
// buffer to its start when a sequence runs over its end. Fewer only at the
// physical end or after a failed read (its failure is then kept).
size_t LookAhead(TextFile& file, size_t wanted) {
    size_t have = file.bufferLength - file.bufferPos;
    if (have >= wanted || file.physicalEnd) {
        return std::min(have, wanted);
    }
    std::memmove(file.buffer, file.buffer + file.bufferPos, have);
    file.bufferPos = 0;
    file.bufferLength = have;
    while (file.bufferLength < wanted) {
        ssize_t got = RetryInterrupted([&] {
            return read(file.fd, file.buffer + file.bufferLength,
                        sizeof file.buffer - file.bufferLength);
        });
        if (got < 0) {
            FailWithErrno(file, errno);
            break;
        }
        if (got == 0) {
            file.physicalEnd = true;
            break;
        }
        file.bufferLength += static_cast<size_t>(got);
    }
    return std::min(file.bufferLength, wanted);
}

// Replaces the UTF-8 sequence at bufferPos by its text in the delivered
// queue. False when the bytes there do not form a valid sequence; nothing is
// consumed then, and the byte at bufferPos is delivered unchanged.
bool TranslateSequence(TextFile& file) {
    size_t length = Utf8SequenceLength(file.buffer[file.bufferPos]);
    if (length == 0) {
        return false;
    }
    size_t have = LookAhead(file, length);
    char32_t codePoint = 0;
    if (DecodeUtf8(file.buffer + file.bufferPos, have, codePoint) != length) {
        return false;
    }
    file.bufferPos += length;
    const char* text = Utf8AsciiText(codePoint);
    size_t textLength = text != nullptr ? std::min(std::strlen(text), sizeof file.delivered) : 0;
    if (textLength > 0) {
        std::memcpy(file.delivered, text, textLength);
    }
    file.deliveredPos = 0;
    file.deliveredLength = textLength;
    return true;
}

// The next delivered byte without taking it, or -1 at the physical end or
// after a failed read. Characters delivered as nothing are consumed on the
// way, so that the end test sees the end right behind them.
int PeekDelivered(TextFile& file) {
    for (;;) {
        if (file.deliveredPos < file.deliveredLength) {
            return file.delivered[file.deliveredPos];
        }
        if (!FillBuffer(file)) {
            return -1;
        }
        unsigned char next = file.buffer[file.bufferPos];
        if (next < 0x80 || !TranslateSequence(file)) {
            return next;
        }
    }
}
} // namespace

void AssignTextFile(TextFile& file, const std::string& path) {
    CloseTextFile(file);
    file.path = path;
    file.bound = true;
}

IoFailure ResetTextFile(TextFile& file) {
    if (!file.bound) {
        return IoFailure{IoResult::FileNotAssigned, std::string()};
    }
    CloseTextFile(file);
    // O_NONBLOCK keeps a named pipe from holding up the open; it is refused
    // below like every file that is not a regular one.
    int fd = OpenAnyLength(file.path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return FailureOfFile(file.path, errno);
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return FailureOfFile(file.path, IoResult::AccessDenied);
    }
    // The file was opened read-only with no other status flag that F_SETFL
    // changes, so clearing O_NONBLOCK needs no look at the flags first.
    fcntl(fd, F_SETFL, 0);
    file.fd = fd;
    file.bufferPos = file.bufferLength = 0;
    file.deliveredPos = file.deliveredLength = 0;
    file.physicalEnd = false;
    return IoFailure();
}

IoFailure TakeFailure(TextFile& file) {
    IoFailure failure = std::move(file.failure);
    file.failure = IoFailure();
    return failure;
}

uint8_t ReadTextByteSlowly(TextFile& file) {
    if (file.fd < 0) {
        FailNotOpen(file);
        return CtrlZ;
    }
    int next = PeekDelivered(file);
    if (next < 0) {
        return CtrlZ;
    }
    if (file.deliveredPos < file.deliveredLength) {
        // An empty queue is always 0 long: see PlainByteBuffered.
        if (++file.deliveredPos == file.deliveredLength) {
            file.deliveredPos = file.deliveredLength = 0;
        }
    } else {
        ++file.bufferPos;
    }
    return static_cast<uint8_t>(next);
}

bool TextFileAtEndSlowly(TextFile& file) {
    if (file.fd < 0) {
        FailNotOpen(file);
        return true;
    }
    int next = PeekDelivered(file);
    return next < 0 || next == CtrlZ;
}

bool TextFileIsOpen(const TextFile& file) {
    return file.fd >= 0;
}

void CloseTextFile(TextFile& file) {
    if (file.fd >= 0) {
        close(file.fd);
        file.fd = -1;
    }
    file.bufferPos = file.bufferLength = 0;
    file.deliveredPos = file.deliveredLength = 0;
    file.physicalEnd = false;
    file.failure = IoFailure();
}
