/*
 * Decides which items are streamed, and rates those with the output going out during the reading.
 * The library hands each sample to a callback, which has it formatted into a buffer; the buffer
 * goes to emit once it is large enough, and the closing totals send the rest. Along the way the
 * ratings that stand for the file are filled in, so the caller can take status and error message
 * from them afterwards.
 */
#include "score_stream.h"

#include <sys/stat.h>

#include "score_escape.h"

namespace {
// Output is handed over in pieces of about this size: a small file's output
// in one piece, as when it is rated whole.
constexpr size_t PieceSize = 16 * 1024;

std::vector<lexoma::Rating> Chosen(const lexoma::Sample& sample,
                                   const std::vector<lexoma::Scale>& scales) {
    std::vector<lexoma::Rating> ratings;
    ratings.reserve(scales.size());
    for (lexoma::Scale scale : scales) {
        // The scale's enum value is the index, so the order of Scale must match that of
        // sample.ratings.
        ratings.push_back(sample.ratings[static_cast<size_t>(scale)]);
    }
    return ratings;
}

class Streaming {
  public:
    Streaming(FileRatings& file, const std::vector<lexoma::Scale>& scales,
              const ScoreFormat& format, const std::function<void(std::string&&)>& emit)
        : file_(file), scales_(scales), format_(format), emit_(emit) {}

    bool Sample(lexoma::Sample&& sample) {
        // The file stands for its first sample, or for the sample where its
        // reading failed.
        if (file_.ratings.empty() || sample.ratings[0].outcome == lexoma::Outcome::Error) {
            // A later failure replaces the first sample's ratings, so that Failed() holds when
            // DocumentEnd and the caller ask.
            file_.ratings = Chosen(sample, scales_);
        }
        format_.Sample(file_, sample, scales_, piece_);
        // Checked only between samples, so none is split: after two of 10000 bytes, 20000 go out
        // together.
        if (piece_.size() >= PieceSize) {
            Emit();
        }
        return true;
    }

    void End(const lexoma::DocumentTotals& totals) {
        format_.DocumentEnd(file_, totals, scales_, piece_);
        Emit();
    }

  private:
    void Emit() {
        if (!piece_.empty()) {
            emit_(std::move(piece_));
            // A moved-from string has unspecified content; the next piece must start empty.
            piece_ = std::string();
        }
    }

    FileRatings& file_;
    const std::vector<lexoma::Scale>& scales_;
    const ScoreFormat& format_;
    const std::function<void(std::string&&)>& emit_;
    std::string piece_;
};
} // namespace

bool StreamsItem(const WorkItem& item, const DocumentAsked& asked, unsigned long long streamFrom) {
    // A document in markup is read whole, for its prose.
    bool fromInput = item.kind == WorkItem::Kind::StandardInput;
    // Standard input's path is only "-", so no name is passed for it.
    if (!asked.Any() || asked.MarkupOf(fromInput ? "" : item.path) != lexoma::Markup::Text) {
        return false;
    }
    switch (item.kind) {
    case WorkItem::Kind::StandardInput:
        return true;
    case WorkItem::Kind::UnreadableDirectory:
        return false;
    default:
        break;
    }
    if (streamFrom == 0) {
        return true;
    }
    // What is not a regular file fails at once, without output to stream.
    struct stat status;
    // With streamFrom at 1048576, a file of 1048575 bytes is still rated whole.
    return stat(item.path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<unsigned long long>(status.st_size) >= streamFrom;
}

FileRatings StreamItem(const WorkItem& item, const std::vector<lexoma::Scale>& scales,
                       const DocumentAsked& asked, StandardInput& input, const ScoreFormat& format,
                       const std::function<void(std::string&&)>& emit) {
    bool fromInput = item.kind == WorkItem::Kind::StandardInput;
    if (fromInput && input.Get().error != 0) {
        FileRatings failed = RateItem(item, scales, asked, input);
        std::string out;
        format.File(failed, out);
        emit(std::move(out));
        return failed;
    }
    FileRatings file;
    // Set before the reading starts, since the format reads asked and shownName with the first
    // sample.
    file.asked = asked;
    file.file = item.path;
    file.shownName = fromInput ? StandardInputShown : TerminalSafeText(item.path);
    Streaming streaming(file, scales, format, emit);
    auto onSample = [&](lexoma::Sample&& sample) { return streaming.Sample(std::move(sample)); };
    lexoma::DocumentTotals totals =
        fromInput ? lexoma::rate_samples_each(input.Get().text, asked.Options(), onSample)
                  : lexoma::rate_file_samples_each(item.path, asked.Options(), onSample);
    streaming.End(totals);
    return file;
}
