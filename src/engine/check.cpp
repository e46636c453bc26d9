// lexoma::check: the rule table's rules over a document's sentences.
#include "lexoma/check.h"

#include <algorithm>
#include <array>

#include "engine/check_rules.h"
#include "engine/formulas.h"

namespace lexoma {
inline namespace LEXOMA_API v1 {

namespace {
// Indexed by the value of Severity, so the order must follow the enumerators.
constexpr std::array<std::string_view, 3> SeverityNames = {"note", "warning", "error"};

// Line starts of plain text, so that each finding's position is found by a
// binary search rather than a walk from the start.
class PlainLocator {
  public:
    // The first entry is there even for empty text, so every offset has a line start at or before
    // it.
    explicit PlainLocator(std::string_view text) {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                starts_.push_back(i + 1);
            }
        }
    }
    Position operator()(std::size_t offset) const {
        auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
        std::size_t line = static_cast<std::size_t>(after - starts_.begin());
        return {static_cast<int>(line), static_cast<int>(offset - starts_[line - 1] + 1)};
    }

  private:
    std::vector<std::size_t> starts_;
};

bool Before(const Position& a, const Position& b) {
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}
} // namespace

std::string_view severity_name(Severity severity) {
    return SeverityNames[static_cast<std::size_t>(severity)];
}

// Names must match exactly, case included; on false the caller's severity is left as it was.
bool severity_from_name(std::string_view name, Severity& severity) {
    for (std::size_t i = 0; i < SeverityNames.size(); ++i) {
        if (SeverityNames[i] == name) {
            severity = static_cast<Severity>(i);
            return true;
        }
    }
    return false;
}

const std::vector<CheckRule>& check_rules() {
    // Built on the first call and kept until the program ends, so the pointers find_check_rule
    // returns stay valid.
    static const std::vector<CheckRule> rules = [] {
        std::vector<CheckRule> listed;
        for (const engine::RuleRow& row : engine::RuleRows()) {
            listed.push_back(row.rule);
        }
        return listed;
    }();
    return rules;
}

const CheckRule* find_check_rule(std::string_view name) {
    for (const CheckRule& rule : check_rules()) {
        if (rule.name == name) {
            return &rule;
        }
    }
    return nullptr;
}

// An entry in the options wins either way, on or off; the rule's default counts only when there is
// none.
bool CheckOptions::Enabled(const CheckRule& rule) const {
    auto set = enabled.find(rule.name);
    return set != enabled.end() ? set->second : rule.on_by_default;
}

double consensus_of(const FormulaValues& values) {
    return engine::ConsensusGrade(values);
}

std::vector<Finding> check_prose(std::string_view prose, const SourceLocator& locate,
                                 const CheckOptions& options) {
    std::vector<Sentence> found = sentences(prose);
    engine::SentenceWords words(prose, found);
    // The context refers to these locals and to the arguments, so it must not outlive this call.
    engine::CheckContext context{prose, found, words, options, locate};
    std::vector<Finding> findings;
    for (const engine::RuleRow& row : engine::RuleRows()) {
        if (options.Enabled(row.rule)) {
            row.run(context, row.rule, findings);
        }
    }
    // Rules append their findings one rule after another. The stable sort puts them in source
    // order and keeps the table's order among those that start at the same place.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return Before(a.start, b.start); });
    return findings;
}

std::vector<Finding> check(std::string_view text, const CheckOptions& options) {
    PlainLocator locator(text);
    return check_prose(
        text, [&locator](std::size_t offset) { return locator(offset); }, options);
}

} // namespace v1
} // namespace lexoma

namespace lexoma {
inline namespace LEXOMA_API v1 {

// Plain text needs no mapping. For other markup the rules run over the extracted prose, and each
// offset is first mapped back to the document, whose own line starts then give the position.
std::vector<Finding> check(std::string_view document, Markup markup, const CheckOptions& options) {
    if (resolve_markup(markup, {}) == Markup::Text) {
        return check(document, options);
    }
    Prose prose = read_prose(document, markup);
    PlainLocator source(document);
    return check_prose(
        prose.text(), [&](std::size_t offset) { return source(prose.source_offset(offset)); },
        options);
}

} // namespace v1
} // namespace lexoma
