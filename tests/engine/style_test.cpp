// The style rules: each list's entries in the shape the look-ups need, a
// table of cases per rule, and passive voice against a labelled set of
// sentences of our own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/style_finder.h"
#include "engine/style_lists.h"

namespace {
using lexoma::engine::FindStyle;
using lexoma::engine::StyleMatch;
using lexoma::engine::StyleRule;
using lexoma::engine::StyleRules;

// Accepts a to z with apostrophes and hyphens after the first letter: "weren't" passes, while
// "Very", "-ly" and "2nd" fail. The test for an empty word has to come first, since front() may
// not be called on one.
bool IsWord(std::string_view word) {
    if (word.empty() || word.front() < 'a' || word.front() > 'z') {
        return false;
    }
    return std::all_of(word.begin(), word.end(),
                       [](char ch) { return (ch >= 'a' && ch <= 'z') || ch == '\'' || ch == '-'; });
}

// Lower-case words one space apart.
bool IsPhrase(std::string_view phrase) {
    // The start of the word now being checked. It moves past one space a turn, so the loop ends at
    // the last word.
    size_t start = 0;
    for (;;) {
        size_t space = phrase.find(' ', start);
        // After the last space find gives npos, and npos - start is still a huge length, which
        // substr cuts down to the rest of the phrase. Two spaces in a row, or one at either end,
        // leave an empty piece that IsWord refuses: in "in  order" the second piece starts and
        // ends at 3.
        if (!IsWord(phrase.substr(start, space - start))) {
            return false;
        }
        if (space == std::string_view::npos) {
            return true;
        }
        start = space + 1;
    }
}

// Checks one list for shape and order. An empty list passes, as there is nothing to compare.
void ExpectSortedWords(std::span<const std::string_view> list, const char* name) {
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_TRUE(IsWord(list[i])) << name << ": \"" << list[i] << "\"";
        if (i > 0) {
            // Strictly less, so a word entered twice fails as well as one out of place. The order
            // is that of the bytes: an apostrophe or a hyphen sorts before any letter, which
            // matters when adding a word such as "weren't".
            EXPECT_LT(list[i - 1], list[i]) << name << ": out of order or twice";
        }
    }
}

TEST(StyleLists, EveryEntryHasTheShapeItsLookUpNeeds) {
    ExpectSortedWords(lexoma::engine::PassiveAuxiliaries(), "auxiliaries");
    ExpectSortedWords(lexoma::engine::IrregularParticiples(), "participles");
    ExpectSortedWords(lexoma::engine::NotPassiveParticiples(), "not participles");
    ExpectSortedWords(lexoma::engine::PassiveInterveners(), "interveners");
    ExpectSortedWords(lexoma::engine::NotAdverbs(), "not adverbs");
    ExpectSortedWords(lexoma::engine::Intensifiers(), "intensifiers");
    ExpectSortedWords(lexoma::engine::Hedges(), "hedges");
    for (std::string_view word : lexoma::engine::NotAdverbs()) {
        EXPECT_TRUE(word.ends_with("ly")) << word << ": not an -ly word, so never taken as one";
    }
    for (std::string_view word : lexoma::engine::NotPassiveParticiples()) {
        EXPECT_TRUE(word.ends_with("ed")) << word << ": not an -ed word, so never taken as one";
    }

    auto phrases = lexoma::engine::WordyPhrases();
    EXPECT_GE(phrases.size(), 150u);
    for (size_t i = 0; i < phrases.size(); ++i) {
        const auto& entry = phrases[i];
        EXPECT_TRUE(IsPhrase(entry.phrase)) << "\"" << entry.phrase << "\"";
        // The shorter wording has to be a phrase as well, so it can't be empty: an entry whose
        // advice is to drop the words altogether does not fit this list.
        EXPECT_TRUE(IsPhrase(entry.shorter)) << "\"" << entry.shorter << "\"";
        EXPECT_LT(entry.shorter.size(), entry.phrase.size()) << entry.phrase;
        if (i > 0) {
            // Ordered by the wordy phrase alone. A phrase sorts before a longer one that begins
            // with it, so "in spite of" comes before "in spite of the fact that".
            EXPECT_LT(phrases[i - 1].phrase, entry.phrase) << "out of order or twice";
        }
    }
}

