#include "engine/sentence_stream.h"

namespace lexoma::engine {
namespace {
bool IsSpace(char ch) {
    return ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
}
} // namespace

SentenceStream::SentenceStream(SentenceSink& sink) : sink_(sink) {
    paragraph_.reserve(ParagraphLimit);
}

void SentenceStream::Emit(TextSpan span) {
    sink_.Sentence(std::string_view(paragraph_).substr(span.begin, span.end - span.begin),
                   base_ + span.begin);
}

void SentenceStream::Drop(size_t offset) {
    paragraph_.erase(0, offset);
    base_ += offset;
}

void SentenceStream::EndLine() {
    if (lineBlank_) {
        Finish();
    }
    lineBlank_ = true;
}

void SentenceStream::Finish() {
    SplitParagraph(paragraph_, spans_);
    for (TextSpan span : spans_) {
        Emit(span);
    }
    Drop(paragraph_.size());
}

// The last sentence held may go on in what comes, so it stays, unless it is
// so long that keeping it would leave little room: then it is cut at its last
// white space, and what follows that space stays.
void SentenceStream::Overflow() {
    SplitParagraph(paragraph_, spans_);
    if (spans_.empty()) {
        Drop(paragraph_.size());
        return;
    }
    for (size_t i = 0; i + 1 < spans_.size(); ++i) {
        Emit(spans_[i]);
    }
    TextSpan last = spans_.back();
    if (paragraph_.size() - last.begin < ParagraphLimit / 2) {
        Drop(last.begin);
        return;
    }
    size_t cut = paragraph_.size();
    while (cut > last.begin && !IsSpace(paragraph_[cut - 1])) {
        --cut;
    }
    if (cut == last.begin) {
        cut = paragraph_.size(); // one endless token: it goes whole
    }
    size_t end = cut;
    while (end > last.begin && IsSpace(paragraph_[end - 1])) {
        --end;
    }
    if (HasLetterOrDigit(std::string_view(paragraph_).substr(last.begin, end - last.begin))) {
        Emit({last.begin, end});
    }
    Drop(cut);
}

} // namespace lexoma::engine
