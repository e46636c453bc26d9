#include "lexoma/check_markup.h"

namespace lexoma {

namespace {
// Just past the source byte of a finding's last prose byte: the prose byte
// after it may come from much further on (past a closing mark or a tag).
Position SourceEnd(const Prose& prose, Position end) {
    if (end.column <= 1) {
        return prose.source_position(end);
    }
    Position last = prose.source_position({end.line, end.column - 1});
    return {last.line, last.column + 1};
}
} // namespace

std::vector<Finding> check_markup(std::string_view document, Markup markup,
                                  const CheckOptions& options) {
    if (markup == Markup::Text || markup == Markup::Auto) {
        return check(document, options);
    }
    Prose prose = read_prose(document, markup);
    std::vector<Finding> findings = check(prose.text(), options);
    for (Finding& finding : findings) {
        finding.start = prose.source_position(finding.start);
        finding.end = SourceEnd(prose, finding.end);
    }
    return findings;
}

} // namespace lexoma
