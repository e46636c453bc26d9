#include "engine/check_rules.h"

#include <cmath>
#include <cstdio>

namespace lexoma::engine {

const std::vector<RuleRow>& RuleRows() {
    // The document's rules come first: their findings stand at its first
    // sentence, before the sentences' own.
    static const std::vector<RuleRow> rows = {
        {{"grade", Severity::Warning, false, "the document's consensus grade is too high"},
         FindHighGrade},
        {{"reading-ease", Severity::Warning, false,
          "the document's Flesch reading ease is too low"},
         FindLowEase},
        {{"long-sentence", Severity::Warning, true, "a sentence has too many words"},
         FindLongSentences},
        {{"hard-sentence", Severity::Warning, true,
          "a sentence's Flesch-Kincaid grade is too high"},
         FindHardSentences},
        {{"repeated-word", Severity::Warning, true,
          "a word written twice in a row, as in \"the the\""},
         FindRepeatedWords},
        // Style is advice rather than a fault: notes, which fail no build at
        // the default --fail-level.
        {{"passive-voice", Severity::Note, true,
          "a passive verb, as in \"the report was written\""},
         FindPassiveVoice},
        {{"wordy-phrase", Severity::Note, true,
          "a phrase with a shorter form, as in \"in order to\" for \"to\""},
         FindWordyPhrases},
        {{"adverb", Severity::Note, true,
          "an adverb such as \"quickly\", or an intensifier such as \"very\""},
         FindAdverbs},
        {{"hedge", Severity::Note, false, "a word that weakens a claim, as in \"perhaps\""},
         FindHedges},
    };
    return rows;
}

Finding CheckContext::At(const CheckRule& rule, std::size_t begin, std::size_t end,
                         std::string message) const {
    Finding finding;
    finding.rule = std::string(rule.name);
    finding.severity = rule.severity;
    finding.message = std::move(message);
    finding.start = locate(begin);
    // Just past the last byte found: in prose read out of markup, the byte
    // after it may come from far on in the source (past a code block, say).
    if (end > begin) {
        finding.end = locate(end - 1);
        finding.end.column += 1;
    } else {
        finding.end = finding.start;
    }
    return finding;
}

std::string ShownNumber(double value) {
    double tenths = std::round(value * 10) / 10;
    char text[32];
    if (tenths == std::floor(tenths)) {
        std::snprintf(text, sizeof text, "%.0f", tenths);
    } else {
        std::snprintf(text, sizeof text, "%.1f", tenths);
    }
    return text;
}

} // namespace lexoma::engine
