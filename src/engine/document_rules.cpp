// The rules that look at the whole document: its formulas.
#include "engine/check_rules.h"

namespace lexoma::engine {

namespace {
// The formulas of the prose, or nothing when it holds no sentence to rate.
std::optional<FormulaValues> ValuesOf(const CheckContext& context) {
    if (context.sentences.empty()) {
        return std::nullopt;
    }
    Formulas formulas = lexoma::formulas(context.prose);
    if (formulas.outcome != Outcome::Report) {
        return std::nullopt;
    }
    return formulas.values;
}

// A document's finding stands at its first sentence, where an editor shows
// it without covering the whole text.
Finding AtFirstSentence(const CheckContext& context, const CheckRule& rule, std::string message) {
    const Sentence& first = context.sentences.front();
    return context.At(rule, first.begin, first.end, std::move(message));
}
} // namespace

void FindHighGrade(const CheckContext& context, const CheckRule& rule,
                   std::vector<Finding>& found) {
    std::optional<FormulaValues> values = ValuesOf(context);
    if (!values) {
        return;
    }
    double grade = consensus_of(*values);
    if (grade > context.options.max_grade) {
        found.push_back(AtFirstSentence(context, rule,
                                        "document at grade " + ShownNumber(grade) + " (above " +
                                            ShownNumber(context.options.max_grade) + ")"));
    }
}

void FindLowEase(const CheckContext& context, const CheckRule& rule, std::vector<Finding>& found) {
    std::optional<FormulaValues> values = ValuesOf(context);
    if (!values) {
        return;
    }
    double ease = values->flesch_reading_ease;
    if (ease < context.options.min_ease) {
        found.push_back(AtFirstSentence(context, rule,
                                        "document reading ease " + ShownNumber(ease) + " (below " +
                                            ShownNumber(context.options.min_ease) + ")"));
    }
}

} // namespace lexoma::engine
