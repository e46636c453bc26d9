/*
 * Renders the findings of checked files as text lines, GitHub workflow commands or a SARIF log.
 * MakeFindingsFormat picks the form; the caller then appends Begin once, File for each file,
 * Separator between two files that both gave output, and End once. Only the SARIF form needs all
 * four, since together they make one JSON document; the others put out lines that stand alone. The
 * text form prints a finding's columns as they are, while the other two convert them with a
 * CharacterColumns built for each file's text.
 */
#include "check_output.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "lexoma_version.h"

namespace {
using nlohmann::json;

class TextFindings : public FindingsFormat {
  public:
    void File(const CheckedFile& file, std::string& out) const override {
        for (const lexoma::Finding& finding : file.findings) {
            out += file.shownName + ":" + std::to_string(finding.start.line) + ":" +
                   std::to_string(finding.start.column) + ": " +
                   std::string(lexoma::severity_name(finding.severity)) + ": " + finding.message +
                   " [" + finding.rule + "]\n";
        }
    }
};

std::string_view GithubCommand(lexoma::Severity severity) {
    switch (severity) {
    case lexoma::Severity::Error:
        return "error";
    case lexoma::Severity::Warning:
        return "warning";
    default:
        return "notice";
    }
}

class GithubFindings : public FindingsFormat {
  public:
    void File(const CheckedFile& file, std::string& out) const override {
        CharacterColumns columns(file.text);
        for (const lexoma::Finding& finding : file.findings) {
            // A comma ends a property and a double colon ends them all, so the path and the rule
            // go through GithubProperty: a file named a,b:c is written a%2Cb%3Ac.
            out += "::" + std::string(GithubCommand(finding.severity)) +
                   " file=" + GithubProperty(file.file) +
                   ",line=" + std::to_string(finding.start.line) +
                   ",col=" + std::to_string(columns.Of(finding.start)) +
                   ",endLine=" + std::to_string(finding.end.line) +
                   ",endColumn=" + std::to_string(columns.Of(finding.end)) +
                   ",title=" + GithubProperty(finding.rule) +
                   "::" + GithubMessage(finding.message) + "\n";
        }
    }
};

std::string_view SarifLevel(lexoma::Severity severity) {
    switch (severity) {
    case lexoma::Severity::Error:
        return "error";
    case lexoma::Severity::Warning:
        return "warning";
    default:
        return "note";
    }
}

// The array keeps the order of check_rules(), which RuleIndex relies on: a result's ruleIndex is a
// position in it.
json SarifRules() {
    json rules = json::array();
    for (const lexoma::CheckRule& rule : lexoma::check_rules()) {
        rules.push_back(
            {{"id", rule.name},
             {"shortDescription", {{"text", rule.description}}},
             {"defaultConfiguration",
              {{"level", SarifLevel(rule.severity)}, {"enabled", rule.on_by_default}}}});
    }
    return rules;
}

int RuleIndex(const std::string& name) {
    const std::vector<lexoma::CheckRule>& rules = lexoma::check_rules();
    for (size_t i = 0; i < rules.size(); ++i) {
        if (rules[i].name == name) {
            return static_cast<int>(i);
        }
    }
    // SARIF's own value for an index that is not known.
    return -1;
}

json SarifRegion(const CharacterColumns& columns, const lexoma::Finding& finding) {
    return {{"startLine", finding.start.line},
            {"startColumn", columns.Of(finding.start)},
            {"endLine", finding.end.line},
            {"endColumn", columns.Of(finding.end)}};
}

json SarifResult(const CheckedFile& file, const CharacterColumns& columns,
                 const lexoma::Finding& finding) {
    json location = {{"artifactLocation", {{"uri", file.file}}},
                     {"region", SarifRegion(columns, finding)}};
    json result = {{"ruleId", finding.rule},
                   {"ruleIndex", RuleIndex(finding.rule)},
                   {"level", SarifLevel(finding.severity)},
                   {"message", {{"text", finding.message}}},
                   {"locations", json::array({{{"physicalLocation", location}}})}};
    // The fix replaces the very region the finding reports, so a suggestion has to stand in for
    // all of that text. A finding without one gets no fixes member.
    if (finding.suggestion) {
        json replacement = {{"deletedRegion", SarifRegion(columns, finding)},
                            {"insertedContent", {{"text", *finding.suggestion}}}};
        json change = {{"artifactLocation", {{"uri", file.file}}},
                       {"replacements", json::array({replacement})}};
        result["fixes"] =
            json::array({{{"description", {{"text", "Write \"" + *finding.suggestion + "\""}}},
                          {"artifactChanges", json::array({change})}}});
    }
    return result;
}

// The log is written as the files come: its opening, each file's results,
// its closing. Columns are counted in characters, which SARIF calls code
// points.
class SarifFindings : public FindingsFormat {
  public:
    void Begin(std::string& out) const override {
        json driver = {{"name", "lexoma-score"},
                       {"version", LexomaVersion},
                       {"informationUri", "https://lexoma.example.org/"},
                       {"rules", SarifRules()}};
        // The results array is left open here for File to fill. End closes, in this order, the
        // results, the run, the runs and the log, so a bracket added here needs its partner there.
        out += "{\"$schema\":\"https://json.schemastore.org/sarif-2.1.0.json\","
               "\"version\":\"2.1.0\",\"runs\":[{\"tool\":{\"driver\":" +
               driver.dump() + "},\"columnKind\":\"unicodeCodePoints\",\"results\":[\n";
    }
    void File(const CheckedFile& file, std::string& out) const override {
        CharacterColumns columns(file.text);
        for (size_t i = 0; i < file.findings.size(); ++i) {
            if (i > 0) {
                out += ",\n";
            }
            // Each result is one compact line. With the replace handler, bytes that are not valid
            // UTF-8, which a path may hold, become U+FFFD; the default handler would throw.
            out += SarifResult(file, columns, file.findings[i])
                       .dump(-1, ' ', false, json::error_handler_t::replace);
        }
    }
    // The same text that File puts between two results, so that the results of all files form one
    // array.
    std::string_view Separator() const override { return ",\n"; }
    void End(std::string& out) const override { out += "\n]}]}\n"; }
};

// Goes over the text once, so the percent signs it adds are not escaped again: 50% and a line feed
// become 50%25%0A.
std::string Escaped(std::string_view text, bool property) {
    std::string escaped;
    for (char ch : text) {
        switch (ch) {
        case '%':
            escaped += "%25";
            break;
        case '\r':
            escaped += "%0D";
            break;
        case '\n':
            escaped += "%0A";
            break;
        case ':':
            escaped += property ? "%3A" : ":";
            break;
        case ',':
            escaped += property ? "%2C" : ",";
            break;
        default:
            escaped += ch;
        }
    }
    return escaped;
}
} // namespace

