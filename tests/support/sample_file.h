// The chosen document as a real file: written byte for byte into a scratch
// directory and opened as the Evaluate command finds it, with ways to make
// its reads fail and to see how far they went.
#pragma once

#include <cstddef>
#include <string>

#include "files/text_file.h"
#include "support/temp_dir.h"

// Writes bytes to a file named name in dir, binds TestSession().SampleFile to
// it and opens it from its first byte. Returns the file's path.
std::string OpenSampleBytes(const scratch::Directory& dir, const std::string& bytes,
                            const std::string& name = "sample.txt");

// Makes every read of file past its first keep bytes fail, as a disk that
// gives out would: its descriptor is swapped for one of a directory, which
// cannot be read. For a file just opened, of at most 4096 bytes.
void FailReadsAfter(TextFile& file, const scratch::Directory& dir, size_t keep);

// How many bytes of the file the text service has taken so far.
size_t BytesConsumed(const TextFile& file);
