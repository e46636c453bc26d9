/*
 * Checks the wording and the line breaks of the remarks on a 100 word sample. Compose writes a
 * Sample into the global records, rates it and has the remarks composed; the tests then read the
 * wrapped lines back from EvaluationResult. The WrapRemarks tests skip the rating and fill
 * RemarkPieces themselves. Because the records are shared, a result holds only until the next
 * Compose or WrapRemarks call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/rating.h"
#include "report/records.h"
#include "report/remarks.h"

namespace {

// The defaults agree with each other: 100 words in 5 sentences average 20 words. A test that
// changes the sentence count has to change wordsPerSentence itself, since nothing here derives it.
struct Sample {
    int sentences = 5;
    int syllables = 150; // adjusted
    int wordsPerSentence = 20;
    int personalWords = 0, personalSentences = 0, negativeWords = 0, negativeSentences = 0;
    // Percentages handed to the rating as they stand, not worked out from the counts above. A
    // sample can therefore claim 3 personal sentences of 5 for the text and still pass 15 percent
    // to reach a wanted score.
    double pw = 1, ps = 1, nw = 1, ns = 1;
};

// Rates the measures as the evaluation would and composes the remarks.
void Compose(EvaluationKind kind, const Sample& s) {
    // Must come first: it zeroes the totals and scores, and would wipe the sample if it ran after
    // the assignments.
    ResetEvaluation();
    EvaluationCountsRecord& counts = EvaluationCounts;
    counts.WordTotal = 100;
    counts.SentenceTotal = s.sentences;
    counts.SyllableTotal = s.syllables;
    counts.PersonalWordTotal = s.personalWords;
    counts.PersonalSentenceTotal = s.personalSentences;
    counts.NegativeWordTotal = s.negativeWords;
    counts.NegativeSentenceTotal = s.negativeSentences;
    EvaluationResult.WordsPerSentence = s.wordsPerSentence;
    // The rating has to precede the remarks, which quote the category and choose their advice by
    // the score.
    RateSample(s.syllables, s.wordsPerSentence, s.pw, s.ps, s.nw, s.ns);
    ComposeRemarks(kind);
}

// Lines are stored from index 1, so the loop runs up to and including the count. Lengths include
// the trailing spaces kept at a break.
std::vector<size_t> LineLengths() {
    std::vector<size_t> lengths;
    for (int i = 1; i <= EvaluationResult.RemarkLineCount; ++i) {
        lengths.push_back(EvaluationResult.RemarkLines[i].size());
    }
    return lengths;
}

// Joins the lines with no separator, because each broken line keeps its own trailing spaces.
// Phrases can then be searched for without regard to where the wrapping cut them.
std::string Paragraph() {
    std::string text;
    for (int i = 1; i <= EvaluationResult.RemarkLineCount; ++i) {
        text += EvaluationResult.RemarkLines[i];
    }
    return text;
}

// Pins the full wrapping result per scale. The lengths catch a moved break and the last line
// catches changed wording at the end; any edit to the remark texts is likely to need new numbers
// here.
TEST(ComposeRemarks, LineLengthsOfEachScale) {
    struct Case {
        const char* what;
        EvaluationKind kind;
        Sample sample;
        int score;
        std::vector<size_t> lengths;
        std::string lastLine;
    };
    Sample standard;
    standard.syllables = 148;
    Sample pedantic;
    pedantic.sentences = 1;
    pedantic.syllables = 180;
    pedantic.wordsPerSentence = 36;
    Sample dull;
    dull.personalWords = 1;
    dull.personalSentences = 3;
    dull.pw = 1;
    dull.ps = 15;
    // Two negative words in a single sentence, with the sentence percentage at its maximum of 100,
    // give a positivity of 53.
    Sample mildlyAffirmitive;
    mildlyAffirmitive.negativeWords = 2;
    mildlyAffirmitive.negativeSentences = 1;
    mildlyAffirmitive.nw = 2;
    mildlyAffirmitive.ns = 100;
    Sample mostlyPositive;
    mostlyPositive.negativeWords = 2;
    mostlyPositive.negativeSentences = 2;
    mostlyPositive.nw = 2;
    mostlyPositive.ns = 25;
    const std::vector<Case> cases = {
        {"reading ease, Standard",
         ReadingEaseKind,
         standard,
         63,
         {64, 67, 68, 63, 65, 42},
         "and use complex words with more syllables."},
        {"reading ease, one long sentence",
         ReadingEaseKind,
         pedantic,
         25,
         {64, 66, 65, 68, 63, 55},
         "structures, and use simpler words with fewer syllables."},
        {"human interest, Dull",
         HumanInterestKind,
         dull,
         10,
         {63, 66, 65, 64, 67, 13},
         "exclamations."},
        {"negativity, Mildly Affirmitive",
         NegativityKind,
         mildlyAffirmitive,
         53,
         {64, 66, 62, 64, 62, 67, 16},
         "like 'don't go.'"},
        {"negativity, Affirmative",
         NegativityKind,
         mostlyPositive,
         72,
         {64, 65, 64, 63, 62, 7},
         "reader."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Compose(c.kind, c.sample);
        const EvaluationResultRecord& r = EvaluationResult;
        // Each scale leaves its score in a field of its own; any kind other than the first two is
        // read as negativity.
        int score = c.kind == ReadingEaseKind     ? r.ReadingEaseScore
                    : c.kind == HumanInterestKind ? r.HumanInterestScore
                                                  : r.PositivityScore;
        // Checked before the text so that a shifted rating shows up as such, and not just as
        // puzzling line lengths.
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(LineLengths(), c.lengths);
        EXPECT_EQ(r.RemarkLines[r.RemarkLineCount], c.lastLine);
    }
}

TEST(ComposeRemarks, ReadingEaseTextAsJoined) {
    Sample standard;
    standard.syllables = 148;
    Compose(ReadingEaseKind, standard);
    const EvaluationResultRecord& r = EvaluationResult;
    // The trailing space is part of the expected line: 3 leading spaces, 60 characters of text and
    // 1 space make the 64 listed for this sample in the table of lengths.
    EXPECT_EQ(r.RemarkLines[1], "   The 100 word sample contained 5 sentences and 148 syllables, ");
    EXPECT_EQ(r.RemarkLines[2],
              "averaging 20 words per sentence.  It is rated Standard in an eight ");
    EXPECT_EQ(r.RemarkLines[3],
              "element range from Very Easy to Ultra Difficult.  It falls into the ");
    EXPECT_EQ(r.RemarkLines[4], "category of material written at the Reader's Digest Level.  To ");
    EXPECT_EQ(r.RemarkLines[5],
              "target an audience of greater sophistication, compound sentences ");
}

TEST(ComposeRemarks, OneSentenceKeepsThePluralAndTheLineTakesBothSpaces) {
    Sample pedantic;
    pedantic.sentences = 1;
    pedantic.syllables = 180;
    pedantic.wordsPerSentence = 36;
    Compose(ReadingEaseKind, pedantic);
    const EvaluationResultRecord& r = EvaluationResult;
    // The reading ease remark has no singular form, unlike the other two scales.
    EXPECT_EQ(r.RemarkLines[1], "   The 100 word sample contained 1 sentences and 180 syllables, ");
    const std::string& line4 = r.RemarkLines[4];
    // Asserted because the substr below starts at 51 and would throw on a line shorter than that.
    ASSERT_EQ(line4.size(), 68u);
    // The last 17 characters are the words, the full stop and two spaces. They end exactly at the
    // width of 68, so both spaces stay here and the next line starts with a letter.
    EXPECT_EQ(line4.substr(68 - 17), "Pedantic Level.  ");
    EXPECT_EQ(r.RemarkLines[5].substr(0, 22), "To increase readablity");
}

// Words and sentences choose their form independently, so each is tried as one while the other is
// not. Zero takes the plural, and 11 shows that the whole number counts, not its last digit.
TEST(ComposeRemarks, SingularFormsOnlyForACountOfOne) {
    struct Case {
        EvaluationKind kind;
        int words, sentences;
        const char* opening;
    };
    const std::vector<Case> cases = {
        {HumanInterestKind, 1, 3,
         "  The 100 word sample contained 1 personal word and 3 personal sentences."},
        {HumanInterestKind, 0, 1,
         "  The 100 word sample contained 0 personal words and 1 personal sentence."},
        {HumanInterestKind, 11, 2,
         "  The 100 word sample contained 11 personal words and 2 personal sentences."},
        {NegativityKind, 1, 1,
         "  The 100 word sample contained 1 negative word and 1 negative sentence."},
        {NegativityKind, 0, 0,
         "  The 100 word sample contained 0 negative words and 0 negative sentences."},
    };
    for (const Case& c : cases) {
        Sample s;
        if (c.kind == HumanInterestKind) {
            s.personalWords = c.words;
            s.personalSentences = c.sentences;
        } else {
            s.negativeWords = c.words;
            s.negativeSentences = c.sentences;
        }
        Compose(c.kind, s);
        // Compared on the joined text because the opening can run over a line end: with 1 word and
        // 3 sentences it has 73 characters, and the first line breaks after 63.
        EXPECT_EQ(Paragraph().substr(0, std::string(c.opening).size()), c.opening);
    }
}

// Takes a score on either side of each change of advice. For reading ease 50 already gets the
// upper text and 46 the lower; for positivity 65 itself belongs to the upper side.
TEST(ComposeRemarks, AdviceChangesAtTheThreshold) {
    struct Case {
        EvaluationKind kind;
        Sample sample;
        int score;
        const char* advice;
    };
    Sample fifty; // row 5, band 6: 50
    fifty.syllables = 160;
    fifty.wordsPerSentence = 20;
    // Two more words per sentence than the sample above, with the same syllables, lower the score
    // from 50 to 46.
    Sample fortySix;
    fortySix.syllables = 160;
    fortySix.wordsPerSentence = 22;
    Sample interest53;
    interest53.pw = 12;
    interest53.ps = 5;
    Sample interest47;
    interest47.pw = 8;
    interest47.ps = 30;
    Sample positive65;
    positive65.nw = 2;
    positive65.ns = 50;
    Sample positive59;
    positive59.nw = 2;
    positive59.ns = 70;
    const std::vector<Case> cases = {
        {ReadingEaseKind, fifty, 50, "To target an audience of greater sophistication, compound"},
        {ReadingEaseKind, fortySix, 46, "To increase readablity, break sentences"},
        {HumanInterestKind, interest53, 53, "To reduce dramatic slant, use fewer first"},
        {HumanInterestKind, interest47, 47, "To increase reader interest, use more first"},
        {NegativityKind, positive65, 65,
         "This is at or above the 65 % range of positivity, and is probably agreeable to the "
         "average reader."},
        {NegativityKind, positive59, 59,
         "Reduce negativity by substituting words like 'disinterested' for phrases like 'not "
         "interested,' and substituting phrases like 'please stay' for those like 'don't go.'"},
    };
    for (const Case& c : cases) {
        Compose(c.kind, c.sample);
        const EvaluationResultRecord& r = EvaluationResult;
        int score = c.kind == ReadingEaseKind     ? r.ReadingEaseScore
                    : c.kind == HumanInterestKind ? r.HumanInterestScore
                                                  : r.PositivityScore;
        // The sample must land on the intended score first, or the advice found below would prove
        // nothing about the threshold.
        ASSERT_EQ(score, c.score);
        EXPECT_NE(Paragraph().find(c.advice), std::string::npos) << Paragraph();
    }
}

TEST(ComposeRemarks, NoCombinationOverflowsTheCommentBox) {
    // Every score each scale can give, with the widest and narrowest counts.
    const int counts[] = {0, 1, 2, 9, 10, 100, 255};
    for (EvaluationKind kind = 0; kind <= 2; ++kind) {
        for (int syllables : {110, 148, 150, 176, 180, 255}) {
            for (int wps = 1; wps <= 36; wps += 5) {
                for (double pct : {1.0, 5.0, 12.0, 30.0, 100.0}) {
                    for (int count : counts) {
                        Sample s;
                        s.sentences = count;
                        s.syllables = syllables;
                        s.wordsPerSentence = wps;
                        s.personalWords = s.negativeWords = count;
                        s.personalSentences = s.negativeSentences = count;
                        s.pw = s.nw = pct;
                        // Runs against the word percentage, so 1 is paired with 100 and 12 with
                        // 89, and neither value ever reaches zero.
                        s.ps = s.ns = 101 - pct;
                        Compose(kind, s);
                        // Negativity remarks may take one line more than the other scales.
                        int limit = kind == NegativityKind ? 7 : 6;
                        ASSERT_GE(EvaluationResult.RemarkLineCount, 5);
                        ASSERT_LE(EvaluationResult.RemarkLineCount, limit);
                        for (size_t length : LineLengths()) {
                            // 68 is the width of a remark line, trailing spaces included.
                            ASSERT_LE(length, 68u);
                        }
                    }
                }
            }
        }
    }
}

TEST(WrapRemarks, LinesOfOneWidth) {
    struct Case {
        std::vector<std::string> pieces;
        int width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {{"abc ", "de"}, 10, {"abc de"}},               // buffer ends below the width: as it is
        {{"abcdefghij"}, 10, {"abcdefghij"}},           // exactly the width: one line
        {{"abcde fghijk"}, 10, {"abcde ", "fghijk"}},   // cut after the last space
        {{"abcdefghijklm"}, 10, {"abcdefghij", "klm"}}, // no space: cut at the width
        {{"abcdefgh  xy"}, 10, {"abcdefgh  ", "xy"}},   // both spaces go with the line
        {{"", ""}, 10, {}},
    };
    for (const Case& c : cases) {
        // Fills all seven pieces, blanking those past the case's own, so text from an earlier case
        // cannot remain. The pieces count from 1 and the vector from 0, hence the shift.
        for (int i = 1; i <= 7; ++i) {
            EvaluationResult.RemarkPieces[i] = static_cast<size_t>(i) <= c.pieces.size()
                                                   ? c.pieces[static_cast<size_t>(i - 1)]
                                                   : "";
        }
        int count = WrapRemarks(static_cast<int>(c.pieces.size()), c.width);
        std::vector<std::string> lines(EvaluationResult.RemarkLines + 1,
                                       EvaluationResult.RemarkLines + 1 + count);
        EXPECT_EQ(lines, c.lines);
    }
}

// Seven pieces of 85 characters make 595, which would need 60 lines of 10. The count returned must
// stop at 7, the last line index the remarks use.
TEST(WrapRemarks, MoreTextThanSevenLinesStopsAtSeven) {
    for (int i = 1; i <= 7; ++i) {
        EvaluationResult.RemarkPieces[i] = std::string(85, 'x');
    }
    EXPECT_EQ(WrapRemarks(7, 10), 7);
}

} // namespace
