// Positions as the protocol counts them: a 0-based line and a character in
// the negotiated encoding (UTF-16 code units by default, UTF-8 bytes when
// both sides agree), turned into byte offsets of a document and back.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

enum class PositionEncoding { Utf16, Utf8 };

// The start of every line of a text: after each "\n" (a "\r" before it
// belongs to its line, as the protocol's line ends "\r\n" do).
class LineIndex {
  public:
    explicit LineIndex(std::string_view text);

    size_t Lines() const { return starts_.size(); }
    // The bytes of a 0-based line, without its line end.
    std::string_view Line(size_t line) const;
    // The byte offset of a protocol position. A line past the end is the
    // end of the text; a character past its line's end is that end, as the
    // protocol says.
    size_t Offset(size_t line, size_t character, PositionEncoding encoding) const;

  private:
    std::string_view text_;
    std::vector<size_t> starts_;
};

// The characters, in the encoding, of the first `bytes` bytes of a line.
size_t CharactersIn(std::string_view line, size_t bytes, PositionEncoding encoding);