// Gives the matched words of one rule in the order FindStyle returns them. The rules are taken by
// value, so the change below stays in this call.
std::vector<std::string> Found(std::string_view text, StyleRule rule, StyleRules rules = {}) {
    // Hedges are off by default, so asking for them turns them on here. The other rules are not
    // forced: a caller that switches one off gets no match for it.
    rules.hedge = rules.hedge || rule == StyleRule::Hedge;
    std::vector<std::string> texts;
    for (const StyleMatch& match : FindStyle(text, rules)) {
        // The other rules may match in the same text, so a case lists only what its own rule
        // should find: "very" does not disturb a passive voice case.
        if (match.rule == rule) {
            texts.push_back(std::string(text.substr(match.begin, match.end - match.begin)));
        }
    }
    return texts;
}

// One text seen through one rule. An empty list in found is a case too: the rule must stay silent
// on that text.
struct RuleCase {
    StyleRule rule;
    const char* text;
    std::vector<std::string> found;
};

// The cases without a match mark the limits of a rule: a full stop or a comma breaks up a passive
// or a phrase. Where one wordy phrase begins with another, only the longer is expected: "In spite
// of the fact that" gives one match, not a second for "In spite of".
TEST(StyleRules, FindWhatEachRuleIsFor) {
    const RuleCase cases[] = {
        {StyleRule::PassiveVoice, "The cake was eaten.", {"was eaten"}},
        {StyleRule::PassiveVoice, "It is being built now.", {"is being built"}},
        {StyleRule::PassiveVoice, "It was not quickly sold.", {"was not quickly sold"}},
        {StyleRule::PassiveVoice, "They got paid late.", {"got paid"}},
        {StyleRule::PassiveVoice, "It is not yet fixed.", {"is not yet fixed"}},
        {StyleRule::PassiveVoice, "The files weren't copied.", {"weren't copied"}},
        {StyleRule::PassiveVoice, "She was tired. He is interested.", {}},
        {StyleRule::PassiveVoice, "The apples are red.", {}},
        {StyleRule::PassiveVoice, "He's written a book.", {}},
        {StyleRule::PassiveVoice, "It was. Written later.", {}},
        {StyleRule::PassiveVoice, "It was, in the end, sold.", {}},
        {StyleRule::WordyPhrase, "We left in order to eat.", {"in order to"}},
        {StyleRule::WordyPhrase,
         "Due to the fact that it rained, we stayed.",
         {"Due to the fact that"}},
        {StyleRule::WordyPhrase,
         "In spite of the fact that it rained.",
         {"In spite of the fact that"}},
        {StyleRule::WordyPhrase, "In spite of rain.", {"In spite of"}},
        {StyleRule::WordyPhrase, "in order, to eat", {}},
        {StyleRule::WordyPhrase, "They utilized it.", {}},
        {StyleRule::Adverb, "She ran very quickly.", {"very", "quickly"}},
        {StyleRule::Adverb, "My family is friendly and only early.", {}},
        {StyleRule::Adverb, "It really works.", {"really"}},
        {StyleRule::Hedge, "It is perhaps quite good.", {"perhaps", "quite"}},
        {StyleRule::Hedge, "It is good.", {}},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(Found(c.text, c.rule), c.found) << c.text;
    }
}

