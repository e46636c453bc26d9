/*
 * Rates the texts in the samples directory through the global ProgramState and compares the
 * results with a fixed table. A table row names a file and a scale; the helper opens the file,
 * rates it, closes it and hands back outcome and figures. The outcome is checked first, because
 * category and label are compared only when a report came out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state.h"
#include "report/records.h"
#include "report/score_engine.h"
#include "screen/file_errors.h"
#include "screen/text_file.h"
#include "support/screen_test.h"

namespace {

// The shipped samples each show one thing Lexoma does; this keeps them
// doing it.
struct SampleCase {
    const char* file;
    EvaluationKind kind;
    SampleOutcome outcome;
    // Rows that expect no report leave both texts empty, since they are not compared there.
    const char* category = "";
    const char* label = "";
};

ScaleFigures RateShipped(const std::string& file, EvaluationKind kind, SampleOutcome& outcome) {
    StartScripted();
    // RateOpenSample gets just the scale, so the file must be open in this global slot before the
    // call.
    TextFile& sample = ProgramState.SampleFile;
    AssignTextFile(sample, std::string(LEXOMA_SOURCE_DIR) + "/samples/" + file);
    ResetTextFile(sample);
    EXPECT_EQ(PendingIoResult, 0) << file;
    outcome = RateOpenSample(kind);
    CloseTextFile(sample);
    return FiguresFor(kind);
}

TEST(Samples, EachShowsWhatItIsFor) {
    const std::vector<SampleCase> cases = {
        {"easy.txt", ReadingEaseKind, SampleOutcome::Report, "Very Easy", "Comic Book Level"},
        {"dense.txt", ReadingEaseKind, SampleOutcome::Report, "Ultra Difficult",
         "Ultra Pedantic Level"},
        {"dialogue.txt", HumanInterestKind, SampleOutcome::Report, "Dramatic", "Soap Opera Level"},
        {"negative.txt", NegativityKind, SampleOutcome::Report, "Negative", "Cynical"},
        {"news.txt", ReadingEaseKind, SampleOutcome::Report, "Fairly Difficult", "Literary Level"},
        {"easy.txt", NegativityKind, SampleOutcome::Report, "Affirmative", "Optimistic"},
        {"dense.txt", HumanInterestKind, SampleOutcome::Report, "Dull", "Scientific Level"},
        {"short.txt", ReadingEaseKind, SampleOutcome::TooFewWords},
        {"nopunct.txt", ReadingEaseKind, SampleOutcome::NotEnglish},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " on scale " + std::to_string(c.kind));
        SampleOutcome outcome;
        ScaleFigures figures = RateShipped(c.file, c.kind, outcome);
        // A wrong outcome ends the whole test, so later rows do not run; a wrong category or label
        // lets the loop go on.
        ASSERT_EQ(outcome, c.outcome);
        if (outcome == SampleOutcome::Report) {
            EXPECT_EQ(figures.Category, c.category) << figures.Score;
            EXPECT_EQ(figures.Label, c.label) << figures.Score;
        }
    }
}

} // namespace
