// The words of a sentence as the formulas count them, and the counts the
// formulas take from a text: what sentences() and syllable_count() give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/formula_words.h"
#include "lexoma/counting.h"
#include "lexoma/lexoma.h"

namespace {
using lexoma::engine::ForEachFormulaWord;
using lexoma::engine::FormulaLetters;

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    ForEachFormulaWord(text, [&words](std::string_view word) { words.emplace_back(word); });
    return words;
}

TEST(FormulaWords, WhatIsAWord) {
    struct Case {
        const char* text;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"a well-known mother-in-law", {"a", "well-known", "mother-in-law"}},
        {"don't you're o'clock", {"don't", "you're", "o'clock"}},
        {"it cost 3.5 or 1,200 in 2024.", {"it", "cost", "3.5", "or", "1,200", "in", "2024."}},
        {"wait ... \" & | -- ok", {"wait", "ok"}},
        {"now--then", {"now", "then"}},
        {"\"(quoted)\" words.", {"\"(quoted)\"", "words."}},
        {"   \n\t ", {}},
        {"- -x- ---", {"-x-"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Words(c.text), c.want) << c.text;
    }
}

TEST(FormulaWords, LettersAreLettersOnly) {
    EXPECT_EQ(FormulaLetters("\"don't!\""), 4);
    EXPECT_EQ(FormulaLetters("well-known,"), 9);
    EXPECT_EQ(FormulaLetters("3.5"), 0);
    EXPECT_EQ(FormulaLetters("v2.0"), 1);
}

// The counts from the public rules, worked out here without the formulas:
// every word of every sentence with its syllables and ASCII letters.
lexoma::FormulaCounts CountsByPublicRules(std::string_view text) {
    lexoma::FormulaCounts counts;
    for (const lexoma::Sentence& sentence : lexoma::sentences(text)) {
        counts.sentences += 1;
        ForEachFormulaWord(text.substr(sentence.begin, sentence.end - sentence.begin),
                           [&counts](std::string_view word) {
                               counts.words += 1;
                               counts.letters += FormulaLetters(word);
                               for (size_t at = 0; at <= word.size();) {
                                   size_t hyphen = std::min(word.find('-', at), word.size());
                                   counts.syllables +=
                                       lexoma::syllable_count(word.substr(at, hyphen - at));
                                   at = hyphen + 1;
                               }
                           });
    }
    return counts;
}

TEST(FormulaWords, TheFormulasCountWhatThePublicRulesGive) {
    struct Case {
        const char* text;
        long long words;
        long long sentences;
        long long letters;
    };
    // Words and letters by hand:
    //   Mr. Lee met Dr. Roe at 9 a.m. | It rained.  -> 10 words, 2 sentences;
    //     letters Mr 2, Lee 3, met 3, Dr 2, Roe 3, at 2, 9 0, am 2, It 2,
    //     rained 6 = 25
    //   "Who?" she asked -- twice. | 1. A well-known fact.
    //     -> Who she asked twice | A well-known fact: 7 words, 2 sentences;
    //     letters 3+3+5+5 + 1+9+4 = 30
    //   Prices rose 3.5 percent in the U.S. | The end... | a new one
    //     -> 7 + 2 + 3 = 12 words, 3 sentences (the blank line ends the
    //     second); letters 6+4+0+7+2+3+2 + 3+3 + 1+3+3 = 37
    const Case cases[] = {
        {"Mr. Lee met Dr. Roe at 9 a.m. It rained.", 10, 2, 25},
        {"\"Who?\" she asked -- twice.\n1. A well-known fact.", 7, 2, 30},
        {"Prices rose 3.5 percent in the U.S. The end...\n\na new one", 12, 3, 37},
    };
    for (const Case& c : cases) {
        lexoma::Formulas f = lexoma::formulas(c.text);
        lexoma::FormulaCounts want = CountsByPublicRules(c.text);
        ASSERT_EQ(f.outcome, lexoma::Outcome::Report) << c.text;
        EXPECT_EQ(f.counts.words, c.words) << c.text;
        EXPECT_EQ(f.counts.sentences, c.sentences) << c.text;
        EXPECT_EQ(f.counts.letters, c.letters) << c.text;
        EXPECT_EQ(f.counts.words, want.words) << c.text;
        EXPECT_EQ(f.counts.sentences, want.sentences) << c.text;
        EXPECT_EQ(f.counts.syllables, want.syllables) << c.text;
        EXPECT_EQ(f.counts.letters, want.letters) << c.text;
    }
}

} // namespace