TEST(StyleRules, MessagesNameThePhraseAndSuggestionsKeepItsCapital) {
    // Hedges are on as well, but neither text holds one, so they add nothing to the counts below.
    StyleRules all{true, true, true, true};
    std::vector<StyleMatch> found =
        FindStyle("In order to win, the game was played very fast.", all);
    // Matches of different rules come back in the order of the text, which the indexes below rely
    // on.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].rule, StyleRule::WordyPhrase);
    EXPECT_EQ(found[0].message, "\"In order to\" is wordy: use \"To\"");
    // The replacement takes over the capital of the words it replaces: "In order to" gives "To"
    // here, while "in order to" gives "to" in the second text.
    EXPECT_EQ(found[0].suggestion, "To");
    EXPECT_EQ(found[1].rule, StyleRule::PassiveVoice);
    EXPECT_EQ(found[1].message, "\"was played\" is in the passive voice");
    EXPECT_EQ(found[1].suggestion, "");
    EXPECT_EQ(found[2].message,
              "\"very\" is an intensifier: the sentence may be stronger without it");

    // A phrase over a line end is quoted on one line.
    found = FindStyle("It was\n   written in\norder to win.", all);
    ASSERT_EQ(found.size(), 2u);
    // The line end and three spaces between the two words come out as one space, so a message
    // never runs over a line.
    EXPECT_EQ(found[0].message, "\"was written\" is in the passive voice");
    EXPECT_EQ(found[1].message, "\"in order to\" is wordy: use \"to\"");
}

TEST(StyleRules, HedgesAreOffUnlessAskedForAndEachRuleTurnsOff) {
    // Holds something for each of the four rules: a hedge, a passive, two adverbs and a wordy
    // phrase. An empty result with all rules off therefore means that each of them was silenced.
    std::string_view text = "Perhaps it was sold very quickly in order to pay.";
    // The last value is the hedge switch, and Found turns it back on because hedges are asked for.
    EXPECT_TRUE(Found(text, StyleRule::Hedge, {true, true, true, false}).size() == 1);
    StyleRules none{false, false, false, false};
    EXPECT_TRUE(FindStyle(text, none).empty());
    StyleRules defaults;
    for (const StyleMatch& match : FindStyle(text, defaults)) {
        EXPECT_NE(match.rule, StyleRule::Hedge);
    }
}

// Precision and recall of passive voice on the labelled sentences.
TEST(StyleRules, PassiveVoiceOnTheLabelledSet) {
    // The path is joined from neighbouring literals, so LEXOMA_SOURCE_DIR has to be defined as a
    // quoted string.
    std::ifstream file(LEXOMA_SOURCE_DIR "/tests/engine/style/passive_labelled.txt");
    ASSERT_TRUE(file) << "the labelled set is missing";
    int truePositive = 0, falsePositive = 0, falseNegative = 0, sentences = 0;
    StyleRules passiveOnly{true, false, false, false};
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A line is a label, one separating character and the sentence from the third character
        // on, so anything shorter has no sentence to judge.
        ASSERT_GT(line.size(), 2u);
        // Any label but a capital P counts as not passive.
        bool passive = line[0] == 'P';
        bool found = !FindStyle(line.substr(2), passiveOnly).empty();
        ++sentences;
        // Each condition adds 0 or 1. A passive sentence that is missed raises only falseNegative;
        // one rightly left alone raises none of the three, as neither figure uses it.
        truePositive += passive && found;
        falsePositive += !passive && found;
        falseNegative += passive && !found;
        // Lists each wrong verdict without failing the test, which depends on the two ratios
        // alone.
        if (passive != found) {
            std::printf("passive voice %s: %s\n", found ? "found wrongly" : "missed",
                        line.c_str() + 2);
        }
    }
    ASSERT_GE(sentences, 100);
    // The cast keeps this from being a whole-number division: 45 right and 5 wrong give 0.9, which
    // still passes. Finding nothing at all gives 0 / 0, which is not a number and fails the
    // comparison below.
    double precision = truePositive / double(truePositive + falsePositive);
    double recall = truePositive / double(truePositive + falseNegative);
    std::printf("passive voice on %d sentences: precision %.3f, recall %.3f (goal 0.9 each)\n",
                sentences, precision, recall);
    EXPECT_GE(precision, 0.9);
    EXPECT_GE(recall, 0.9);
}

} // namespace
