// lexoma::check: each rule found where it should be and nowhere else, its
// range, its thresholds, rules turned on and off, and positions mapped back
// to a source.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lexoma/check.h"

namespace {
using lexoma::CheckOptions;
using lexoma::Finding;
using lexoma::Position;

// 26 words, each of them plain; 134 bytes.
const std::string TwentySixWords = "We walked along the quiet river in the early morning while "
                                   "the birds sang above us and the mist rose higher from the "
                                   "cold green water.";
// The same less "green": 25 words.
const std::string TwentyFiveWords = "We walked along the quiet river in the early morning while "
                                    "the birds sang above us and the mist rose higher from the "
                                    "cold water.";
// Few words, nearly all of many syllables.
const std::string HardSentence =
    "Institutional accountability necessitates comprehensive organizational transparency.";

// Gathers the findings into a set of rule names, so order, places and repeats are lost: two long
// sentences still give one "long-sentence". Tests that care how many findings there are, or where,
// look at the vector itself.
std::set<std::string> RulesOf(const std::vector<Finding>& findings) {
    std::set<std::string> rules;
    for (const Finding& finding : findings) {
        rules.insert(finding.rule);
    }
    return rules;
}

// Runs with the default options. Since the whole set is compared, a case fails on an extra rule as
// well as on a missing one, and an empty set means that the text must give no finding.
TEST(Check, EachSentenceRuleFindsItsCaseAndNothingElse) {
    struct Case {
        const char* name;
        std::string text;
        std::set<std::string> rules;
    };
    // The cases come in pairs around a limit. 26 words are found and 25 are not, so the limit
    // itself is allowed. A repeat is matched without regard to case and across a line end, but a
    // comma or a sentence end between the two words stops it, and "had had" and "that that" are
    // let through.
    const Case cases[] = {
        {"short and plain", "The cat sat on the mat. A dog ran to it.", {}},
        {"26 words", TwentySixWords, {"long-sentence"}},
        {"25 words", TwentyFiveWords, {}},
        {"long words", HardSentence, {"hard-sentence"}},
        {"too few words to grade",
         "Institutional accountability necessitates.\n\nInstallation",
         {}},
        {"doubled word", "We sat by the the river.", {"repeated-word"}},
        {"doubled across a line end", "We sat by the\nthe river.", {"repeated-word"}},
        {"doubled in another case", "The the river ran.", {"repeated-word"}},
        {"doubled on purpose", "He had had enough. I know that that is true.", {}},
        {"a pause between", "Go, go, go!", {}},
        {"doubled across sentences", "We sat. Sat we did.", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RulesOf(lexoma::check(c.text)), c.rules) << c.name;
    }
}

TEST(Check, ALongSentenceIsFoundOverItsWholeRange) {
    std::vector<Finding> found = lexoma::check("Short one.\n  " + TwentySixWords + " Next.");
    // ASSERT, not EXPECT: the lines below index the vector, so the test must stop here if the
    // count is wrong.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, "long-sentence");
    EXPECT_EQ(found[0].severity, lexoma::Severity::Warning);
    EXPECT_EQ(found[0].message, "long sentence: 26 words (more than 25)");
    EXPECT_EQ(found[0].start, (Position{2, 3}));
    EXPECT_EQ(found[0].end, (Position{2, 137}));
    EXPECT_FALSE(found[0].suggestion);
}

TEST(Check, ThresholdsComeFromTheOptions) {
    CheckOptions options;
    options.max_sentence_words = 5;
    // The first sentence has exactly 5 words and passes; the second has 6 and is found. The first
    // takes 24 columns and the space after it one more, so the second starts at column 26.
    std::vector<Finding> found =
        lexoma::check("One two three four five. One two three four five six.", options);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].message, "long sentence: 6 words (more than 5)");
    EXPECT_EQ(found[0].start, (Position{1, 26}));

    // Back to the defaults before the grade is tried: HardSentence has six words, so a word limit
    // still at 5 would report it as a long sentence and the empty result below would fail.
    options = {};
    options.max_sentence_grade = 100;
    EXPECT_TRUE(lexoma::check(HardSentence, options).empty());
    options.max_sentence_grade = 14.5;
    found = lexoma::check(HardSentence, options);
    ASSERT_EQ(found.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the text. The computed grade is left open; only the wording around it and the printed
    // threshold are fixed.
    EXPECT_EQ(found[0].message.rfind("hard sentence: grade ", 0), 0u) << found[0].message;
    EXPECT_NE(found[0].message.find(" (above 14.5)"), std::string::npos) << found[0].message;
}

