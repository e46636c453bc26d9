// The prose of a markup document put together block by block, each byte
// noted with the source byte it came from.
//
// White space is collapsed as a reader sees it: none at the start of a block,
// one space (or one line end, where the run held one) between words. A block
// that ends without a sentence mark gets a full stop; blocks are kept apart
// by a blank line, so that no sentence runs from one into the next.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexoma/markup.h"

namespace lexoma::engine {

class ProseBuilder {
  public:
    explicit ProseBuilder(std::string_view source) : source_(source) {}

    // Text of the current block: bytes as they stand in the source at offset.
    void Copy(std::size_t offset, std::string_view bytes);
    // Text the reading made of the length bytes of the source at offset (a
    // decoded entity); white space alone is a break.
    void Put(std::size_t offset, std::size_t length, std::string_view made);
    // A break between words: a line end where lineEnd, a space otherwise.
    void Break(std::size_t offset, bool lineEnd);
    // The current block ends (if it holds anything).
    void EndBlock();

    // What has been put together so far, to be taken back as a whole (a
    // link whose text turned out to be its own address).
    struct Mark {
        std::size_t textSize = 0;
        std::size_t pieces = 0;
        std::size_t lastSourceEnd = 0;
        std::size_t contentEnd = 0;
        bool inBlock = false;
        bool blockBefore = false;
        bool pendingBreak = false;
        bool pendingLineEnd = false;
        bool pendingCopy = false;
        std::size_t pendingAt = 0;
    };
    Mark Here() const;
    void Back(const Mark& mark);
    // The words put together since mark, without the break before them.
    std::string_view Since(const Mark& mark) const;

    // Where the last byte taken from the source ended.
    std::size_t LastSourceEnd() const { return lastSourceEnd_; }

    Prose Finish();

  private:
    void Emit(std::size_t offset, std::string_view bytes, bool copied);
    void StartContent(std::size_t offset);
    bool EndsSentence() const;

    std::string_view source_;
    std::string text_;
    std::vector<ProsePiece> pieces_;
    std::size_t lastSourceEnd_ = 0;
    std::size_t contentEnd_ = 0; // the source end of the block's last byte
    bool inBlock_ = false;       // the current block holds a byte
    bool blockBefore_ = false;   // a block ended before this one
    bool pendingBreak_ = false;
    bool pendingLineEnd_ = false;
    bool pendingCopy_ = false; // the break is one byte of the source, the same
    std::size_t pendingAt_ = 0;
};

} // namespace lexoma::engine
