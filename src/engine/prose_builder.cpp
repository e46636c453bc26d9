/*
 * Builds prose from the runs of text a markup reader hands over, and records in pieces where in
 * the source each stretch came from. Copy and Put write through StartContent and Emit, while Break
 * only notes white space, which is written once more content follows; a run of it so shrinks to
 * one separator. EndBlock adds a full stop to a block that lacks a sentence end. Here and Back let
 * a reader undo what it has added, and Finish comes last, as it gives the text away.
 */
#include "engine/prose_builder.h"

#include <algorithm>

namespace lexoma::engine {
namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Closing quotes and brackets may follow the mark that ends a sentence.
std::string_view WithoutClosers(std::string_view text) {
    for (;;) {
        if (EndsWith(text, "\xE2\x80\x99") || EndsWith(text, "\xE2\x80\x9D")) {
            text.remove_suffix(3);
        } else if (EndsWith(text, "\xC2\xBB")) {
            text.remove_suffix(2);
        } else if (!text.empty() &&
                   std::string_view("\"')]").find(text.back()) != std::string_view::npos) {
            text.remove_suffix(1);
        } else {
            return text;
        }
    }
}
} // namespace

// The bytes must be those of the source at offset. "a b" stays one piece; "a  b" becomes three,
// since the one space written for the two is not a copy.
void ProseBuilder::Copy(std::size_t offset, std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (IsSpace(bytes[i])) {
            bool single = !pendingBreak_ && (i + 1 == bytes.size() || !IsSpace(bytes[i + 1]));
            // The value of single is worked out before Break, which sets pendingBreak_, and
            // pendingCopy_ is set after it, because Break clears that flag.
            Break(offset + i, bytes[i] == '\n' || bytes[i] == '\r');
            // A lone space or line feed stays a copy of itself: most words
            // are apart by one, and the prose then needs no piece for it.
            pendingCopy_ = single && (bytes[i] == ' ' || bytes[i] == '\n');
            lastSourceEnd_ = offset + i + 1;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < bytes.size() && !IsSpace(bytes[end])) {
            ++end;
        }
        StartContent(offset + i);
        Emit(offset + i, bytes.substr(i, end - i), true);
        contentEnd_ = offset + end;
        i = end;
    }
}

// Made bytes have no counterparts of their own in the source, so they are all tied to offset;
// length is the number of source bytes they stand for, which may be 0.
void ProseBuilder::Put(std::size_t offset, std::size_t length, std::string_view made) {
    // White space the reading made (a reference to a line end, say) breaks
    // between words as the source's own does.
    std::size_t i = 0;
    while (i < made.size()) {
        bool space = IsSpace(made[i]);
        std::size_t end = i;
        while (end < made.size() && IsSpace(made[end]) == space) {
            ++end;
        }
        std::string_view run = made.substr(i, end - i);
        if (space) {
            Break(offset, run.find_first_of("\n\r") != std::string_view::npos);
        } else {
            StartContent(offset);
            Emit(offset, run, false);
            contentEnd_ = offset + length;
        }
        i = end;
    }
    lastSourceEnd_ = std::max(lastSourceEnd_, offset + length);
}

// White space outside a block is dropped. The first break of a run fixes its position and later
// ones can only turn it into a line end: a space and then a line feed give one "\n" at the space.
void ProseBuilder::Break(std::size_t offset, bool lineEnd) {
    if (!inBlock_) {
        return;
    }
    if (!pendingBreak_) {
        pendingBreak_ = true;
        pendingAt_ = offset;
    }
    pendingLineEnd_ = pendingLineEnd_ || lineEnd;
    pendingCopy_ = false;
}