TEST(Check, ARepeatedWordSuggestsItOnce) {
    // The range covers both words, columns 11 to 17 with the end at 18, and the suggestion is a
    // single "the". Putting the suggestion in place of the whole range therefore removes the
    // repeat.
    std::vector<Finding> found = lexoma::check("We sat by the the river.");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].message, "word repeated: \"the the\"");
    EXPECT_EQ(found[0].start, (Position{1, 11}));
    EXPECT_EQ(found[0].end, (Position{1, 18}));
    EXPECT_EQ(found[0].suggestion, "the");
}

TEST(Check, DocumentRulesAreOffUntilAskedAndStandAtTheFirstSentence) {
    const std::string text = "Short one.\n" + HardSentence;
    EXPECT_EQ(RulesOf(lexoma::check(text)), (std::set<std::string>{"hard-sentence"}));

    CheckOptions options;
    // Entries here override the default of the rules they name. Turning "hard-sentence" off leaves
    // just the two document rules, which judge the text as a whole but report the range of its
    // first sentence, "Short one.", columns 1 to 10 with the end at 11.
    options.enabled = {{"grade", true}, {"reading-ease", true}, {"hard-sentence", false}};
    std::vector<Finding> found = lexoma::check(text, options);
    ASSERT_EQ(found.size(), 2u);
    // Both findings have the same start, so this also fixes their order when places are equal:
    // grade, then reading ease.
    EXPECT_EQ(found[0].rule, "grade");
    EXPECT_EQ(found[1].rule, "reading-ease");
    for (const Finding& finding : found) {
        EXPECT_EQ(finding.start, (Position{1, 1}));
        EXPECT_EQ(finding.end, (Position{1, 11}));
    }
    EXPECT_NE(found[0].message.find(" (above 12)"), std::string::npos) << found[0].message;
    EXPECT_NE(found[1].message.find(" (below 50)"), std::string::npos) << found[1].message;

    // Plain prose is easy: neither document rule finds it, even when asked.
    EXPECT_TRUE(lexoma::check("The cat sat on the mat. A dog ran to it.", options).empty());
    // Limits that even the plainest text breaks: an ease below 200 and a grade above -100. This
    // shows that the two rules were silent above because of their thresholds and not because they
    // were off.
    options.min_ease = 200;
    options.max_grade = -100;
    EXPECT_EQ(RulesOf(lexoma::check("The cat sat on the mat.", options)),
              (std::set<std::string>{"grade", "reading-ease"}));
}

TEST(Check, FindingsComeInTheOrderOfTheirStart) {
    std::vector<Finding> found =
        lexoma::check(HardSentence + " We sat by the the river.\n" + TwentySixWords);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].rule, "hard-sentence");
    EXPECT_EQ(found[1].rule, "repeated-word");
    EXPECT_EQ(found[2].rule, "long-sentence");
    EXPECT_EQ(found[2].start, (Position{2, 1}));
}

TEST(Check, ProsePositionsAreTheSourcesThroughTheLocator) {
    // As a reader of markup would hand over: the prose "We sat by the the
    // river." taken from line 7 of its source, every byte 4 columns right.
    auto locate = [](std::size_t offset) { return Position{7, static_cast<int>(offset) + 5}; };
    std::vector<Finding> found = lexoma::check_prose("We sat by the the river.", locate);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].start, (Position{7, 15}));
    EXPECT_EQ(found[0].end, (Position{7, 22}));
}

// What a style rule found: the text it covers, its message, its suggestion
// ("" for none).
struct StyleFound {
    std::string covered;
    std::string message;
    std::string suggestion;
    // Compares member by member, which lets EXPECT_EQ compare whole vectors of these in the style
    // tests.
    bool operator==(const StyleFound&) const = default;
};

// Runs check with the given rule turned on and cuts the text each finding covers out of the input,
// so that cases can name words instead of columns. The text must be a single line, as the columns
// are used directly as offsets.
std::vector<StyleFound> StyleFindings(const std::string& text, const std::string& rule) {
    CheckOptions options;
    // Needed for "hedge", which is off by default. Other rules keep their defaults and may fire on
    // the same text, so the loop passes over their findings.
    options.enabled = {{rule, true}};
    std::vector<StyleFound> found;
    for (const Finding& finding : lexoma::check(text, options)) {
        if (finding.rule != rule) {
            continue;
        }
        // One line each, so columns are offsets.
        EXPECT_EQ(finding.start.line, finding.end.line) << text;
        EXPECT_EQ(finding.severity, lexoma::Severity::Note) << rule;
        // Columns count from 1 and the end is exclusive. For "The report was written by Ann." the
        // range is 12 to 23, which gives substr(11, 11), "was written".
        std::string covered =
            text.substr(static_cast<std::size_t>(finding.start.column - 1),
                        static_cast<std::size_t>(finding.end.column - finding.start.column));
        // A finding without a suggestion is stored as "", so the cases can't tell a missing
        // suggestion from an empty one.
        found.push_back({covered, finding.message, finding.suggestion.value_or("")});
    }
    return found;
}

