#include "diagnostics.h"

#include <tuple>

namespace {
using nlohmann::json;

enum DiagnosticSeverity { SeverityError = 1, SeverityWarning = 2, SeverityInformation = 3 };

int SeverityOf(lexoma::Severity severity) {
    switch (severity) {
    case lexoma::Severity::Error:
        return SeverityError;
    case lexoma::Severity::Warning:
        return SeverityWarning;
    default:
        return SeverityInformation;
    }
}

json PositionOf(const lexoma::Position& at, const LineIndex& lines, PositionEncoding encoding) {
    size_t line = static_cast<size_t>(std::max(at.line - 1, 0));
    size_t bytes = static_cast<size_t>(std::max(at.column - 1, 0));
    return {{"line", line}, {"character", CharactersIn(lines.Line(line), bytes, encoding)}};
}

std::tuple<long long, long long> Key(const json& position) {
    return {position.at("line").get<long long>(), position.at("character").get<long long>()};
}

// Ranges meet when neither ends before the other starts; an empty range
// (the cursor) meets the ranges around it.
bool Meet(const json& a, const json& b) {
    return !(Key(a["end"]) < Key(b["start"])) && !(Key(b["end"]) < Key(a["start"]));
}
} // namespace

json RangeOf(const lexoma::Finding& finding, const LineIndex& lines, PositionEncoding encoding) {
    return {{"start", PositionOf(finding.start, lines, encoding)},
            {"end", PositionOf(finding.end, lines, encoding)}};
}

json DiagnosticsOf(const std::vector<lexoma::Finding>& findings, const LineIndex& lines,
                   PositionEncoding encoding) {
    json diagnostics = json::array();
    for (const lexoma::Finding& finding : findings) {
        diagnostics.push_back({{"range", RangeOf(finding, lines, encoding)},
                               {"severity", SeverityOf(finding.severity)},
                               {"code", finding.rule},
                               {"source", "lexoma"},
                               {"message", finding.message}});
    }
    return diagnostics;
}

json QuickFixes(const std::string& uri, const std::vector<lexoma::Finding>& findings,
                const LineIndex& lines, PositionEncoding encoding, const json& asked) {
    json actions = json::array();
    for (const lexoma::Finding& finding : findings) {
        if (!finding.suggestion) {
            continue;
        }
        json range = RangeOf(finding, lines, encoding);
        if (!Meet(range, asked)) {
            continue;
        }
        json edit = {{"range", range}, {"newText", *finding.suggestion}};
        json diagnostic = DiagnosticsOf({finding}, lines, encoding)[0];
        actions.push_back({{"title", "Write \"" + *finding.suggestion + "\""},
                           {"kind", "quickfix"},
                           {"diagnostics", json::array({diagnostic})},
                           {"isPreferred", true},
                           {"edit", {{"changes", {{uri, json::array({edit})}}}}}});
    }
    return actions;
}
