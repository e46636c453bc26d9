// From a reading to the rating of each scale, and the reading of a file.
#pragma once

#include <cstdint>

#include <string>

#include "engine/remarks.h"
#include "engine/sample_reader.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {

extern const char* const NotEnglishMessage;
extern const char* const TooFewWordsMessage;

// What a finished reading allows, a failed read aside: a sample of 100
// words without a single letter is no English prose either.
Outcome JudgeSample(const SampleCounts& counts);

// The rating of a scale from a reading. The other scales' word lists count
// nothing in it. Without remarks the lines are left out, for callers that do
// not show them.
Rating RateReading(Scale scale, const SampleCounts& counts, bool remarks = true);

// The lines of a report's remarks, composed from its figures: the lines
// RateReading puts in remarks.
void ComposeRemarks(const Rating& rating, RemarkText& text);

// The title a scale's report starts with, with its leading space.
const std::string& ScaleTitle(Scale scale);

// Why a file could not be opened for rating.
struct OpenFailure {
    int error = 0; // the errno: EISDIR for a directory, EACCES for the rest that is not regular
    bool notRegular = false; // a FIFO, a socket or a device
};

// Opens a regular file for reading without blocking on anything else: the
// descriptor, or -1 with the failure. The type is looked at before the
// open, so that the open of a FIFO never releases a writer waiting on it,
// and again after it, in case the name was pointed elsewhere between the
// two. size is the file's size when it was opened.
int OpenRegularFile(const std::string& path, OpenFailure& failure, uint64_t& size);

// The system's own text for a failure, as command line tools print it, and
// "Not a regular file" for what is neither a regular file nor a directory.
std::string FailureReason(int err, bool notRegular);

// The message of a failure to read the file at path, as the program shows
// it, in UTF-8. Its table and the screen's character set it is written in
// belong to the presentation layer, which defines this: the engine names
// what it needs and includes nothing above it.
std::string FileErrorMessage(int err, const std::string& path);

} // namespace lexoma::engine