TEST(Check, EachStyleRuleFindsItsWordsWithMessageAndSuggestion) {
    struct Case {
        const char* rule;
        std::string text;
        std::vector<StyleFound> found;
    };
    // The findings must match in number and order. The near misses matter as much as the hits:
    // "was tired" is no passive, "friendly", "family" and "early" are no adverbs, and the comma in
    // "In order, to eat" breaks the phrase. A suggestion follows the case of the text, so "Due to
    // the fact that" gives "Because".
    const Case cases[] = {
        {"passive-voice",
         "The report was written by Ann.",
         {{"was written", "\"was written\" is in the passive voice", ""}}},
        {"passive-voice",
         "The roof is not yet fixed.",
         {{"is not yet fixed", "\"is not yet fixed\" is in the passive voice", ""}}},
        {"passive-voice", "Ann wrote the report. She was tired.", {}},
        {"wordy-phrase",
         "We met at this point in time.",
         {{"at this point in time", "\"at this point in time\" is wordy: use \"now\"", "now"}}},
        {"wordy-phrase",
         "Due to the fact that it rained, we stayed.",
         {{"Due to the fact that", "\"Due to the fact that\" is wordy: use \"Because\"",
           "Because"}}},
        {"wordy-phrase", "We left to eat. In order, to eat.", {}},
        {"adverb",
         "She ran very quickly.",
         {{"very", "\"very\" is an intensifier: the sentence may be stronger without it", ""},
          {"quickly", "\"quickly\" is an adverb: a stronger verb may do without it", ""}}},
        {"adverb", "My friendly family came early.", {}},
        {"hedge", "It is perhaps true.", {{"perhaps", "\"perhaps\" weakens the claim", ""}}},
        {"hedge", "It is true.", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StyleFindings(c.text, c.rule), c.found) << c.rule << ": " << c.text;
    }
}

TEST(Check, StyleRulesTurnOnAndOffAndAWordCountsOnce) {
    const std::string text = "Perhaps it was sold very probably in order to pay.";
    // "Perhaps" and "probably" stand in the text, yet no hedge is reported: that rule has to be
    // asked for, while the other three style rules are on by default.
    EXPECT_EQ(RulesOf(lexoma::check(text)),
              (std::set<std::string>{"passive-voice", "wordy-phrase", "adverb"}));

    CheckOptions options;
    options.enabled = {{"passive-voice", false}, {"wordy-phrase", false}, {"adverb", false}};
    EXPECT_TRUE(lexoma::check(text, options).empty());

    // "probably" is an adverb, and a hedge when hedges are asked for: then
    // only a hedge.
    options.enabled = {{"hedge", true}};
    std::vector<std::string> wordRules;
    for (const Finding& finding : lexoma::check(text, options)) {
        // "was sold" and "in order to" are found again as well; they are skipped so that only the
        // two rules competing for a word are compared.
        if (finding.rule == "hedge" || finding.rule == "adverb") {
            wordRules.push_back(finding.rule + "@" + std::to_string(finding.start.column));
        }
    }
    // "Perhaps" starts at column 1, "very" at 21 and "probably" at 26. An "adverb@26" beside the
    // hedge would mean that one word was counted twice.
    EXPECT_EQ(wordRules, (std::vector<std::string>{"hedge@1", "adverb@21", "hedge@26"}));
}

TEST(Check, StyleFindingsInProseStandWhereTheSourceHasThem) {
    auto locate = [](std::size_t offset) { return Position{3, static_cast<int>(offset) + 3}; };
    // The locator adds 3 to each offset. "was eaten" covers offsets 3 to 11, giving columns 6 to
    // 15, and "in order to" covers 13 to 23, giving 16 to 27, with both ends exclusive.
    std::vector<Finding> found = lexoma::check_prose("It was eaten in order to win.", locate);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].rule, "passive-voice");
    EXPECT_EQ(found[0].start, (Position{3, 6}));
    EXPECT_EQ(found[0].end, (Position{3, 15}));
    EXPECT_EQ(found[1].rule, "wordy-phrase");
    EXPECT_EQ(found[1].start, (Position{3, 16}));
    EXPECT_EQ(found[1].end, (Position{3, 27}));
    EXPECT_EQ(found[1].suggestion, "to");
}

