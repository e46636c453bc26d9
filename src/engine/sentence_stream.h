// The sentences of a text fed to it a byte at a time, a paragraph at most
// held: no sentence crosses a blank line, so a whole file goes through in
// flat memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/sentence_split.h"

namespace lexoma::engine {

// Told each sentence as it is found, in order: its text and the offset of its
// first byte in what was fed.
class SentenceSink {
  public:
    virtual ~SentenceSink() = default;
    virtual void Sentence(std::string_view text, uint64_t begin) = 0;
};

class SentenceStream {
  public:
    // A paragraph that grows past this without a blank line is cut: its
    // finished sentences go, and a run of words with no end in sight is taken
    // as a sentence of its own at a white space.
    static constexpr size_t ParagraphLimit = 64 * 1024;

    explicit SentenceStream(SentenceSink& sink);
    SentenceStream(const SentenceStream&) = delete;
    SentenceStream& operator=(const SentenceStream&) = delete;

    // One byte of decoded text.
    void Put(char ch) {
        buffer_[size_++] = ch;
        if (ch == '\n') {
            EndLine();
        } else if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\f' && ch != '\v') {
            lineBlank_ = false;
        }
        if (size_ >= ParagraphLimit) {
            Overflow();
        }
    }
    // Bytes of decoded text at once, as Put one by one would take them.
    void PutRun(const char* bytes, size_t length);
    // The text has ended: the sentences still held go.
    void Finish();

  private:
    void EndLine();
    void Overflow();
    void Emit(TextSpan span);
    // Drops the held bytes before offset.
    void Drop(size_t offset);

    SentenceSink& sink_;
    std::string_view Held() const { return std::string_view(buffer_.get(), size_); }

    // The paragraph held, up to ParagraphLimit bytes.
    std::unique_ptr<char[]> buffer_;
    size_t size_ = 0;
    std::vector<TextSpan> spans_;
    uint64_t base_ = 0; // the offset of the first byte held in the text
    bool lineBlank_ = true;
};

} // namespace lexoma::engine
