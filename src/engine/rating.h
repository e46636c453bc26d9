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

// Opens a regular file for reading without blocking on anything else: the
// descriptor, or -1 with the errno in err (a file that is not regular gives
// EISDIR for a directory and EACCES for the rest). size is the file's size
// when it was opened.
int OpenRegularFile(const std::string& path, int& err, uint64_t& size);

// The message of a failure to read the file at path, as the program shows
// it, in UTF-8.
std::string FileErrorMessage(int err, const std::string& path);

} // namespace lexoma::engine