TEST(Check, MarkupIsCheckedAsItsProseAtSourcePlaces) {
    // The passive ends inside emphasis: the range ends at its last letter,
    // not past the closing mark. The code block holds a wordy phrase that
    // is no prose.
    const std::string markdown = "# Notes\n\nThe cake *was eaten* today.\n\n"
                                 "```\nin order to\n```\n";
    std::vector<Finding> found = lexoma::check(markdown, lexoma::Markup::Markdown);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, "passive-voice");
    EXPECT_EQ(found[0].start, (Position{3, 11}));
    EXPECT_EQ(found[0].end, (Position{3, 20}));

    // The tags count towards the columns though they are no prose: "<p>We left <b>" takes 14, so
    // the phrase starts at 15 and ends at 15 + 11 = 26. The copy inside the pre element must not
    // be found.
    const std::string html = "<p>We left <b>in order to</b> eat.</p><pre>in order to</pre>";
    found = lexoma::check(html, lexoma::Markup::Html);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, "wordy-phrase");
    EXPECT_EQ(found[0].start, (Position{1, 15}));
    EXPECT_EQ(found[0].end, (Position{1, 26}));

    // Read as plain text, the same string has no elements to leave out, so both copies of the
    // phrase are found.
    EXPECT_EQ(lexoma::check(html, lexoma::Markup::Text).size(), 2u);
}

TEST(Check, RuleTableNamesAndSeverities) {
    std::set<std::string> names;
    for (const lexoma::CheckRule& rule : lexoma::check_rules()) {
        std::string name(rule.name);
        // insert gives false in second when the name is already in the set, which catches two
        // rules sharing a name.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos) << name;
        EXPECT_FALSE(rule.description.empty()) << name;
        // Compares addresses: the lookup must return the table's own entry and not a copy. The
        // loop therefore has to bind each rule by reference.
        EXPECT_EQ(lexoma::find_check_rule(name), &rule);
    }
    EXPECT_EQ(lexoma::find_check_rule("no-such-rule"), nullptr);

    lexoma::Severity severity;
    for (lexoma::Severity each :
         {lexoma::Severity::Note, lexoma::Severity::Warning, lexoma::Severity::Error}) {
        // Each severity must survive the way to its name and back. ASSERT ends the test if a name
        // is not recognised, before the result is read.
        ASSERT_TRUE(lexoma::severity_from_name(lexoma::severity_name(each), severity));
        EXPECT_EQ(severity, each);
    }
    EXPECT_EQ(lexoma::severity_name(lexoma::Severity::Error), "error");
    EXPECT_FALSE(lexoma::severity_from_name("fatal", severity));
    // The enumerators' order carries meaning: a graver severity compares greater.
    EXPECT_LT(lexoma::Severity::Note, lexoma::Severity::Error);
}

// With six grades the median is the mean of the middle two, rounded to one decimal. Were the two
// values that are no grades let in, the sorted list would end in 60 and 90 and the first result
// would be (8 + 11) / 2 = 9.5 instead of 7.5.
TEST(Check, ConsensusIsTheMedianGrade) {
    lexoma::FormulaValues values;
    values.flesch_reading_ease = 90; // not a grade: left out
    values.flesch_kincaid_grade = 3;
    values.gunning_fog = 11;
    values.smog_grade = 7;
    values.coleman_liau_index = 5;
    values.automated_readability_index = 20;
    values.lix = 60; // not a grade either
    values.linsear_write = 8;
    // Sorted 3 5 7 8 11 20: the middle two, (7 + 8) / 2 = 7.5.
    EXPECT_DOUBLE_EQ(lexoma::consensus_of(values), 7.5);
    values.linsear_write = 6.04;
    // Sorted 3 5 6.04 7 11 20: (6.04 + 7) / 2 = 6.52, to one decimal 6.5.
    EXPECT_DOUBLE_EQ(lexoma::consensus_of(values), 6.5);
}

// Nothing left out of a document's prose is ever a finding, and each finding
// stands where its words are in the source.
TEST(Check, MarkdownIsCheckedAsItsProse) {
    std::string longSentence = "This sentence goes on and on";
    // Six words to begin with and four more in each of five rounds make 26, just over the default
    // limit of 25. No word directly follows itself, so "repeated-word" stays silent.
    for (int i = 0; i < 5; ++i) {
        longSentence += " and on and on";
    }
    longSentence += ".";
    std::string document =
        "# Notes\n\n```\n" + longSentence + "\n```\n\nShort one. " + longSentence + "\n";
    std::vector<lexoma::Finding> findings = lexoma::check(document, lexoma::Markup::Markdown);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, "long-sentence");
    EXPECT_EQ(findings[0].start, (lexoma::Position{7, 12}));
    EXPECT_EQ(findings[0].end, (lexoma::Position{7, 12 + static_cast<int>(longSentence.size())}));
    // As plain text the fenced copy is a finding too.
    EXPECT_EQ(lexoma::check(document, lexoma::Markup::Text).size(), 2u);
}
} // namespace
