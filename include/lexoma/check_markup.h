// The findings of a document in Markdown or HTML: the rules look at the
// prose a reader sees, so nothing in a code block is ever found, and every
// position is the source's.
#pragma once

#include <string_view>
#include <vector>

#include "lexoma/check.h"
#include "lexoma/markup.h"

namespace lexoma {

// Text and Auto check the bytes as they are (a document without a name has
// no extension to go by); Markdown and HTML their prose.
std::vector<Finding> check_markup(std::string_view document, Markup markup,
                                  const CheckOptions& options = {});

} // namespace lexoma
