// The remarks paragraph under the report's bar: what was counted, the
// category and label of the scale, and one piece of advice, in pieces that
// are then wrapped into lines.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexoma/lexoma.h"

namespace lexoma::engine {

constexpr int RemarkPieceCount = 7;
constexpr int RemarkWidth = 68;
// The report has 7 rows for the lines.
constexpr int MaxRemarkLines = 7;
// No piece is longer, nor any line.
constexpr size_t RemarkPieceLimit = 85;

using RemarkPieces = std::array<std::string, RemarkPieceCount>;
using RemarkLines = std::array<std::string, MaxRemarkLines>;

// What the paragraph of a scale speaks of.
struct RemarkFigures {
    int sentences = 0;
    int syllables = 0; // adjusted
    int wordsPerSentence = 0;
    int listedWords = 0; // the personal or the negative ones, by scale
    int listedSentences = 0;
    int score = 0;
    std::string_view category;
    std::string_view label;
};

// Fills the pieces of a scale's paragraph, each cut to its limit.
void ComposePieces(Scale scale, const RemarkFigures& figures, RemarkPieces& pieces);

// The lines of a scale's paragraph in a room of fixed size: the text once,
// and each line as a view of it.
struct RemarkText {
    std::array<char, RemarkPieceCount * RemarkPieceLimit> text;
    std::array<std::string_view, MaxRemarkLines> lines;
    int count = 0;
    std::span<const std::string_view> Lines() const {
        return std::span<const std::string_view>(lines.data(), static_cast<size_t>(count));
    }
};

// The lines of a scale's paragraph, as WrapPieces cuts the pieces of
// ComposePieces, made without a string for each piece.
void ComposeRemarkText(Scale scale, const RemarkFigures& figures, RemarkText& out);
std::vector<std::string> RemarkLinesOf(Scale scale, const RemarkFigures& figures);

// Joins the pieces and cuts them into lines of at most width characters;
// returns the number of lines.
int WrapPieces(std::span<const std::string> pieces, int width, RemarkLines& lines);

} // namespace lexoma::engine
