/*
 * Gives tests real files on disk and control over how the text service reads them. A TempDir owns
 * a directory for its lifetime; WriteBytes puts a file at a path built by PathOf, and
 * OpenSampleBytes binds the session's sample file to it. Setup that a test cannot go on without
 * aborts the process, while other failures are recorded as test failures.
 */
#include "support/temp_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "support/screen_test.h"

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lexoma-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    path = name.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempDir::PathOf(const std::string& name) const {
    return path + "/" + name;
}

std::string WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        ADD_FAILURE() << "cannot write " << path;
    }
    return path;
}

std::string OpenSampleBytes(const TempDir& dir, const std::string& bytes, const std::string& name) {
    std::string path = WriteBytes(dir.PathOf(name), bytes);
    AssignTextFile(TestSession().SampleFile, path);
    if (ResetTextFile(TestSession().SampleFile).Failed()) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        std::abort();
    }
    return path;
}

void FailReadsAfter(TextFile& file, const TempDir& dir, size_t keep) {
    TextFileAtEnd(file); // fills the buffer
    file.bufferLength = std::min(file.bufferLength, file.bufferPos + keep);
    // With the end flag cleared, the service tries another read once the kept bytes are used up,
    // instead of reporting a normal end of file.
    file.physicalEnd = false;
    int directory = open(dir.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // dup2 keeps the descriptor number, so file.fd needs no change.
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
    // The descriptor's offset includes bytes read ahead: at offset 100 with 70 still unread in the
    // buffer, 30 are consumed.
    size_t buffered = file.bufferLength - file.bufferPos;
    return position < 0 ? 0 : static_cast<size_t>(position) - buffered;
}
