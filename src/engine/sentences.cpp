// The sentences of a text by the formulas' rules.
#include "lexoma/counting.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {

std::vector<Sentence> sentences(std::string_view text) {
    std::vector<Sentence> found;
    Position here;
    Position start;
    std::size_t begin = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        bool space = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r';
        if (!space && begin == std::string_view::npos) {
            begin = i;
            start = here;
        }
        if (begin != std::string_view::npos && (ch == '.' || ch == '!' || ch == '?')) {
            found.push_back({begin, i + 1, start});
            begin = std::string_view::npos;
        }
        if (ch == '\n') {
            ++here.line;
            here.column = 1;
        } else {
            ++here.column;
        }
    }
    if (begin != std::string_view::npos) {
        std::size_t end = text.find_last_not_of(" \n\t\r") + 1;
        found.push_back({begin, end, start});
    }
    return found;
}

} // namespace v1
} // namespace lexoma
