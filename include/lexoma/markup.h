// Documents in Markdown and HTML rated as the prose a reader sees.
//
// A markup document is turned into its prose: headings, paragraphs, list
// items, table cells, block quotes, and the text of links and emphasis. Code
// (fenced, indented and inline), front matter, link and image addresses,
// image descriptions, raw HTML in Markdown, HTML comments, the HTML head and
// its title, scripts, styles and templates are left out; HTML entities are
// decoded. A block that does not end with a sentence mark (a heading, a list
// item, a cell) is given a full stop, so that its sentence ends there for
// every count, and blocks are kept apart by a blank line.
//
// Every position a rating reports (a sample's start, the evidence's
// sentences and words) is the line and byte column of the source document,
// so that an editor jumps to the word itself.
//
// Markup::Text reads the bytes exactly as the interactive program reads a
// file: the same calls as those of lexoma.h. A markup document is read
// whole, since its structure needs all of it.
//
// Every function here is pure and safe to call from many threads at once.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexoma/lexoma.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {

enum class Markup {
    Text,     // the bytes as they are
    Markdown, // CommonMark with GitHub's tables, strikethrough and task lists
    Html,     // HTML5
    Auto      // by the file's extension; a text without a name is Text
};

// "text", "markdown", "html", "auto".
std::string_view markup_name(Markup markup);
// False when name is none of the four.
bool markup_from_name(std::string_view name, Markup& markup);

// The markup a file's name stands for: .md, .markdown and .mdown are
// Markdown, .html, .htm and .xhtml HTML (in any case), anything else Text.
Markup markup_of_path(std::string_view path);
// Auto resolved by path (Text when path is empty); any other choice as it is.
Markup resolve_markup(Markup markup, std::string_view path);

// A stretch of the prose and where it came from: the prose bytes from
// `prose` up to the next piece's start copy the source from `source` on when
// copied is true; otherwise the reading made them (a decoded entity, a full
// stop that ends a block, the line ends between blocks) and they all stand
// at the source byte `source`.
struct ProsePiece {
    std::size_t prose = 0;
    std::size_t source = 0;
    bool copied = true;
};

// The prose of a document, with the way back to its source.
class Prose {
  public:
    Prose() = default;
    // pieces in the order of the prose, the first at 0 (when text is not
    // empty); source is the document the pieces point into.
    Prose(std::string text, std::vector<ProsePiece> pieces, std::string_view source);

    const std::string& text() const { return text_; }
    const std::vector<ProsePiece>& pieces() const { return pieces_; }

    // The source byte a prose byte came from; the prose's end maps to the
    // source's end.
    std::size_t source_offset(std::size_t prose_offset) const;
    // A line and byte column of the prose as one of the source.
    Position source_position(Position in_prose) const;

  private:
    std::string text_;
    std::vector<ProsePiece> pieces_;
    std::vector<std::size_t> proseLines_;  // offsets where the prose's lines start
    std::vector<std::size_t> sourceLines_; // and the source's
    std::size_t sourceSize_ = 0;
};

// The prose of a document in the given markup (Auto and Text give the bytes
// as they are, every byte copied).
Prose read_prose(std::string_view document, Markup markup);

// The calls of lexoma.h for documents in markup. A text in memory has no
// name, so Auto rates it as Text; a file's Auto is chosen by its name. With
// Text each is exactly its namesake in lexoma.h.
Rating rate(std::string_view text, Scale scale, Markup markup);
std::array<Rating, 3> rate_all(std::string_view text, Markup markup);
Rating rate_file(const std::string& path, Scale scale, Markup markup);
std::array<Rating, 3> rate_file_all(const std::string& path, Markup markup);
DocumentRating rate_samples(std::string_view text, Markup markup,
                            const SampleOptions& options = {});
DocumentRating rate_file_samples(const std::string& path, Markup markup,
                                 const SampleOptions& options = {});
Evidence explain(std::string_view text, Markup markup);
Formulas formulas(std::string_view text, Markup markup);
Formulas formulas_file(const std::string& path, Markup markup);

} // namespace v1
} // namespace lexoma
