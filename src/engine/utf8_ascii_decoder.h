// Bytes fed in stretches, delivered as the text stream delivers them: ASCII
// as it is, a valid UTF-8 character as the ASCII text it stands for (or as
// nothing), every byte of no valid sequence unchanged, and nothing from the
// first Ctrl-Z on. For the readings that take the bytes as they come rather
// than through a TextStream: sequences may be split between stretches.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/text_stream.h"
#include "engine/utf8.h"
#include "engine/utf8_ascii_table.h"

namespace lexoma::engine {

// put(ch, begin, end) is told each delivered byte and the offsets of the
// source bytes it came from; put.Run(bytes, length, begin) a run of plain
// ASCII bytes at once, which stand for themselves.
template <typename Put> class Utf8AsciiDecoder {
  public:
    explicit Utf8AsciiDecoder(Put put) : put_(put) {}

    void Feed(const unsigned char* bytes, size_t length) {
        size_t i = 0;
        while (i < length && !ended_) {
            if (held_ == 0) {
                size_t plain = i;
                while (plain < length && bytes[plain] < 0x80 && bytes[plain] != CtrlZ) {
                    ++plain;
                }
                if (plain > i) {
                    put_.Run(reinterpret_cast<const char*>(bytes + i), plain - i, offset_ + i);
                    i = plain;
                    continue;
                }
            }
            Take(bytes[i], offset_ + i);
            ++i;
        }
        offset_ += length;
    }
    // The text has ended: the bytes of an unfinished sequence go unchanged.
    void Finish() {
        while (held_ > 0 && !ended_) {
            Release();
        }
    }
    // A Ctrl-Z ended the text; what follows is not read.
    bool Ended() const { return ended_; }

  private:
    void Take(unsigned char byte, uint64_t at) {
        if (held_ == 0) {
            size_t length = byte < 0x80 ? 0 : Utf8SequenceLength(byte);
            if (byte == CtrlZ) {
                ended_ = true;
            } else if (length == 0) {
                put_(static_cast<char>(byte), at, at + 1);
            } else {
                sequence_[0] = byte;
                held_ = 1;
                heldAt_ = at;
            }
            return;
        }
        sequence_[held_++] = byte;
        size_t length = Utf8SequenceLength(sequence_[0]);
        if (held_ < length) {
            return;
        }
        char32_t codePoint = 0;
        if (DecodeUtf8(sequence_, held_, codePoint) != length) {
            Release();
            return;
        }
        held_ = 0;
        for (const char* ascii = Utf8AsciiText(codePoint); ascii != nullptr && *ascii != '\0';
             ++ascii) {
            put_(*ascii, heldAt_, heldAt_ + length);
        }
    }
    // The first byte held starts no valid sequence: it goes unchanged, and
    // the bytes after it are taken again.
    void Release() {
        unsigned char rest[4];
        size_t count = held_ - 1;
        for (size_t i = 0; i < count; ++i) {
            rest[i] = sequence_[i + 1];
        }
        uint64_t at = heldAt_;
        held_ = 0;
        put_(static_cast<char>(sequence_[0]), at, at + 1);
        for (size_t i = 0; i < count && !ended_; ++i) {
            Take(rest[i], at + 1 + i);
        }
    }

    Put put_;
    unsigned char sequence_[4] = {};
    size_t held_ = 0;
    uint64_t heldAt_ = 0;
    uint64_t offset_ = 0;
    bool ended_ = false;
};

} // namespace lexoma::engine
