// The sentences of a text by the formulas' rules: the text decoded as the
// engine reads it (UTF-8 characters as the ASCII they stand for, up to the
// first Ctrl-Z), split by the same stream the formulas count with, and each
// sentence mapped back to the bytes it came from.
#include <cstdint>
#include <vector>

#include "engine/sentence_stream.h"
#include "engine/utf8_ascii_decoder.h"
#include "lexoma/counting.h"

namespace lexoma {
namespace {
using engine::SentenceSink;
using engine::SentenceStream;

// The source bytes [begin, end) of each decoded byte.
struct SourceSpan {
    size_t begin;
    size_t end;
};

class Decoded {
  public:
    explicit Decoded(std::string_view text) {
        engine::Utf8AsciiDecoder<Keep> decoder(Keep{this});
        decoder.Feed(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        decoder.Finish();
    }
    std::string_view Text() const { return text_; }
    SourceSpan At(size_t index) const { return from_[index]; }

  private:
    struct Keep {
        Decoded* into;
        void operator()(char ch, uint64_t begin, uint64_t end) const {
            into->text_.push_back(ch);
            into->from_.push_back({static_cast<size_t>(begin), static_cast<size_t>(end)});
        }
        void Run(const char* bytes, size_t length, uint64_t begin) const {
            for (size_t i = 0; i < length; ++i) {
                (*this)(bytes[i], begin + i, begin + i + 1);
            }
        }
    };
    std::string text_;
    std::vector<SourceSpan> from_;
};

class Collector : public SentenceSink {
  public:
    Collector(std::string_view source, const Decoded& decoded)
        : source_(source), decoded_(decoded) {}

    void Sentence(std::string_view text, uint64_t begin) override {
        size_t first = decoded_.At(begin).begin;
        size_t last = decoded_.At(begin + text.size() - 1).end;
        found.push_back({first, last, PositionOf(first)});
    }

    std::vector<lexoma::Sentence> found;

  private:
    // Asked in the order of the text, so each byte is looked at once.
    Position PositionOf(size_t offset) {
        for (; scanned_ < offset; ++scanned_) {
            if (source_[scanned_] == '\n') {
                ++here_.line;
                here_.column = 1;
            } else {
                ++here_.column;
            }
        }
        return here_;
    }

    std::string_view source_;
    const Decoded& decoded_;
    size_t scanned_ = 0;
    Position here_;
};
} // namespace

inline namespace LEXOMA_API v1 {

std::vector<Sentence> sentences(std::string_view text) {
    Decoded decoded(text);
    Collector collector(text, decoded);
    SentenceStream stream(collector);
    for (char ch : decoded.Text()) {
        stream.Put(ch);
    }
    stream.Finish();
    return std::move(collector.found);
}

} // namespace v1
} // namespace lexoma
