/*
 * Fills the shared evaluation counts, result and program state by hand, calls ResetEvaluation and
 * checks which values are cleared and which survive it.
 */
#include <gtest/gtest.h>

#include "app/state.h"
#include "report/records.h"

namespace {

TEST(Records, ResetClearsCountsAndNumbersButNotTheOtherFields) {
    // The initializer is positional with distinct numbers, so a field inserted or moved in the
    // record changes which one receives 6, the value TailWords must still hold after the reset.
    EvaluationCounts =
        EvaluationCountsRecord{true, true, true, true, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EvaluationResult.WordsPerSentence = 4;
    EvaluationResult.ReadingEaseScore = 63;
    EvaluationResult.HumanInterestScore = 10;
    EvaluationResult.PositivityScore = 90;
    EvaluationResult.RemarkLineCount = 6;
    EvaluationResult.PersonalWordPercent = 3;
    EvaluationResult.NegativeSentencePercent = 4;
    EvaluationResult.ReadingEaseCategory = "Standard";
    ProgramState.QuitRequested = true;

    ResetEvaluation();

    const EvaluationCountsRecord& c = EvaluationCounts;
    EXPECT_FALSE(c.StopReading);
    EXPECT_FALSE(c.PunctuationSeen);
    EXPECT_FALSE(ProgramState.QuitRequested);
    // These three outlive a reset, so code starting a new evaluation cannot count on it to clear
    // them.
    EXPECT_TRUE(c.NotEnglish);
    EXPECT_TRUE(c.LongChunk);
    EXPECT_EQ(c.TailWords, 6);
    for (int value :
         {c.WordTotal, c.RawWordTotal, c.SyllableTotal, c.SentenceTotal, c.PersonalWordTotal,
          c.PersonalSentenceTotal, c.NegativeWordTotal, c.NegativeSentenceTotal}) {
        EXPECT_EQ(value, 0);
    }
    const EvaluationResultRecord& r = EvaluationResult;
    for (int value : {r.WordsPerSentence, r.ReadingEaseScore, r.HumanInterestScore,
                      r.PositivityScore, r.RemarkLineCount}) {
        EXPECT_EQ(value, 0);
    }
    for (double value : {r.PersonalWordPercent, r.PersonalSentencePercent, r.NegativeWordPercent,
                         r.NegativeSentencePercent}) {
        EXPECT_EQ(value, 0.0);
    }
    // The category text stays as it was, beside scores that are now zero.
    EXPECT_EQ(r.ReadingEaseCategory, "Standard");
}

} // namespace
