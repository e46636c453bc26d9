// Real files for tests: a fresh temporary directory per test, files written
// into it byte for byte, and the sample file bound to one of them.
#pragma once

#include <cstddef>
#include <string>

#include "files/text_file.h"

// A fresh directory under the system's temporary directory, removed with
// everything in it when the value goes out of scope.
struct TempDir {
    std::string path; // ends without a "/"

    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    // The path of a file or directory named name inside it.
    std::string PathOf(const std::string& name) const;
};

// Writes bytes to path, replacing what was there; returns path.
std::string WriteBytes(const std::string& path, const std::string& bytes);

// Writes bytes to a file named name in dir, binds TestSession().SampleFile to
// it and opens it from its first byte. Returns the file's path.
std::string OpenSampleBytes(const TempDir& dir, const std::string& bytes,
                            const std::string& name = "sample.txt");

// Makes every read of file past its first keep bytes fail, as a disk that
// gives out would: its descriptor is swapped for one of a directory, which
// cannot be read. For a file just opened, of at most 4096 bytes.
void FailReadsAfter(TextFile& file, const TempDir& dir, size_t keep);

// How many bytes of the file the text service has taken so far.
size_t BytesConsumed(const TextFile& file);
