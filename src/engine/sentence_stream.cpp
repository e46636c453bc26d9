#include "engine/sentence_stream.h"

#include <algorithm>
#include <cstring>

namespace lexoma::engine {
namespace {
bool IsSpace(char ch) {
    return ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
}
} // namespace

SentenceStream::SentenceStream(SentenceSink& sink)
    : sink_(sink), buffer_(new char[ParagraphLimit]) {}

// A piece at a time, each up to a line end or to where the paragraph is full.
void SentenceStream::PutRun(const char* bytes, size_t length) {
    while (length > 0) {
        size_t take = std::min(ParagraphLimit - size_, length);
        const void* newline = std::memchr(bytes, '\n', take);
        size_t piece = newline != nullptr
                           ? static_cast<size_t>(static_cast<const char*>(newline) - bytes) + 1
                           : take;
        std::memcpy(buffer_.get() + size_, bytes, piece);
        size_ += piece;
        for (size_t i = 0; lineBlank_ && i < piece; ++i) {
            lineBlank_ = IsSpace(bytes[i]);
        }
        bytes += piece;
        length -= piece;
        if (newline != nullptr) {
            EndLine();
        }
        if (size_ >= ParagraphLimit) {
            Overflow();
        }
    }
}

void SentenceStream::Emit(TextSpan span) {
    sink_.Sentence(Held().substr(span.begin, span.end - span.begin), base_ + span.begin);
}

void SentenceStream::Drop(size_t offset) {
    std::memmove(buffer_.get(), buffer_.get() + offset, size_ - offset);
    size_ -= offset;
    base_ += offset;
}

void SentenceStream::EndLine() {
    if (lineBlank_) {
        Finish();
    }
    lineBlank_ = true;
}

void SentenceStream::Finish() {
    SplitParagraph(Held(), spans_);
    for (TextSpan span : spans_) {
        Emit(span);
    }
    Drop(size_);
}

// The last sentence held may go on in what comes, so it stays, unless it is
// so long that keeping it would leave little room: then it is cut at its last
// white space, and what follows that space stays.
void SentenceStream::Overflow() {
    SplitParagraph(Held(), spans_);
    if (spans_.empty()) {
        Drop(size_);
        return;
    }
    for (size_t i = 0; i + 1 < spans_.size(); ++i) {
        Emit(spans_[i]);
    }
    TextSpan last = spans_.back();
    if (size_ - last.begin < ParagraphLimit / 2) {
        Drop(last.begin);
        return;
    }
    size_t cut = size_;
    while (cut > last.begin && !IsSpace(buffer_[cut - 1])) {
        --cut;
    }
    if (cut == last.begin) {
        cut = size_; // one endless token: it goes whole
    }
    size_t end = cut;
    while (end > last.begin && IsSpace(buffer_[end - 1])) {
        --end;
    }
    if (HasLetterOrDigit(Held().substr(last.begin, end - last.begin))) {
        Emit({last.begin, end});
    }
    Drop(cut);
}

} // namespace lexoma::engine
