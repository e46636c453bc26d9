/*
 * Checks CountPersonal and CountNegative, which look through a chunk and add what they find to
 * counters the caller owns. A table covers the matching of words and sentences; the other tests
 * cover the two ways a chunk is left out, when it completes the sample and when Esc is pressed.
 * Both show up as StopReading in the shared EvaluationCounts.
 */
#include "analysis/personal_negative.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/reading_fixture.h"
#include "analysis/sample.h"

namespace {

// The sentence fields are flags because a chunk adds at most one sentence to each count, however
// many listed words it has.
struct ListCase {
    const char* chunk;
    int personalWords;
    bool personalSentence;
    int negativeWords;
    bool negativeSentence;
};

class WordLists : public ReadingTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(WordLists, CountListedWordsAndMarkedSentences) {
    const ListCase& c = GetParam();
    int personalWords = 0, personalSentences = 0, negativeWords = 0, negativeSentences = 0;
    CountPersonal(c.chunk, personalWords, personalSentences);
    CountNegative(c.chunk, negativeWords, negativeSentences);
    EXPECT_EQ(personalWords, c.personalWords);
    EXPECT_EQ(personalSentences, c.personalSentence ? 1 : 0);
    EXPECT_EQ(negativeWords, c.negativeWords);
    EXPECT_EQ(negativeSentences, c.negativeSentence ? 1 : 0);
    EXPECT_FALSE(EvaluationCounts.StopReading);
}

// "never" counts twice, so "Never again, never." gives 4. A comma stays part of its word, so "no,
// no, no." gives 1, from the last word alone. A question mark, exclamation mark or quotation makes
// a personal sentence even without a listed word, as in "Did it rain?".
INSTANTIATE_TEST_SUITE_P(
    Lists, WordLists,
    ::testing::Values(
        ListCase{"She told me the truth.", 2, true, 0, false},
        ListCase{"Did it rain?", 0, true, 0, false}, ListCase{"You, and I.", 1, true, 0, false},
        ListCase{"I can't go.", 1, true, 1, true}, ListCase{"It is NOT so.", 0, false, 1, true},
        ListCase{"Never again, never.", 0, false, 4, true},
        ListCase{"no no no.", 0, false, 3, true}, ListCase{"no, no, no.", 0, false, 1, true},
        ListCase{"I'm here.", 1, true, 0, false}, ListCase{"Im here.", 0, false, 0, false},
        ListCase{"my friend's car", 2, true, 0, false},
        ListCase{"a \"quoted\" word", 0, true, 0, false},
        ListCase{"and so did they;", 1, true, 0, false},
        ListCase{"they, the others", 0, false, 0, false},
        ListCase{"YOU and NEVER", 1, true, 2, true},
        ListCase{"him, our, them, neither.", 0, false, 0, false},
        // Only one closing mark comes off, and only from the last word.
        ListCase{"you..", 0, false, 0, false}, ListCase{"you. again", 0, false, 0, false},
        ListCase{"not: none; nor!", 0, true, 1, true}, ListCase{"(me) Me.", 1, true, 0, false},
        ListCase{"", 0, false, 0, false}, ListCase{".", 0, false, 0, false},
        ListCase{"Wow!", 0, true, 0, false}));

TEST_F(ReadingTest, ChunkThatCompletesTheSampleIsNotExamined) {
    // With 100 words already counted, the chunk is passed over although it holds listed words and
    // a question mark.
    EvaluationCounts.WordTotal = 100;
    int words = 0, sentences = 0;
    CountPersonal("You and me?", words, sentences);
    EXPECT_EQ(words, 0);
    EXPECT_EQ(sentences, 0);
    EXPECT_TRUE(EvaluationCounts.StopReading);

    // Cleared so that the second check shows CountNegative setting it too.
    EvaluationCounts.StopReading = false;
    CountNegative("Never no.", words, sentences);
    EXPECT_EQ(words, 0);
    EXPECT_TRUE(EvaluationCounts.StopReading);
}

// Every poll of one call, each in turn answered with Esc.
TEST_F(ReadingTest, EscAnywhereDiscardsTheChunksFindings) {
    const std::string chunk = "You said no, never.";
    for (bool personal : {true, false}) {
        int words = 0, sentences = 0;
        int before = Scripted.polls;
        personal ? CountPersonal(chunk, words, sentences) : CountNegative(chunk, words, sentences);
        int polls = Scripted.polls - before;
        // One poll, then 48 or 21 for each of the four words: 193 for personal, 85 for negative.
        // The loop below relies on this number, so a mismatch ends the test.
        ASSERT_EQ(polls, 1 + 4 * (personal ? 48 : 21));
        for (int p = 0; p < polls; ++p) {
            SCOPED_TRACE(std::string(personal ? "personal" : "negative") + ", Esc at poll " +
                         std::to_string(p));
            FreshRecords();
            ResetScripted();
            QueueTypeAhead(KeyEsc);
            Scripted.pollsBeforeKey = p;
            // Starting values other than zero tell findings that are discarded from counters that
            // are reset. They must survive even an Esc at the last poll, after "You" or "never"
            // was found.
            words = 5;
            sentences = 2;
            personal ? CountPersonal(chunk, words, sentences)
                     : CountNegative(chunk, words, sentences);
            EXPECT_TRUE(EvaluationCounts.StopReading);
            EXPECT_EQ(ProgramState.LastKey, KeyEsc);
            EXPECT_EQ(words, 5);
            EXPECT_EQ(sentences, 2);
        }
    }
}

} // namespace
