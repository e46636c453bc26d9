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

// Objects are built member by member: a list of members is copied into
// place, which costs more than the rest of a diagnostic's work.
json PositionOf(const lexoma::Position& at, const LineIndex& lines, PositionEncoding encoding) {
    size_t line = static_cast<size_t>(std::max(at.line - 1, 0));
    size_t bytes = static_cast<size_t>(std::max(at.column - 1, 0));
    json position = json::object();
    position["line"] = line;
    position["character"] = CharactersIn(lines.Line(line), bytes, encoding);
    return position;
}

json DiagnosticOf(const lexoma::Finding& finding, const LineIndex& lines,
                  PositionEncoding encoding) {
    json diagnostic = json::object();
    diagnostic["range"] = RangeOf(finding, lines, encoding);
    diagnostic["severity"] = SeverityOf(finding.severity);
    diagnostic["code"] = finding.rule;
    diagnostic["source"] = "lexoma";
    diagnostic["message"] = finding.message;
    return diagnostic;
}

std::tuple<long long, long long> Key(const json& position) {
    return {position.at("line").get<long long>(), position.at("character").get<long long>()};
}

// Ranges meet when neither ends before the other starts; an empty range
// (the cursor) meets the ranges around it.
bool Meet(const json& a, const json& b) {
    return !(Key(a.at("end")) < Key(b.at("start"))) && !(Key(b.at("end")) < Key(a.at("start")));
}
} // namespace

json RangeOf(const lexoma::Finding& finding, const LineIndex& lines, PositionEncoding encoding) {
    json range = json::object();
    range["start"] = PositionOf(finding.start, lines, encoding);
    range["end"] = PositionOf(finding.end, lines, encoding);
    return range;
}

json DiagnosticsOf(const std::vector<lexoma::Finding>& findings, const LineIndex& lines,
                   PositionEncoding encoding) {
    json diagnostics = json::array();
    diagnostics.get_ref<json::array_t&>().reserve(findings.size());
    for (const lexoma::Finding& finding : findings) {
        diagnostics.push_back(DiagnosticOf(finding, lines, encoding));
    }
    return diagnostics;
}

namespace {
void AppendString(std::string& out, const std::string& text) {
    out += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

void AppendPosition(std::string& out, const lexoma::Position& at, const LineIndex& lines,
                    PositionEncoding encoding) {
    size_t line = static_cast<size_t>(std::max(at.line - 1, 0));
    size_t bytes = static_cast<size_t>(std::max(at.column - 1, 0));
    out += "{\"line\":" + std::to_string(line) +
           ",\"character\":" + std::to_string(CharactersIn(lines.Line(line), bytes, encoding)) +
           "}";
}
} // namespace

std::string DiagnosticsText(const std::vector<lexoma::Finding>& findings, const LineIndex& lines,
                            PositionEncoding encoding) {
    std::string out = "[";
    out.reserve(findings.size() * 200);
    for (const lexoma::Finding& finding : findings) {
        if (out.size() > 1) {
            out += ',';
        }
        out += "{\"range\":{\"start\":";
        AppendPosition(out, finding.start, lines, encoding);
        out += ",\"end\":";
        AppendPosition(out, finding.end, lines, encoding);
        out += "},\"severity\":" + std::to_string(SeverityOf(finding.severity)) + ",\"code\":";
        AppendString(out, finding.rule);
        out += ",\"source\":\"lexoma\",\"message\":";
        AppendString(out, finding.message);
        out += '}';
    }
    out += ']';
    return out;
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
        json diagnostic = DiagnosticOf(finding, lines, encoding);
        actions.push_back({{"title", "Write \"" + *finding.suggestion + "\""},
                           {"kind", "quickfix"},
                           {"diagnostics", json::array({diagnostic})},
                           {"isPreferred", true},
                           {"edit", {{"changes", {{uri, json::array({edit})}}}}}});
    }
    return actions;
}
