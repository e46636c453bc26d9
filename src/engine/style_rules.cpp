// The style rules of the findings: passive voice, wordy phrases, adverbs and
// hedges, found by the style finder over the whole prose (its phrases never
// run over a sentence mark, so the prose needs no cutting first).
#include "engine/check_rules.h"
#include "engine/style_finder.h"

namespace lexoma::engine {

namespace {
bool On(const CheckContext& context, std::string_view name) {
    const CheckRule* rule = find_check_rule(name);
    return rule != nullptr && context.options.Enabled(*rule);
}

void FindStyleRule(StyleRule wanted, const CheckContext& context, const CheckRule& rule,
                   std::vector<Finding>& found) {
    for (StyleMatch& match : context.StyleMatches()) {
        if (match.rule != wanted) {
            continue;
        }
        Finding finding = context.At(rule, match.begin, match.end, std::move(match.message));
        if (!match.suggestion.empty()) {
            finding.suggestion = std::move(match.suggestion);
        }
        found.push_back(std::move(finding));
    }
}
} // namespace

// A word that is a hedge is left to the hedge rule when that rule is on, as
// the finder does, so that one word never makes two findings.
std::vector<StyleMatch>& CheckContext::StyleMatches() const {
    if (!styleMatches) {
        StyleRules rules{On(*this, "passive-voice"), On(*this, "wordy-phrase"), On(*this, "adverb"),
                         On(*this, "hedge")};
        styleMatches = FindStyle(prose, rules);
    }
    return *styleMatches;
}

void FindPassiveVoice(const CheckContext& context, const CheckRule& rule,
                      std::vector<Finding>& found) {
    FindStyleRule(StyleRule::PassiveVoice, context, rule, found);
}

void FindWordyPhrases(const CheckContext& context, const CheckRule& rule,
                      std::vector<Finding>& found) {
    FindStyleRule(StyleRule::WordyPhrase, context, rule, found);
}

void FindAdverbs(const CheckContext& context, const CheckRule& rule, std::vector<Finding>& found) {
    FindStyleRule(StyleRule::Adverb, context, rule, found);
}

void FindHedges(const CheckContext& context, const CheckRule& rule, std::vector<Finding>& found) {
    FindStyleRule(StyleRule::Hedge, context, rule, found);
}

} // namespace lexoma::engine
