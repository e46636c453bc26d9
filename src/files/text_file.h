// Sequential text files, read one byte at a time with the Ctrl-Z rules:
// at the physical end a read yields 26 without moving on, and the end test is
// true at the physical end and when the next byte is 26. Opening returns its
// failure; a failure of a read or of the end test stays with the file until
// TakeFailure takes it.
//
// Readers see the delivered stream, not the file's bytes: ASCII passes as it
// is; a valid UTF-8 character above ASCII is delivered as the ASCII text it
// stands for (Utf8AsciiText), or as nothing when it has none; every byte that
// is not part of a valid sequence (an old 8-bit file, a sequence cut by the
// end of the file) is delivered unchanged. The Ctrl-Z rules hold on the
// delivered stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/io_failure.h"

struct TextFile {
    std::string path;
    bool bound = false;
    int fd = -1;
    unsigned char buffer[4096];
    size_t bufferPos = 0;
    size_t bufferLength = 0;
    bool physicalEnd = false;
    // Bytes the text service delivers ahead of the file's own bytes (a
    // translated character waiting to be read out). Room for the longest
    // text of Utf8AsciiTable.
    unsigned char delivered[8];
    size_t deliveredPos = 0;
    size_t deliveredLength = 0;
    // The last failure of a read or an end test, not yet taken.
    IoFailure failure;

    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;
    ~TextFile();
};

constexpr uint8_t CtrlZ = 26;

void AssignTextFile(TextFile& file, const std::string& path);
// Opens the bound file for reading from its first byte (an open file is
// closed first). Only regular files open; nothing blocks.
IoFailure ResetTextFile(TextFile& file);
// The last failure of a read or an end test of the file since the last
// call, or none.
IoFailure TakeFailure(TextFile& file);

// The slow ways of the two calls below, for all but a plain ASCII byte
// already in the buffer.
uint8_t ReadTextByteSlowly(TextFile& file);
bool TextFileAtEndSlowly(TextFile& file);

// A plain ASCII byte waiting in the buffer, with no translated text queued
// before it, is delivered as it is; the sample reader asks for it, and tests
// for the end, before every byte, so that case costs no call. Only an open
// file has bytes in its buffer, and an empty queue is 0 long.
inline bool PlainByteBuffered(const TextFile& file) {
    return file.deliveredLength == 0 && file.bufferPos < file.bufferLength &&
           file.buffer[file.bufferPos] < 0x80;
}

inline uint8_t ReadTextByte(TextFile& file) {
    return PlainByteBuffered(file) ? file.buffer[file.bufferPos++] : ReadTextByteSlowly(file);
}

inline bool TextFileAtEnd(TextFile& file) {
    return PlainByteBuffered(file) ? file.buffer[file.bufferPos] == CtrlZ
                                   : TextFileAtEndSlowly(file);
}
bool TextFileIsOpen(const TextFile& file);
void CloseTextFile(TextFile& file);
