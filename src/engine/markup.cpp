// The markup a document is in, and the way from its prose back to it.
#include "lexoma/markup.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/markup_readers.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {
namespace {
struct MarkupName {
    Markup markup;
    std::string_view name;
};
constexpr std::array<MarkupName, 4> MarkupNames = {{{Markup::Text, "text"},
                                                    {Markup::Markdown, "markdown"},
                                                    {Markup::Html, "html"},
                                                    {Markup::Auto, "auto"}}};

struct MarkupExtension {
    std::string_view extension;
    Markup markup;
};
constexpr std::array<MarkupExtension, 6> MarkupExtensions = {{{"md", Markup::Markdown},
                                                              {"markdown", Markup::Markdown},
                                                              {"mdown", Markup::Markdown},
                                                              {"html", Markup::Html},
                                                              {"htm", Markup::Html},
                                                              {"xhtml", Markup::Html}}};

// Only a is lower-cased, so b must already be in lower case, as the entries of MarkupExtensions
// are: "HTM" matches "htm".
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == y;
           });
}

// The first entry is 0 even for an empty text, so the result is never empty and source_position
// can step back from an upper bound. "ab\ncd\n" gives 0, 3 and 6.
std::vector<std::size_t> LineStarts(std::string_view text) {
    std::vector<std::size_t> starts = {0};
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1)) {
        starts.push_back(at + 1);
    }
    return starts;
}
} // namespace

std::string_view markup_name(Markup markup) {
    for (const MarkupName& known : MarkupNames) {
        if (known.markup == markup) {
            return known.name;
        }
    }
    return "text";
}

// The match is exact, case included, and markup is left as it was when the name is unknown.
bool markup_from_name(std::string_view name, Markup& markup) {
    for (const MarkupName& known : MarkupNames) {
        if (known.name == name) {
            markup = known.markup;
            return true;
        }
    }
    return false;
}

Markup markup_of_path(std::string_view path) {
    // Without a slash find_last_of gives npos, which wraps to 0 when 1 is added, so the whole path
    // is the name. A dot in a directory, as in "a.md/notes", is cut off here.
    std::string_view name = path.substr(path.find_last_of('/') + 1);
    std::size_t dot = name.find_last_of('.');
    // A name whose only dot comes first, such as ".md", counts as having no extension.
    if (dot == std::string_view::npos || dot == 0) {
        return Markup::Text;
    }
    std::string_view extension = name.substr(dot + 1);
    for (const MarkupExtension& known : MarkupExtensions) {
        if (SameLetters(extension, known.extension)) {
            return known.markup;
        }
    }
    return Markup::Text;
}

// An empty path has no extension, so Auto becomes Text for a document that comes without a file.
Markup resolve_markup(Markup markup, std::string_view path) {
    return markup == Markup::Auto ? markup_of_path(path) : markup;
}

// The parameter text has been moved from by the time the line starts are taken, so they come from
// text_, which must be declared ahead of proseLines_ because members are built in order of
// declaration.
Prose::Prose(std::string text, std::vector<ProsePiece> pieces, std::string_view source)
    : text_(std::move(text)), pieces_(std::move(pieces)), proseLines_(LineStarts(text_)),
      sourceLines_(LineStarts(source)), sourceSize_(source.size()) {}

// The piece wanted is the last that starts at or before the offset, so pieces must be in order of
// prose. With a copied piece at prose 10 and source 40, offset 13 gives 43; a made piece gives its
// one source offset throughout.
std::size_t Prose::source_offset(std::size_t prose_offset) const {
    if (prose_offset >= text_.size() || pieces_.empty()) {
        return sourceSize_;
    }
    auto after = std::upper_bound(
        pieces_.begin(), pieces_.end(), prose_offset,
        [](std::size_t offset, const ProsePiece& piece) { return offset < piece.prose; });
    const ProsePiece& piece = after == pieces_.begin() ? pieces_.front() : *(after - 1);
    if (!piece.copied || prose_offset < piece.prose) {
        return piece.source;
    }
    return std::min(piece.source + (prose_offset - piece.prose), sourceSize_);
}

Position Prose::source_position(Position in_prose) const {
    std::size_t line = std::clamp<std::size_t>(in_prose.line, 1, proseLines_.size());
    std::size_t offset = proseLines_[line - 1] + std::max(in_prose.column, 1) - 1;
    std::size_t source = source_offset(offset);
    auto after = std::upper_bound(sourceLines_.begin(), sourceLines_.end(), source);
    std::size_t start = *(after - 1);
    return {static_cast<int>(after - sourceLines_.begin()), static_cast<int>(source - start + 1)};
}

} // namespace v1

namespace engine {
std::size_t ByteOrderMarkSize(std::string_view document) {
    return document.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}
} // namespace engine

inline namespace LEXOMA_API v1 {

Prose read_prose(std::string_view document, Markup markup) {
    switch (markup) {
    case Markup::Markdown:
        return engine::MarkdownProse(document);
    case Markup::Html:
        return engine::HtmlProse(document);
    default:
        // One copied piece from 0 to 0 maps each offset to itself. Auto lands here too, so callers
        // resolve it first.
        return Prose(std::string(document), {{0, 0, true}}, document);
    }
}

} // namespace v1
} // namespace lexoma
