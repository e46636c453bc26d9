// Where the sentences of one paragraph begin and end, by the formulas' rules.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace lexoma::engine {

struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
};

// The sentences of a paragraph of decoded text (ASCII as the engine delivers
// it, no blank line inside), in order, into found (cleared first, so that a
// caller reusing it allocates nothing once it has grown). Each is trimmed of
// white space and holds a letter or a digit. A sentence ends at a stop, "!"
// or "?" (with the closing quotes and brackets after it) before a word that
// opens a new one; a list item's line starts one, its marker left out.
void SplitParagraph(std::string_view paragraph, std::vector<TextSpan>& found);

// Whether the text holds an ASCII letter or digit.
bool HasLetterOrDigit(std::string_view text);

} // namespace lexoma::engine
