// The readers of each markup: a document's bytes to its prose.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lexoma/markup.h"

namespace lexoma::engine {

// CommonMark with GitHub's tables, strikethrough and task lists; front
// matter at the top (YAML between "---" lines, TOML between "+++" lines) is
// left out.
Prose MarkdownProse(std::string_view document);
// HTML5, as a browser builds it.
Prose HtmlProse(std::string_view document);

// The bytes of a byte-order mark at the start of a document: 3 or 0. The
// parsers would read it as text.
std::size_t ByteOrderMarkSize(std::string_view document);

// The text an HTML character reference such as "&amp;" or "&#8217;" stands
// for, in UTF-8; the reference itself when it stands for nothing.
std::string DecodeCharacterReference(std::string_view reference);

} // namespace lexoma::engine
