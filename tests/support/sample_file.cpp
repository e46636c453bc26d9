/*
 * Prepares the sample file for a test, makes its later reads fail and works out how much of it was
 * consumed.
 */
#include "support/sample_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/screen_test.h"

std::string OpenSampleBytes(const scratch::Directory& dir, const std::string& bytes,
                            const std::string& name) {
    dir.WriteFile(name, bytes);
    std::string path = dir.Join(name);
    AssignTextFile(TestSession().SampleFile, path);
    if (ResetTextFile(TestSession().SampleFile).Failed()) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        std::abort();
    }
    return path;
}

void FailReadsAfter(TextFile& file, const scratch::Directory& dir, size_t keep) {
    TextFileAtEnd(file); // fills the buffer
    // keep counts from the current position: at position 0 with 100 bytes buffered, a keep of 10
    // leaves 10.
    file.bufferLength = std::min(file.bufferLength, file.bufferPos + keep);
    // Otherwise a short file would simply end here, with no further read to fail.
    file.physicalEnd = false;
    int directory = open(dir.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // dup2 keeps the descriptor's number, so file needs no change.
    if (directory < 0 || dup2(directory, file.fd) < 0) {
        ADD_FAILURE() << "cannot swap the file for a directory";
    }
    if (directory >= 0) {
        close(directory);
    }
}

size_t BytesConsumed(const TextFile& file) {
    if (file.fd < 0) {
        return 0;
    }
    off_t position = lseek(file.fd, 0, SEEK_CUR);
    // Bytes buffered but not yet taken have already moved the file offset.
    size_t buffered = file.bufferLength - file.bufferPos;
    return position < 0 ? 0 : static_cast<size_t>(position) - buffered;
}
