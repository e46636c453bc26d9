// The rules behind lexoma::check: one row a rule, each with the function
// that finds its findings. A new rule is a row here and a function.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexoma/check.h"
#include "lexoma/counting.h"

namespace lexoma::engine {

// What every rule is handed: the prose, its sentences, the options and the
// way back to source positions.
struct CheckContext {
    std::string_view prose;
    const std::vector<Sentence>& sentences;
    const CheckOptions& options;
    const SourceLocator& locate;

    // A finding of rule over the prose bytes [begin, end).
    Finding At(const CheckRule& rule, std::size_t begin, std::size_t end,
               std::string message) const;
};

using RuleFunction = void (*)(const CheckContext& context, const CheckRule& rule,
                              std::vector<Finding>& found);

struct RuleRow {
    CheckRule rule;
    RuleFunction run;
};

const std::vector<RuleRow>& RuleRows();

// The rules' functions (sentence_rules.cpp, document_rules.cpp).
void FindLongSentences(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found);
void FindHardSentences(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found);
void FindRepeatedWords(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found);
void FindHighGrade(const CheckContext& context, const CheckRule& rule, std::vector<Finding>& found);
void FindLowEase(const CheckContext& context, const CheckRule& rule, std::vector<Finding>& found);

// A number as messages show it: one decimal, or none when it is whole
// ("25", "14.5").
std::string ShownNumber(double value);

} // namespace lexoma::engine
