// A document as a series of samples, and the evidence behind each sample's
// counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_texts.h"
#include "lexoma/json.h"
#include "lexoma/lexoma.h"
#include "support/repeat.h"
#include "support/temp_dir.h"

namespace {
using lexoma::DocumentRating;
using lexoma::Evidence;
using lexoma::Outcome;
using lexoma::Position;
using lexoma::Sample;
using lexoma::SampleOptions;
using lexoma::Sampling;
using lexoma::Scale;

// Ten words of one syllable each, on a line of its own.
const std::string TenWords = "the cat sat on a mat and it was good.\n";
// Twenty such words.
const std::string TwentyWords =
    "the cat sat on a mat and it was good the dog ran to the cat and it was sad.\n";

const lexoma::Rating& ReadingEase(const Sample& sample) {
    return sample.ratings[static_cast<size_t>(Scale::ReadingEase)];
}

struct SampleRow {
    Outcome outcome;
    int line;
};

struct SamplesCase {
    const char* what;
    std::string text;
    std::vector<SampleRow> samples;
    int rated;
    int refused;
};

// Ten sentences of ten words make a sample of exactly 100 words whose line
// end the reading takes with the last full stop, so the next sample starts
// on the next line. Nine of the ten sentences bring their syllables (the one
// that completes the sample brings none): 90, with 3 % 93, held at 110; 10
// words a sentence: reading ease 89.
TEST(Samples, SampleAfterSampleUntilTheTextEnds) {
    const SamplesCase cases[] = {
        {"exactly 100 words", Repeat(TenWords, 10), {{Outcome::Report, 1}}, 1, 0},
        {"199 words",
         Repeat(TenWords, 19) + "the cat sat on a mat and it was.\n",
         {{Outcome::Report, 1}, {Outcome::TooFewWords, 11}},
         1,
         1},
        {"200 words", Repeat(TenWords, 20), {{Outcome::Report, 1}, {Outcome::Report, 11}}, 2, 0},
        {"250 words",
         Repeat(TenWords, 25),
         {{Outcome::Report, 1}, {Outcome::Report, 11}, {Outcome::TooFewWords, 21}},
         2,
         1},
        // After "!" the line end is left for the next reading; alone it holds
        // no word and is no sample.
        {"a line end after the last sentence",
         Repeat("the cat sat on a mat and it was good!\n", 10),
         {{Outcome::Report, 1}},
         1,
         0},
        {"empty", "", {{Outcome::TooFewWords, 1}}, 0, 1},
    };
    for (const SamplesCase& c : cases) {
        DocumentRating document = lexoma::rate_samples(c.text);
        ASSERT_EQ(document.samples.size(), c.samples.size()) << c.what;
        for (size_t i = 0; i < c.samples.size(); ++i) {
            const Sample& sample = document.samples[i];
            EXPECT_EQ(sample.number, static_cast<int>(i) + 1) << c.what;
            EXPECT_EQ(sample.start, (Position{c.samples[i].line, 1})) << c.what << " " << i;
            for (const lexoma::Rating& rating : sample.ratings) {
                EXPECT_EQ(rating.outcome, c.samples[i].outcome) << c.what << " " << i;
            }
            if (sample.ratings[0].outcome == Outcome::Report) {
                EXPECT_EQ(ReadingEase(sample).score, 89) << c.what;
                EXPECT_EQ(ReadingEase(sample).counts.word_total, 100) << c.what;
            }
        }
        for (const lexoma::DocumentScore& score : document.scores) {
            EXPECT_EQ(score.samples, c.rated) << c.what;
            EXPECT_EQ(score.refused, c.refused) << c.what;
        }
        const lexoma::DocumentScore& ease = document.scores[0];
        if (c.rated > 0) {
            EXPECT_EQ(ease.score, 89);
            EXPECT_EQ(ease.category, "Easy");
            EXPECT_EQ(ease.label, "Pulp Magazine Level");
            EXPECT_EQ(ease.lowest, 89);
            EXPECT_EQ(ease.highest, 89);
        }
    }
}

// The second sample holds a word of 40 letters and is refused; the third
// goes on after it. Sentences of 20 words: 4 of 5 bring 80 syllables, held at
// 110, and 20 words a sentence rate 80. The mean of 89 and 80 is 84.5,
// rounded up to 85: "Easy" and "Pulp Magazine Level".
TEST(Samples, ARefusedSampleInTheMiddleIsLeftOutOfTheFigures) {
    std::string text = Repeat(TenWords, 10) + "this word is " + std::string(40, 'x') + " here.\n" +
                       Repeat(TwentyWords, 5);
    DocumentRating document = lexoma::rate_samples(text);
    ASSERT_EQ(document.samples.size(), 3u);
    EXPECT_EQ(ReadingEase(document.samples[0]).score, 89);
    EXPECT_EQ(document.samples[1].start, (Position{11, 1}));
    EXPECT_EQ(ReadingEase(document.samples[1]).outcome, Outcome::NotEnglish);
    EXPECT_EQ(document.samples[2].start, (Position{12, 1}));
    EXPECT_EQ(ReadingEase(document.samples[2]).score, 80);

    const lexoma::DocumentScore& ease = document.scores[0];
    EXPECT_EQ(ease.scale, Scale::ReadingEase);
    EXPECT_EQ(ease.samples, 2);
    EXPECT_EQ(ease.refused, 1);
    EXPECT_EQ(ease.score, 85);
    EXPECT_EQ(ease.category, "Easy");
    EXPECT_EQ(ease.label, "Pulp Magazine Level");
    EXPECT_EQ(ease.lowest, 80);
    EXPECT_EQ(ease.highest, 89);
    // No personal word, no mark: both percentages 1, human interest 10.
    EXPECT_EQ(document.scores[1].score, 10);
    EXPECT_EQ(document.scores[1].category, "Dull");
}

TEST(Samples, ASampleStartsWhereTheOneBeforeStopped) {
    // One line: the space after the tenth full stop goes with the first sample.
    std::string line = Repeat("the cat sat on a mat and it was good. ", 20);
    DocumentRating document = lexoma::rate_samples(line);
    ASSERT_EQ(document.samples.size(), 2u);
    EXPECT_EQ(document.samples[1].start, (Position{1, 10 * 38 + 1}));
    // The first sample alone is what the interactive program rates.
    DocumentRating first = lexoma::rate_samples(line, {Sampling::First, false});
    ASSERT_EQ(first.samples.size(), 1u);
    EXPECT_EQ(first.scores[0].samples, 1);
}

// A stop that answers true ends the reading of text and file alike where it
// stands: of 50 samples, far fewer are read, and the stop is asked again and
// again on the way, not just once at the start.
TEST(Samples, AStopEndsALongReading) {
    const std::string text = Repeat(TenWords, 500);
    for (bool fromFile : {false, true}) {
        int asked = 0;
        SampleOptions options;
        options.stop = [&asked] { return ++asked > 300; };
        DocumentRating document;
        if (fromFile) {
            scratch::Directory folder;
            folder.WriteFile("long.txt", text);
            std::string path = folder.Join("long.txt");
            document = lexoma::rate_file_samples(path, options);
        } else {
            document = lexoma::rate_samples(text, options);
        }
        EXPECT_GT(asked, 300) << fromFile;
        EXPECT_LT(document.samples.size(), 10u) << fromFile;
        EXPECT_EQ(lexoma::rate_samples(text).samples.size(), 50u);
    }
}

// The first sample of every text the engine's tests rate is the rating of
// the text itself.
TEST(Samples, FirstSampleIsTheRatingOfTheText) {
    for (const std::string& file : engine_test::ExpectedFiles()) {
        std::string bytes = engine_test::ReadWhole(engine_test::SourcePath(file));
        std::array<lexoma::Rating, 3> whole = lexoma::rate_all(bytes);
        for (Sampling sampling : {Sampling::First, Sampling::All}) {
            DocumentRating document = lexoma::rate_samples(bytes, {sampling, false});
            ASSERT_FALSE(document.samples.empty()) << file;
            for (size_t i = 0; i < whole.size(); ++i) {
                EXPECT_EQ(lexoma::to_json(document.samples[0].ratings[i]),
                          lexoma::to_json(whole[i]))
                    << file;
            }
        }
        DocumentRating fromFile =
            lexoma::rate_file_samples(engine_test::SourcePath(file), {Sampling::All, false});
        DocumentRating fromText = lexoma::rate_samples(bytes);
        ASSERT_EQ(fromFile.samples.size(), fromText.samples.size()) << file;
        for (size_t i = 0; i < fromText.samples.size(); ++i) {
            EXPECT_EQ(fromFile.samples[i].start, fromText.samples[i].start) << file;
            EXPECT_EQ(lexoma::to_json(fromFile.samples[i].ratings[0]),
                      lexoma::to_json(fromText.samples[i].ratings[0]))
                << file;
        }
    }
}

} // namespace