// A second call in a row does nothing, so nested blocks that close together get one stop.
void ProseBuilder::EndBlock() {
    if (!inBlock_) {
        return;
    }
    if (!EndsSentence()) {
        // A comma, colon or semicolon that ends a block ("Steps:", "Dear
        // all,") gives way to the stop: after it the stop would stand alone
        // and the charts would read it as a word.
        std::size_t at = contentEnd_;
        // The text is not empty here, because inBlock_ is set only when content is about to be
        // written.
        if (std::string_view(",:;").find(text_.back()) != std::string_view::npos) {
            text_.pop_back();
            // A piece that held only the removed mark would start where the stop's piece does, so
            // it goes too. For "Steps:" copied from source 0, the text shrinks to 5 bytes and the
            // stop is placed at 6 - 1 = 5.
            if (pieces_.back().prose == text_.size()) {
                pieces_.pop_back();
            }
            at = contentEnd_ > 0 ? contentEnd_ - 1 : 0;
        }
        Emit(at, ".", false);
    }
    inBlock_ = false;
    blockBefore_ = true;
    pendingBreak_ = false;
    pendingLineEnd_ = false;
    pendingCopy_ = false;
}

ProseBuilder::Mark ProseBuilder::Here() const {
    return {text_.size(), pieces_.size(), lastSourceEnd_,  contentEnd_,  inBlock_,
            blockBefore_, pendingBreak_,  pendingLineEnd_, pendingCopy_, pendingAt_};
}

// Cutting the text also shortens a piece that has grown since the mark, as pieces store no length.
// What stood before the mark must not have changed in the meantime.
void ProseBuilder::Back(const Mark& mark) {
    text_.resize(mark.textSize);
    pieces_.resize(mark.pieces);
    lastSourceEnd_ = mark.lastSourceEnd;
    contentEnd_ = mark.contentEnd;
    inBlock_ = mark.inBlock;
    blockBefore_ = mark.blockBefore;
    pendingBreak_ = mark.pendingBreak;
    pendingLineEnd_ = mark.pendingLineEnd;
    pendingCopy_ = mark.pendingCopy;
    pendingAt_ = mark.pendingAt;
}

// A break pending at the mark is written with the first content after it, so leading white space
// is skipped. The view points into text_ and must be used before the text changes.
std::string_view ProseBuilder::Since(const Mark& mark) const {
    std::string_view since = std::string_view(text_).substr(mark.textSize);
    while (!since.empty() && IsSpace(since.front())) {
        since.remove_prefix(1);
    }
    return since;
}

Prose ProseBuilder::Finish() {
    EndBlock();
    if (!text_.empty()) {
        Emit(contentEnd_, "\n", false);
    }
    return Prose(std::move(text_), std::move(pieces_), source_);
}

void ProseBuilder::Emit(std::size_t offset, std::string_view bytes, bool copied) {
    bool joins = false;
    if (!pieces_.empty() && pieces_.back().copied == copied) {
        const ProsePiece& last = pieces_.back();
        // Copied bytes join the last piece when they follow on in the source: with a piece at
        // prose 0 and source 5 and 4 bytes of text, offset 9 joins. Made bytes join when they
        // share its offset.
        joins =
            copied ? last.source + (text_.size() - last.prose) == offset : last.source == offset;
    }
    if (!joins) {
        pieces_.push_back({text_.size(), offset, copied});
    }
    text_.append(bytes);
    if (copied) {
        lastSourceEnd_ = offset + bytes.size();
    }
}

void ProseBuilder::StartContent(std::size_t offset) {
    if (!inBlock_) {
        // The blank line between blocks waits for the next block's content, so none is left after
        // the last one.
        if (blockBefore_) {
            Emit(offset, "\n\n", false);
        }
        inBlock_ = true;
    } else if (pendingBreak_) {
        Emit(pendingAt_, pendingLineEnd_ ? "\n" : " ", pendingCopy_);
    }
    pendingBreak_ = false;
    pendingLineEnd_ = false;
    pendingCopy_ = false;
}

bool ProseBuilder::EndsSentence() const {
    // In a block that ends with (Stop.) the bracket is taken off first, and the stop before it is
    // found.
    std::string_view text = WithoutClosers(text_);
    if (EndsWith(text, "\xE2\x80\xA6")) {
        return true;
    }
    return !text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == '?');
}

} // namespace lexoma::engine
