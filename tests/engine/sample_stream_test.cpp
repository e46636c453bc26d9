// A document handed over sample by sample: the same samples and figures as
// the list, and a reading that stops when asked.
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
using lexoma::DocumentTotals;
using lexoma::Outcome;
using lexoma::Sample;
using lexoma::SampleOptions;
using lexoma::Sampling;
using lexoma::Scale;

constexpr Scale AllScales[] = {Scale::ReadingEase, Scale::HumanInterest, Scale::Negativity};

const std::string TenWords = "the cat sat on a mat and it was good.\n";
const std::string TwentyWords =
    "the cat sat on a mat and it was good the dog ran to the cat and it was sad.\n";

// Everything a sample shows, its evidence included, on every scale.
std::string Shown(const Sample& sample) {
    std::string shown;
    for (Scale scale : AllScales) {
        shown += lexoma::to_json(sample, scale, true) + "\n";
    }
    return shown;
}

std::string Shown(const std::array<lexoma::DocumentScore, 3>& scores,
                  const lexoma::Formulas& formulas) {
    std::string shown;
    for (const lexoma::DocumentScore& score : scores) {
        shown += lexoma::to_json(score) + "\n";
    }
    return shown + lexoma::to_json(formulas);
}

struct Streamed {
    std::vector<std::string> samples;
    DocumentTotals totals;
};

Streamed FromTheStream(lexoma::SampleStream&& stream) {
    Streamed streamed;
    Sample sample;
    while (stream.next(sample)) {
        streamed.samples.push_back(Shown(sample));
    }
    streamed.totals = stream.finish();
    return streamed;
}

void ExpectTheList(const Streamed& streamed, const DocumentRating& list, const std::string& what) {
    ASSERT_EQ(streamed.samples.size(), list.samples.size()) << what;
    for (size_t i = 0; i < list.samples.size(); ++i) {
        EXPECT_EQ(streamed.samples[i], Shown(list.samples[i])) << what << ", sample " << i + 1;
    }
    EXPECT_FALSE(streamed.totals.stopped) << what;
    EXPECT_EQ(Shown(streamed.totals.scores, streamed.totals.formulas),
              Shown(list.scores, list.formulas))
        << what;
}

// Texts of every kind of sample: rated, refused in the middle, a short last
// part, none at all, a Ctrl-Z before the end; each as a text, as a file and
// through the callback, with every option asked.
TEST(SampleStream, HandsOverTheSamplesAndFiguresOfTheList) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"one sample", Repeat(TenWords, 10)},
        {"a short last part", Repeat(TenWords, 25)},
        {"refused in the middle", Repeat(TenWords, 10) + "this word is " + std::string(40, 'x') +
                                      " here.\n" + Repeat(TwentyWords, 5)},
        {"ended by a Ctrl-Z", Repeat(TenWords, 20) + "\x1a\x1a" + Repeat(TwentyWords, 10)},
        {"one long line", Repeat("I never said you were wrong. ", 90)},
    };
    scratch::Directory dir;
    for (const Case& c : cases) {
        for (Sampling sampling : {Sampling::First, Sampling::All}) {
            SampleOptions options{sampling, true, true};
            std::string what = std::string(c.what) + (sampling == Sampling::All ? "" : ", first");
            DocumentRating list = lexoma::rate_samples(c.text, options);
            ExpectTheList(FromTheStream(lexoma::SampleStream(c.text, options)), list, what);

            std::string path = dir.Join("text.txt");
            dir.WriteFile("text.txt", c.text);
            ExpectTheList(FromTheStream(lexoma::SampleStream::file(path, options)), list,
                          what + ", file");

            Streamed handed;
            handed.totals = lexoma::rate_file_samples_each(path, options, [&](Sample&& sample) {
                handed.samples.push_back(Shown(sample));
                return true;
            });
            ExpectTheList(handed, list, what + ", each");
        }
    }
}