std::string GithubMessage(std::string_view text) {
    return Escaped(text, false);
}

std::string GithubProperty(std::string_view text) {
    return Escaped(text, true);
}

// Keeps a view, not a copy, so the text must outlive the object. Line n starts at the offset in
// entry n - 1: "a\nb" gives 0 and 2.
CharacterColumns::CharacterColumns(std::string_view text) : text_(text) {
    lineStarts_.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            lineStarts_.push_back(i + 1);
        }
    }
}

// Counts the characters that begin between the line's start and the byte position. In "éa" the a
// is at byte column 3; the two bytes before it hold one character, so the answer is 2. A line
// outside the text gives the column back unconverted.
int CharacterColumns::Of(const lexoma::Position& at) const {
    if (at.line < 1 || static_cast<size_t>(at.line) > lineStarts_.size()) {
        return at.column;
    }
    size_t start = lineStarts_[static_cast<size_t>(at.line) - 1];
    // A column past the end of the text stops there, and one below 1 counts as the line's start.
    size_t stop = std::min(text_.size(), start + static_cast<size_t>(std::max(at.column - 1, 0)));
    int column = 1;
    for (size_t i = start; i < stop; ++i) {
        // A continuation byte belongs to the character before it.
        if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return column;
}

std::unique_ptr<FindingsFormat> MakeFindingsFormat(OutputFormat format) {
    switch (format) {
    case OutputFormat::Sarif:
        return std::make_unique<SarifFindings>();
    case OutputFormat::Github:
        return std::make_unique<GithubFindings>();
    default:
        return std::make_unique<TextFindings>();
    }
}
