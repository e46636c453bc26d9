/*
 * Converts between protocol positions and byte offsets. The constructor records where each line
 * starts, and the conversions walk a line's bytes from there, counting UTF-16 units or taking
 * bytes as they are. LineIndex keeps a view of the text, not a copy, so the text must stay alive
 * and unchanged as long as the index is used.
 */
#include "positions.h"

#include <algorithm>

namespace {
// The bytes of the UTF-8 sequence a lead byte opens; a stray byte is one.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    // Above 0xF4 no sequence starts, so those bytes count as one, as do 0x80 to 0xC1 at the end.
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    if (lead >= 0xC2) {
        return 2;
    }
    return 1;
}

// The UTF-16 code units of the sequence: two for those beyond the basic
// plane (the four-byte ones).
size_t Utf16Units(size_t sequenceBytes) {
    return sequenceBytes == 4 ? 2 : 1;
}
} // namespace

LineIndex::LineIndex(std::string_view text) : text_(text) {
    starts_.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            starts_.push_back(i + 1);
        }
    }
}

std::string_view LineIndex::Line(size_t line) const {
    if (line >= starts_.size()) {
        return {};
    }
    size_t start = starts_[line];
    size_t end = line + 1 < starts_.size() ? starts_[line + 1] - 1 : text_.size();
    std::string_view bytes = text_.substr(start, end - start);
    if (!bytes.empty() && bytes.back() == '\r') {
        bytes.remove_suffix(1);
    }
    return bytes;
}

size_t LineIndex::Offset(size_t line, size_t character, PositionEncoding encoding) const {
    if (line >= starts_.size()) {
        return text_.size();
    }
    std::string_view bytes = Line(line);
    if (encoding == PositionEncoding::Utf8) {
        return starts_[line] + std::min(character, bytes.size());
    }
    size_t at = 0;
    size_t units = 0;
    // In a line of "a" and a four-byte character, character 3 is byte 5; character 2, inside the
    // pair, moves on to 5 as well.
    while (at < bytes.size() && units < character) {
        size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(bytes[at])), bytes.size() - at);
        units += Utf16Units(length);
        at += length;
    }
    return starts_[line] + at;
}

size_t CharactersIn(std::string_view line, size_t bytes, PositionEncoding encoding) {
    bytes = std::min(bytes, line.size());
    if (encoding == PositionEncoding::Utf8) {
        return bytes;
    }
    size_t at = 0;
    size_t units = 0;
    // A byte count that ends inside a sequence counts the whole sequence.
    while (at < bytes) {
        size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(line[at])), line.size() - at);
        units += Utf16Units(length);
        at += length;
    }
    return units;
}
