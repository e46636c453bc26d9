// The rules behind lexoma::check: one row a rule, each with the function
// that finds its findings. A new rule is a row here and a function.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/style_finder.h"
#include "lexoma/check.h"
#include "lexoma/counting.h"

namespace lexoma::engine {

// A word of a sentence: its bytes [begin, end) of the prose.
struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The words of every sentence, found once for all the rules: runs between
// white space holding a letter or a digit (a lone dash or quote is no word).
class SentenceWords {
  public:
    SentenceWords(std::string_view prose, const std::vector<Sentence>& sentences);
    std::span<const Word> Of(std::size_t sentence) const;

  private:
    std::vector<Word> words_;
    std::vector<std::size_t> firsts_; // of each sentence, and one past the last
};

// What every rule is handed: the prose, its sentences, the options and the
// way back to source positions.
struct CheckContext {
    std::string_view prose;
    const std::vector<Sentence>& sentences;
    const SentenceWords& words;
    const CheckOptions& options;
    const SourceLocator& locate;

    // A finding of rule over the prose bytes [begin, end).
    Finding At(const CheckRule& rule, std::size_t begin, std::size_t end,
               std::string message) const;

    // The style finder's matches of every style rule turned on, found on
    // the first call, in one pass over the words, for all of them: one
    // context serves one check, so this is no state shared between calls.
    // Each rule takes its own matches' messages out.
    std::vector<StyleMatch>& StyleMatches() const;
    mutable std::optional<std::vector<StyleMatch>> styleMatches = std::nullopt;
};

using RuleFunction = void (*)(const CheckContext& context, const CheckRule& rule,
                              std::vector<Finding>& found);

struct RuleRow {
    CheckRule rule;
    RuleFunction run;
};

const std::vector<RuleRow>& RuleRows();

// The rules' functions (sentence_rules.cpp, document_rules.cpp,
// style_rules.cpp).
void FindLongSentences(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found);
void FindHardSentences(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found);
void FindRepeatedWords(const CheckContext& context, const CheckRule& rule,
                       std::vector<Finding>& found);
void FindHighGrade(const CheckContext& context, const CheckRule& rule, std::vector<Finding>& found);
void FindLowEase(const CheckContext& context, const CheckRule& rule, std::vector<Finding>& found);
void FindPassiveVoice(const CheckContext& context, const CheckRule& rule,
                      std::vector<Finding>& found);
void FindWordyPhrases(const CheckContext& context, const CheckRule& rule,
                      std::vector<Finding>& found);
void FindAdverbs(const CheckContext& context, const CheckRule& rule, std::vector<Finding>& found);
void FindHedges(const CheckContext& context, const CheckRule& rule, std::vector<Finding>& found);

// A number as messages show it: one decimal, or none when it is whole
// ("25", "14.5").
std::string ShownNumber(double value);

} // namespace lexoma::engine
