// The style rules of the findings: passive voice, wordy phrases, adverbs and
// hedges, found by the style finder over the whole prose (its phrases never
// run over a sentence mark, so the prose needs no cutting first).
#include "engine/check_rules.h"
#include "engine/style_finder.h"

namespace lexoma::engine {

namespace {
// Only the rule asked for, so that each row of the table finds its own. A
// word that is a hedge is left to the hedge rule when that rule is on, as
// the finder would, so that one word never makes two findings.
StyleRules OnlyRule(StyleRule rule, bool hedgesOn) {
    StyleRules rules{false, false, false, false};
    switch (rule) {
    case StyleRule::PassiveVoice:
        rules.passiveVoice = true;
        break;
    case StyleRule::WordyPhrase:
        rules.wordyPhrase = true;
        break;
    case StyleRule::Adverb:
        rules.adverb = true;
        rules.hedge = hedgesOn;
        break;
    case StyleRule::Hedge:
        rules.hedge = true;
        break;
    }
    return rules;
}

bool HedgesOn(const CheckContext& context) {
    const CheckRule* hedge = find_check_rule("hedge");
    return hedge != nullptr && context.options.Enabled(*hedge);
}

void FindStyleRule(StyleRule wanted, const CheckContext& context, const CheckRule& rule,
                   std::vector<Finding>& found) {
    for (StyleMatch& match : FindStyle(context.prose, OnlyRule(wanted, HedgesOn(context)))) {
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
