// The text of a document as the reader sees it, from memory or from a file.
//
// Bytes are delivered with the Ctrl-Z rules of the program's text files: at
// the physical end a read yields 26 without moving on, and the end test is
// true at the physical end and when the next byte is 26. ASCII passes as it
// is; a valid UTF-8 character above ASCII is delivered as the ASCII text it
// stands for (Utf8AsciiText), or as nothing when it has none; every byte that
// is not part of a valid sequence is delivered unchanged.
//
// A failed read or a stop ends the text: reads then yield 26 and the end test
// is true, and Error() or Stopped() tells why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <sys/types.h>

#include "engine/stop_check.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {

constexpr uint8_t CtrlZ = 26;

// Told of each stretch of bytes as it is read from a descriptor, for a second
// reading of the same bytes that must not read the file again.
class ByteTap {
  public:
    virtual ~ByteTap() = default;
    virtual void Bytes(const unsigned char* bytes, size_t length) = 0;
};

class TextStream {
  public:
    // The bytes are read in place; they must outlive the stream.
    explicit TextStream(std::string_view bytes);
    // Reads the open descriptor in stretches of 4 KB; it is not closed here.
    // stop, when set, is asked before each stretch and after a read that a
    // signal interrupted. buffered holds bytes
    // already read from it and not yet taken (at most 4 KB).
    TextStream(int fd, StopCheck stop, std::string_view buffered = std::string_view());
    // The descriptor is a regular file of this many bytes: once as many are
    // read and a read returned fewer than it was asked for, the end is known
    // without one more read. A file that has grown since is read on; one
    // that claims no size (as files the kernel makes up do) is read to the
    // end as any other.
    void ExpectSize(uint64_t bytes) { expectedSize_ = bytes; }
    // Every stretch read from the descriptor from now on goes to tap as well.
    void Tap(ByteTap* tap) { tap_ = tap; }
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    // The reader asks for a byte and tests for the end before every byte, so
    // a plain ASCII byte already buffered costs no call.
    uint8_t Read() { return PlainWaiting() ? *pos_++ : ReadSlowly(); }
    bool AtEnd() { return PlainWaiting() ? *pos_ == CtrlZ : AtEndSlowly(); }

    // The buffered bytes from the next one on, for a loop that takes plain
    // ones itself: every byte below 0x80 other than 26 from Next() up to
    // BufferEnd() is delivered as it is, and Skip(to) takes them.
    const unsigned char* Next() const { return pos_; }
    const unsigned char* BufferEnd() const { return queueLength_ == 0 ? end_ : pos_; }
    void Skip(const unsigned char* to) { pos_ = to; }

    // The bytes read from the descriptor and not yet taken, for a caller that
    // goes on reading it.
    std::string_view Unread() const {
        return std::string_view(reinterpret_cast<const char*>(pos_), end_ - pos_);
    }

    // Where the bytes come from, as lines (each ends at a line feed) and
    // columns (counted in bytes): Here() of the next byte not yet taken,
    // Last() of the byte that the last Read delivered (a translated character
    // stands at its sequence's first byte). Asked in the order of the text,
    // they look at each byte once.
    Position Here();
    Position Last();

    // The errno of a failed read, or 0.
    int Error() const { return error_; }
    // True once the stop check asked for the reading to end.
    bool Stopped() const { return stopped_; }
    // A failure or a stop: the text ended before its end.
    bool Broken() const { return error_ != 0 || stopped_; }

  private:
    bool PlainWaiting() const { return queueLength_ == 0 && pos_ < end_ && *pos_ < 0x80; }
    uint8_t ReadSlowly();
    bool AtEndSlowly();
    ssize_t ReadRetrying(unsigned char* into, size_t room);
    bool Fill();
    size_t LookAhead(size_t wanted);
    bool Translate();
    int Peek();
    uint64_t OffsetOf(const unsigned char* p) const { return baseOffset_ + (p - base_); }
    // Moves the line count up to the byte at offset (not counting it).
    void CountLinesTo(uint64_t offset);
    Position PositionAt(uint64_t offset);
    // Before the bytes at base_ make room for others.
    void Rebase(const unsigned char* newBase, const unsigned char* oldByteThere);

    static constexpr size_t BufferSize = 4096;
    static constexpr uint64_t NoOffset = ~uint64_t(0);

    const unsigned char* pos_ = nullptr;
    const unsigned char* end_ = nullptr;
    int fd_ = -1;
    StopCheck stop_;
    bool physicalEnd_ = false;
    bool stopped_ = false;
    int error_ = 0;
    // A translated character waiting to be read out; room for the longest
    // text of the table.
    unsigned char queue_[8];
    size_t queuePos_ = 0;
    size_t queueLength_ = 0;
    unsigned char buffer_[BufferSize];
    // Offsets count the bytes of the text from its start; base_ is where the
    // byte at baseOffset_ lies in memory.
    const unsigned char* base_ = nullptr;
    uint64_t baseOffset_ = 0;
    // Lines are counted up to scanned_; the current line starts at lineStart_.
    uint64_t scanned_ = 0;
    int line_ = 1;
    uint64_t lineStart_ = 0;
    // The bytes of the last translated character.
    uint64_t queueSource_ = NoOffset;
    uint64_t queueEnd_ = NoOffset;
    uint64_t expectedSize_ = 0;
    ByteTap* tap_ = nullptr;
    uint64_t bytesRead_ = 0;
    // Notes what a read brought and whether the end is reached with it.
    void Took(ssize_t got, size_t asked);
};

} // namespace lexoma::engine
