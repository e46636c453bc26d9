#include "engine/text_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "engine/utf8.h"
#include "engine/utf8_ascii_table.h"

namespace lexoma::engine {
namespace {} // namespace

TextStream::TextStream(std::string_view bytes)
    : pos_(reinterpret_cast<const unsigned char*>(bytes.data())), end_(pos_ + bytes.size()),
      physicalEnd_(true), base_(pos_) {}

TextStream::TextStream(int fd, StopCheck stop, std::string_view buffered)
    : pos_(buffer_), end_(buffer_), fd_(fd), stop_(stop), base_(buffer_) {
    size_t length = std::min(buffered.size(), BufferSize);
    if (length > 0) {
        std::memcpy(buffer_, buffered.data(), length);
    }
    end_ = buffer_ + length;
}

// A read interrupted by a signal is made again, unless the stop check, asked
// after each interruption, ends the reading: a read that never answers must
// not hold a program that a signal asked to end.
ssize_t TextStream::ReadRetrying(unsigned char* into, size_t room) {
    for (;;) {
        ssize_t got = read(fd_, into, room);
        if (got > 0 && tap_ != nullptr) {
            tap_->Bytes(into, static_cast<size_t>(got));
        }
        if (got >= 0 || errno != EINTR) {
            return got;
        }
        if (StopAsked(stop_)) {
            stopped_ = true;
            errno = 0;
            return 0;
        }
    }
}

// Makes at least one byte available unless the text has ended.
bool TextStream::Fill() {
    if (pos_ < end_) {
        return true;
    }
    if (physicalEnd_) {
        return false;
    }
    if (StopAsked(stop_)) {
        stopped_ = true;
        physicalEnd_ = true;
        return false;
    }
    Rebase(buffer_, end_);
    ssize_t got = ReadRetrying(buffer_, BufferSize);
    if (got <= 0) {
        error_ = got < 0 ? (errno != 0 ? errno : EIO) : 0;
        physicalEnd_ = true;
        pos_ = end_ = buffer_;
        return false;
    }
    pos_ = buffer_;
    end_ = buffer_ + got;
    Took(got, BufferSize);
    return true;
}

void TextStream::Took(ssize_t got, size_t asked) {
    bytesRead_ += static_cast<uint64_t>(got);
    if (expectedSize_ > 0 && bytesRead_ >= expectedSize_ && static_cast<size_t>(got) < asked) {
        physicalEnd_ = true;
    }
}

// Makes up to wanted bytes from pos_ available, moving the rest of the buffer
// to its start when a sequence runs over its end.
size_t TextStream::LookAhead(size_t wanted) {
    size_t have = static_cast<size_t>(end_ - pos_);
    if (have >= wanted || physicalEnd_) {
        return std::min(have, wanted);
    }
    Rebase(buffer_, pos_);
    std::memmove(buffer_, pos_, have);
    pos_ = buffer_;
    end_ = buffer_ + have;
    while (static_cast<size_t>(end_ - buffer_) < wanted && !physicalEnd_) {
        size_t room = BufferSize - static_cast<size_t>(end_ - buffer_);
        ssize_t got = ReadRetrying(const_cast<unsigned char*>(end_), room);
        if (got <= 0) {
            error_ = got < 0 ? (errno != 0 ? errno : EIO) : 0;
            physicalEnd_ = true;
            break;
        }
        end_ += got;
        Took(got, room);
    }
    return std::min(static_cast<size_t>(end_ - pos_), wanted);
}

// Replaces the UTF-8 sequence at pos_ by its text in the queue. False when
// the bytes there do not form a valid sequence; nothing is consumed then.
bool TextStream::Translate() {
    size_t length = Utf8SequenceLength(*pos_);
    char32_t codePoint = 0;
    if (length == 0 || DecodeUtf8(pos_, LookAhead(length), codePoint) != length) {
        return false;
    }
    queueSource_ = OffsetOf(pos_);
    pos_ += length;
    queueEnd_ = OffsetOf(pos_);
    const char* text = Utf8AsciiText(codePoint);
    size_t textLength = text != nullptr ? std::min(std::strlen(text), sizeof queue_) : 0;
    std::memcpy(queue_, text != nullptr ? text : "", textLength);
    queuePos_ = 0;
    queueLength_ = textLength;
    return true;
}

// The next delivered byte without taking it, or -1 at the end. Characters
// delivered as nothing are consumed on the way, so that the end test sees the
// end right behind them.
int TextStream::Peek() {
    for (;;) {
        if (queuePos_ < queueLength_) {
            return queue_[queuePos_];
        }
        if (!Fill()) {
            return -1;
        }
        unsigned char next = *pos_;
        if (next < 0x80 || !Translate()) {
            return next;
        }
    }
}

uint8_t TextStream::ReadSlowly() {
    int next = Peek();
    if (next < 0) {
        return CtrlZ;
    }
    if (queuePos_ < queueLength_) {
        // An empty queue is always 0 long: see PlainWaiting.
        if (++queuePos_ == queueLength_) {
            queuePos_ = queueLength_ = 0;
        }
    } else {
        ++pos_;
    }
    return static_cast<uint8_t>(next);
}

void TextStream::CountLinesTo(uint64_t offset) {
    if (offset <= scanned_) {
        return;
    }
    const unsigned char* from = base_ + (scanned_ - baseOffset_);
    const unsigned char* to = base_ + (offset - baseOffset_);
    while (from < to) {
        const void* found = std::memchr(from, '\n', static_cast<size_t>(to - from));
        if (found == nullptr) {
            break;
        }
        from = static_cast<const unsigned char*>(found) + 1;
        ++line_;
        lineStart_ = OffsetOf(from);
    }
    scanned_ = offset;
}

Position TextStream::PositionAt(uint64_t offset) {
    CountLinesTo(offset);
    uint64_t column = offset >= lineStart_ ? offset - lineStart_ + 1 : 1;
    return Position{line_, static_cast<int>(std::min<uint64_t>(column, INT32_MAX))};
}

// The line count goes up to the byte that is to lie at newBase, so that the
// bytes before it may go.
void TextStream::Rebase(const unsigned char* newBase, const unsigned char* oldByteThere) {
    uint64_t offset = OffsetOf(oldByteThere);
    CountLinesTo(offset);
    base_ = newBase;
    baseOffset_ = offset;
}

Position TextStream::Here() {
    if (queueLength_ > 0) {
        return PositionAt(queueSource_);
    }
    return PositionAt(OffsetOf(pos_));
}

Position TextStream::Last() {
    uint64_t next = OffsetOf(pos_);
    if (queueLength_ > 0) {
        // Nothing of a translated character read ahead has been delivered yet.
        return PositionAt(queuePos_ > 0 ? queueSource_ : queueSource_ - 1);
    }
    return PositionAt(next == queueEnd_ ? queueSource_ : next - 1);
}

bool TextStream::AtEndSlowly() {
    int next = Peek();
    return next < 0 || next == CtrlZ;
}

} // namespace lexoma::engine
