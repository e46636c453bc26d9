// The public interface over the engine: every call reads and rates on its
// own values, so calls on many threads at once share nothing.
#include "lexoma/lexoma.h"

#include <cstring>
#include <unistd.h>

#include "engine/rating.h"
#include "engine/sample_reader.h"
#include "engine/scale_table.h"
#include "engine/text_stream.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {
namespace {
using engine::ReadOptions;
using engine::SampleCounts;
using engine::TextStream;

ReadOptions OptionsFor(Scale scale) {
    ReadOptions options;
    engine::ListedWords listed = engine::RowOf(scale).listed;
    options.personal = listed == engine::ListedWords::Personal;
    options.negative = listed == engine::ListedWords::Negative;
    return options;
}

Rating RateOne(Scale scale, const SampleCounts& counts, RemarkLines lines) {
    bool made = lines == RemarkLines::Made;
    Rating rating = engine::RateReading(scale, counts, made);
    rating.remarks_left_out = !made && rating.outcome == Outcome::Report;
    return rating;
}

std::array<Rating, 3> RateAllOf(const SampleCounts& counts, RemarkLines lines = RemarkLines::Made) {
    // Made in place: filled in afterwards, each rating would be made twice.
    return {RateOne(all_scales[0], counts, lines), RateOne(all_scales[1], counts, lines),
            RateOne(all_scales[2], counts, lines)};
}

// Reads the file at path as one sample; a failure to open it is a failed
// read like any other, and one that is no regular file says so.
SampleCounts ReadFile(const std::string& path, ReadOptions options, bool& notRegular) {
    engine::OpenFailure failure;
    uint64_t size = 0;
    int fd = engine::OpenRegularFile(path, failure, size);
    notRegular = failure.notRegular;
    if (fd < 0) {
        SampleCounts failed;
        failed.error = failure.error;
        return failed;
    }
    TextStream text(fd, options.stop);
    text.ExpectSize(size);
    SampleCounts counts = engine::ReadSample(text, options);
    close(fd);
    return counts;
}

void NameTheFailure(Rating& rating, const std::string& path, bool notRegular) {
    if (rating.outcome == Outcome::Error) {
        rating.message = engine::FileErrorMessage(rating.error_code, path);
        rating.reason = engine::FailureReason(rating.error_code, notRegular);
    }
}
} // namespace

std::string error_message(int error_code, std::string_view name) {
    return engine::FileErrorMessage(error_code, std::string(name));
}

Rating rate(std::string_view text, Scale scale) {
    TextStream stream(text);
    return engine::RateReading(scale, engine::ReadSample(stream, OptionsFor(scale)));
}

std::array<Rating, 3> rate_all(std::string_view text) {
    TextStream stream(text);
    return RateAllOf(engine::ReadSample(stream, ReadOptions()));
}

Rating rate_file(const std::string& path, Scale scale) {
    return rate_file(path, scale, RemarkLines::Made);
}

Rating rate_file(const std::string& path, Scale scale, RemarkLines lines) {
    bool notRegular = false;
    Rating rating = RateOne(scale, ReadFile(path, OptionsFor(scale), notRegular), lines);
    NameTheFailure(rating, path, notRegular);
    return rating;
}

std::array<Rating, 3> rate_file_all(const std::string& path) {
    return rate_file_all(path, RemarkLines::Made);
}

std::array<Rating, 3> rate_file_all(const std::string& path, RemarkLines lines) {
    bool notRegular = false;
    std::array<Rating, 3> ratings = RateAllOf(ReadFile(path, ReadOptions(), notRegular), lines);
    for (Rating& rating : ratings) {
        NameTheFailure(rating, path, notRegular);
    }
    return ratings;
}

} // namespace v1
} // namespace lexoma