// Every text the engine's tests rate, as a file, on its own reading.
TEST(SampleStream, AFileStreamsAsItsListRates) {
    for (const std::string& file : engine_test::ExpectedFiles()) {
        std::string path = engine_test::SourcePath(file);
        SampleOptions options{Sampling::All, true, true};
        ExpectTheList(FromTheStream(lexoma::SampleStream::file(path, options)),
                      lexoma::rate_file_samples(path, options), file);
    }
}

// Five samples of 89 and 80 in turn; the handler stops after the second.
TEST(SampleStream, AHandlerThatReturnsFalseStopsTheReading) {
    std::string text = Repeat(TenWords, 10) + Repeat(TwentyWords, 5) + Repeat(TenWords, 10) +
                       Repeat(TwentyWords, 5) + Repeat(TenWords, 10);
    std::vector<int> seen;
    DocumentTotals totals =
        lexoma::rate_samples_each(text, {Sampling::All, false, true}, [&](Sample&& sample) {
            seen.push_back(sample.ratings[0].score);
            return seen.size() < 2;
        });
    EXPECT_EQ(seen, (std::vector<int>{89, 80}));
    EXPECT_TRUE(totals.stopped);
    const lexoma::DocumentScore& ease = totals.scores[0];
    EXPECT_EQ(ease.samples, 2);
    EXPECT_EQ(ease.score, 85);
    EXPECT_EQ(ease.lowest, 80);
    EXPECT_EQ(ease.highest, 89);
    // The formulas were not read to the end: they hold nothing.
    EXPECT_EQ(totals.formulas.counts.words, 0);

    DocumentTotals whole = lexoma::rate_samples_each(text, {Sampling::All, false, true},
                                                     [](Sample&&) { return true; });
    EXPECT_FALSE(whole.stopped);
    EXPECT_EQ(whole.scores[0].samples, 5);
    EXPECT_EQ(whole.scores[0].score, 85); // (3 x 89 + 2 x 80) / 5 = 85.4
    EXPECT_EQ(whole.formulas.counts.words, 500);
}

// Finishing a stream before its end stops it there, a file's too.
TEST(SampleStream, FinishingEarlyStops) {
    scratch::Directory dir;
    std::string path = dir.Join("long.txt");
    dir.WriteFile("long.txt", Repeat(TenWords, 50));
    lexoma::SampleStream stream = lexoma::SampleStream::file(path, {Sampling::All, false, true});
    Sample sample;
    ASSERT_TRUE(stream.next(sample));
    DocumentTotals totals = stream.finish();
    EXPECT_TRUE(totals.stopped);
    EXPECT_EQ(totals.scores[0].samples, 1);
    EXPECT_FALSE(stream.next(sample));

    // Read to its end, a stream gives its figures again when asked again:
    // its formulas count the text once.
    std::string text = Repeat(TenWords, 50);
    lexoma::SampleStream whole(text, {Sampling::All, false, true});
    while (whole.next(sample)) {
    }
    EXPECT_EQ(whole.finish().formulas.counts.words, 500);
    EXPECT_EQ(whole.finish().formulas.counts.words, 500);
}

// A file that cannot be opened is one sample of errors naming it, and
// formulas with its error.
TEST(SampleStream, AFileThatCannotBeOpenedIsOneFailedSample) {
    scratch::Directory dir;
    lexoma::SampleStream stream =
        lexoma::SampleStream::file(dir.Join("missing.txt"), {Sampling::All, false, true});
    Sample sample;
    ASSERT_TRUE(stream.next(sample));
    for (const lexoma::Rating& rating : sample.ratings) {
        EXPECT_EQ(rating.outcome, Outcome::Error);
        EXPECT_EQ(rating.message, "File missing.txt Not Found!");
        EXPECT_EQ(rating.reason, "No such file or directory");
    }
    EXPECT_FALSE(stream.next(sample));
    DocumentTotals totals = stream.finish();
    EXPECT_FALSE(totals.stopped);
    EXPECT_EQ(totals.scores[0].samples, 0);
    EXPECT_EQ(totals.formulas.outcome, Outcome::Error);
    EXPECT_EQ(totals.formulas.message, "File missing.txt Not Found!");
}

} // namespace
