// The remarks paragraph of each scale: its text, the singular and plural
// forms, the advice on each side of its threshold, the lines it is cut into,
// and that no paragraph overflows the comment box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/charts.h"
#include "engine/measures.h"
#include "engine/remarks.h"

namespace {
using lexoma::Scale;
using lexoma::engine::RemarkFigures;

// Holds both what the paragraph prints and what decides the score. The two are not derived from
// each other, so a test can print 3 personal sentences next to any percentage it needs. With the
// defaults the reading ease score is 63.
struct Sample {
    int sentences = 5;
    int syllables = 150; // adjusted
    int wordsPerSentence = 20;
    // Printed in the opening sentence and without influence on the score.
    int personalWords = 0, personalSentences = 0, negativeWords = 0, negativeSentences = 0;
    // Used for the score alone; the paragraph is not given these percentages.
    int pw = 1, ps = 1, nw = 1, ns = 1;
};

// The figures are kept beside the lines so that a test can compose the same paragraph again by
// another route and compare the two.
struct Remarks {
    int score = 0;
    RemarkFigures figures;
    std::vector<std::string> lines;
};

// Rates the measures as an evaluation would and composes the paragraph.
Remarks Compose(Scale scale, const Sample& s) {
    lexoma::engine::Measures measures;
    measures.syllables = s.syllables;
    measures.wordsPerSentence = s.wordsPerSentence;
    measures.personalWordPercent = s.pw;
    measures.personalSentencePercent = s.ps;
    measures.negativeWordPercent = s.nw;
    measures.negativeSentencePercent = s.ns;
    Remarks remarks;
    // ScoresFor rates the three scales at once and ScoreOf picks the one asked for, so percentages
    // meant for another scale do no harm.
    remarks.score = lexoma::engine::ScoreOf(scale, lexoma::engine::ScoresFor(measures));
    RemarkFigures& f = remarks.figures;
    f.sentences = s.sentences;
    f.syllables = s.syllables;
    f.wordsPerSentence = s.wordsPerSentence;
    // The two scales that list words get the counts of their own kind. Reading ease sets neither,
    // since its paragraph opens with sentences and syllables instead.
    if (scale == Scale::HumanInterest) {
        f.listedWords = s.personalWords;
        f.listedSentences = s.personalSentences;
    } else if (scale == Scale::Negativity) {
        f.listedWords = s.negativeWords;
        f.listedSentences = s.negativeSentences;
    }
    f.score = remarks.score;
    // Score, category and label must be filled in before the lines are made, because the text
    // quotes the names and the score decides which advice follows.
    f.category = lexoma::engine::CategoryOf(scale, remarks.score);
    f.label = lexoma::engine::LevelOf(scale, remarks.score);
    remarks.lines = lexoma::engine::RemarkLinesOf(scale, f);
    return remarks;
}

// The lengths include the spaces at the end of a line, because wrapping leaves them on the line
// before the cut.
std::vector<size_t> LineLengths(const Remarks& remarks) {
    std::vector<size_t> lengths;
    for (const std::string& line : remarks.lines) {
        lengths.push_back(line.size());
    }
    return lengths;
}

// Nothing is put between the lines: the spaces at each cut are still there, so joining them gives
// back the running text and a phrase can be found even where a line break divides it.
std::string Paragraph(const Remarks& remarks) {
    std::string text;
    for (const std::string& line : remarks.lines) {
        text += line;
    }
    return text;
}

// The lengths pin down every cut, so a changed word or space shows up as a shifted line even
// though the full text is not written out here. The last line shows which advice was chosen.
TEST(Remarks, LineLengthsOfEachScale) {
    struct Case {
        const char* what;
        Scale scale;
        Sample sample;
        int score;
        std::vector<size_t> lengths;
        std::string lastLine;
    };
    Sample standard;
    standard.syllables = 148;
    // 180 is the highest total before the long-word correction sets in, so the chart's own 25 for
    // 36 words per sentence applies; 181 would give 20.
    Sample pedantic;
    pedantic.sentences = 1;
    pedantic.syllables = 180;
    pedantic.wordsPerSentence = 36;
    Sample dull;
    dull.personalWords = 1;
    dull.personalSentences = 3;
    dull.pw = 1;
    dull.ps = 15;
    // 2 % negative words with 100 % negative sentences score 53. That is below 65, so the longer
    // advice on reducing negativity is used and the paragraph needs a seventh line.
    Sample mildlyAffirmitive;
    mildlyAffirmitive.negativeWords = 2;
    mildlyAffirmitive.negativeSentences = 1;
    mildlyAffirmitive.nw = 2;
    mildlyAffirmitive.ns = 100;
    // The same word share with 25 % negative sentences scores 72 and gets the short closing
    // remark. At 72 the category is already "Affirmative", which begins at 55.
    Sample mostlyPositive;
    mostlyPositive.negativeWords = 2;
    mostlyPositive.negativeSentences = 2;
    mostlyPositive.nw = 2;
    mostlyPositive.ns = 25;
    const std::vector<Case> cases = {
        {"reading ease, Standard",
         Scale::ReadingEase,
         standard,
         63,
         {64, 67, 68, 63, 65, 42},
         "and use complex words with more syllables."},
        {"reading ease, one long sentence",
         Scale::ReadingEase,
         pedantic,
         25,
         {64, 66, 65, 68, 63, 55},
         "structures, and use simpler words with fewer syllables."},
        {"human interest, Dull",
         Scale::HumanInterest,
         dull,
         10,
         {63, 66, 65, 64, 67, 13},
         "exclamations."},
        {"negativity, Mildly Affirmitive",
         Scale::Negativity,
         mildlyAffirmitive,
         53,
         {64, 66, 62, 64, 62, 67, 16},
         "like 'don't go.'"},
        {"negativity, Affirmative",
         Scale::Negativity,
         mostlyPositive,
         72,
         {64, 65, 64, 63, 62, 7},
         "reader."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remarks remarks = Compose(c.scale, c.sample);
        EXPECT_EQ(remarks.score, c.score);
        EXPECT_EQ(LineLengths(remarks), c.lengths);
        // Calling back() on an empty vector is undefined, so the test has to stop here if no line
        // was made.
        ASSERT_FALSE(remarks.lines.empty());
        EXPECT_EQ(remarks.lines.back(), c.lastLine);
    }
}

TEST(Remarks, ReadingEaseTextAsJoined) {
    Sample standard;
    standard.syllables = 148;
    const std::vector<std::string> lines = Compose(Scale::ReadingEase, standard).lines;
    // Indexing below does not check its range; without at least five lines the test must end
    // before it.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "   The 100 word sample contained 5 sentences and 148 syllables, ");
    EXPECT_EQ(lines[1], "averaging 20 words per sentence.  It is rated Standard in an eight ");
    EXPECT_EQ(lines[2], "element range from Very Easy to Ultra Difficult.  It falls into the ");
    // This line is exactly 68 characters with its closing space. The line after it stops at 63,
    // because "target " would bring it to 70.
    EXPECT_EQ(lines[3], "category of material written at the Reader's Digest Level.  To ");
    EXPECT_EQ(lines[4], "target an audience of greater sophistication, compound sentences ");
}

TEST(Remarks, OneSentenceKeepsThePluralAndTheLineTakesBothSpaces) {
    Sample pedantic;
    pedantic.sentences = 1;
    pedantic.syllables = 180;
    pedantic.wordsPerSentence = 36;
    // Reading ease prints "sentences" even for a count of one, unlike the two scales that list
    // words.
    const std::vector<std::string> lines = Compose(Scale::ReadingEase, pedantic).lines;
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "   The 100 word sample contained 1 sentences and 180 syllables, ");
    const std::string& line4 = lines[3];
    // The size has to be settled first: substr throws when its start lies beyond the end of the
    // string.
    ASSERT_EQ(line4.size(), 68u);
    // The last 17 characters are "Pedantic Level." and the two spaces after it. Both spaces stay
    // on this line and fill it to 68, so the next one begins directly with its first word.
    EXPECT_EQ(line4.substr(68 - 17), "Pedantic Level.  ");
    EXPECT_EQ(lines[4].substr(0, 22), "To increase readablity");
}

TEST(Remarks, SingularFormsOnlyForACountOfOne) {
    struct Case {
        Scale scale;
        int words, sentences;
        const char* opening;
    };
    // Words and sentences choose their form separately, as 1 word with 3 sentences shows. Zero
    // takes the plural, and 11 shows that the whole number counts and not its last digit. These
    // two scales open with two spaces, where reading ease has three.
    const std::vector<Case> cases = {
        {Scale::HumanInterest, 1, 3,
         "  The 100 word sample contained 1 personal word and 3 personal sentences."},
        {Scale::HumanInterest, 0, 1,
         "  The 100 word sample contained 0 personal words and 1 personal sentence."},
        {Scale::HumanInterest, 11, 2,
         "  The 100 word sample contained 11 personal words and 2 personal sentences."},
        {Scale::Negativity, 1, 1,
         "  The 100 word sample contained 1 negative word and 1 negative sentence."},
        {Scale::Negativity, 0, 0,
         "  The 100 word sample contained 0 negative words and 0 negative sentences."},
    };
    for (const Case& c : cases) {
        Sample s;
        if (c.scale == Scale::HumanInterest) {
            s.personalWords = c.words;
            s.personalSentences = c.sentences;
        } else {
            s.negativeWords = c.words;
            s.negativeSentences = c.sentences;
        }
        // The openings are 72 characters or longer and so run past the first line, which is why
        // the joined paragraph is compared. The percentages stay at their defaults, as the opening
        // does not depend on the score.
        EXPECT_EQ(Paragraph(Compose(c.scale, s)).substr(0, std::string(c.opening).size()),
                  c.opening);
    }
}

// The pairs enclose the score at which the advice turns: above 46 and at most 50 for reading ease,
// above 47 and at most 53 for human interest, above 59 and at most 65 for negativity. The higher
// score of each pair gets the advice for text that is already easy, dramatic or positive enough.
TEST(Remarks, AdviceChangesAtTheThreshold) {
    struct Case {
        Scale scale;
        Sample sample;
        int score;
        const char* advice;
    };
    Sample fifty; // row 5, band 6: 50
    fifty.syllables = 160;
    fifty.wordsPerSentence = 20;
    // Two more words per sentence than the sample before, with the same syllables, take the score
    // from 50 to 46 and across the threshold.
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
    // Half of the sentences negative gives 65, the very figure the remark names, so this checks
    // that the threshold itself belongs to the positive side. With 70 % the score is 59.
    positive65.nw = 2;
    positive65.ns = 50;
    Sample positive59;
    positive59.nw = 2;
    positive59.ns = 70;
    const std::vector<Case> cases = {
        {Scale::ReadingEase, fifty, 50,
         "To target an audience of greater sophistication, compound"},
        {Scale::ReadingEase, fortySix, 46, "To increase readablity, break sentences"},
        {Scale::HumanInterest, interest53, 53, "To reduce dramatic slant, use fewer first"},
        {Scale::HumanInterest, interest47, 47, "To increase reader interest, use more first"},
        {Scale::Negativity, positive65, 65,
         "This is at or above the 65 % range of positivity, and is probably agreeable to the "
         "average reader."},
        {Scale::Negativity, positive59, 59,
         "Reduce negativity by substituting words like 'disinterested' for phrases like 'not "
         "interested,' and substituting phrases like 'please stay' for those like 'don't go.'"},
    };
    for (const Case& c : cases) {
        Remarks remarks = Compose(c.scale, c.sample);
        // The score is settled before the advice is looked for; after a chart change the sample
        // might no longer be on the side of the threshold it stands for.
        ASSERT_EQ(remarks.score, c.score);
        EXPECT_NE(Paragraph(remarks).find(c.advice), std::string::npos) << Paragraph(remarks);
    }
}

TEST(Remarks, NoCombinationOverflowsTheCommentBox) {
    // Every score each scale can give, with the widest and narrowest counts.
    const int counts[] = {0, 1, 2, 9, 10, 100, 255};
    for (Scale scale : {Scale::ReadingEase, Scale::HumanInterest, Scale::Negativity}) {
        for (int syllables : {110, 148, 150, 176, 180, 255}) {
            for (int wps = 1; wps <= 36; wps += 5) {
                // One percentage serves personal and negative words alike, and the sentences get
                // its counterpart, 101 less it, so high shares meet low ones: 5 goes with 96, 100
                // with 1. Some values are past a chart's limit, such as 30 for negative words;
                // they score 0 and must still give a paragraph that fits.
                for (int pct : {1, 5, 12, 30, 100}) {
                    for (int count : counts) {
                        Sample s;
                        s.sentences = count;
                        s.syllables = syllables;
                        s.wordsPerSentence = wps;
                        s.personalWords = s.negativeWords = count;
                        s.personalSentences = s.negativeSentences = count;
                        s.pw = s.nw = pct;
                        s.ps = s.ns = 101 - pct;
                        Remarks remarks = Compose(scale, s);
                        // Negativity is allowed one line more because its advice below 65 is the
                        // longest text of the three scales.
                        size_t limit = scale == Scale::Negativity ? 7 : 6;
                        ASSERT_GE(remarks.lines.size(), 5u);
                        ASSERT_LE(remarks.lines.size(), limit);
                        for (size_t length : LineLengths(remarks)) {
                            ASSERT_LE(length, 68u);
                        }
                        // The paragraph as its pieces, wrapped one by one.
                        lexoma::engine::RemarkPieces pieces;
                        // Uses the figures Compose filled in, so both routes start from the same
                        // input and a difference can only come from the composing or wrapping.
                        lexoma::engine::ComposePieces(scale, remarks.figures, pieces);
                        lexoma::engine::RemarkLines wrapped;
                        int lines = lexoma::engine::WrapPieces(pieces, lexoma::engine::RemarkWidth,
                                                               wrapped);
                        // Only the first lines entries belong to this paragraph; the container
                        // itself may be longer, so its end must not be used.
                        ASSERT_EQ(
                            std::vector<std::string>(wrapped.begin(), wrapped.begin() + lines),
                            remarks.lines);
                    }
                }
            }
        }
    }
}

TEST(WrapPieces, LinesOfOneWidth) {
    // The pieces are treated as one running text: a piece boundary is no place to break by itself,
    // as "abc " and "de" sharing a line shows.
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
        lexoma::engine::RemarkLines lines;
        int count = lexoma::engine::WrapPieces(c.pieces, c.width, lines);
        // The returned count sets how much of the result is compared. For empty pieces it is 0,
        // which makes an empty range and matches the row without lines.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + count), c.lines);
    }
}

TEST(WrapPieces, MoreTextThanSevenLinesStopsAtSeven) {
    // Seven pieces of 85 letters make 595 characters without a space, which would need 60 lines of
    // 10. The round brackets matter: they ask for seven copies of one string.
    const std::vector<std::string> pieces(7, std::string(85, 'x'));
    lexoma::engine::RemarkLines lines;
    // Text beyond the seventh line is left out and the count stays at 7, so a caller cannot learn
    // from it that something was dropped.
    EXPECT_EQ(lexoma::engine::WrapPieces(pieces, 10, lines), 7);
}

} // namespace
