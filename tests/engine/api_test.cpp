// The public interface: each text of the samples and fixtures gives, through
// rate_file and through rate, the very line lexoma-score printed for it, and
// a file that cannot be read gives its message as a value.
#include <gtest/gtest.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <random>

#include "engine_texts.h"
#include "lexoma/json.h"
#include "lexoma/lexoma.h"
#include "support/repeat.h"
#include "support/temp_dir.h"

namespace {
using engine_test::ExpectedLine;
using lexoma::Outcome;
using lexoma::Rating;
using lexoma::Scale;

// The line without its "file" member, as to_json gives it for a text.
std::string WithoutFile(const std::string& line) {
    size_t scale = line.find(",\"scale\":");
    return scale == std::string::npos ? line : "{" + line.substr(scale + 1);
}

TEST(EngineApi, EveryTextRatesAsLexomaScorePrintsIt) {
    std::vector<ExpectedLine> lines = engine_test::ExpectedLines();
    ASSERT_GT(lines.size(), 60u);
    for (const ExpectedLine& expected : lines) {
        std::string path = engine_test::SourcePath(expected.file);
        size_t index = static_cast<size_t>(expected.scale);
        EXPECT_EQ(lexoma::to_json(lexoma::rate_file(path, expected.scale), expected.file),
                  expected.json);
        EXPECT_EQ(lexoma::to_json(lexoma::rate_file_all(path)[index], expected.file),
                  expected.json);
        std::string bytes = engine_test::ReadWhole(path);
        EXPECT_EQ(lexoma::to_json(lexoma::rate(bytes, expected.scale)), WithoutFile(expected.json))
            << expected.file;
        EXPECT_EQ(lexoma::to_json(lexoma::rate_all(bytes)[index]), WithoutFile(expected.json))
            << expected.file;
    }
}

TEST(EngineApi, ReportCarriesTheFiguresOfItsScale) {
    std::string path = engine_test::SourcePath("samples/news.txt");
    std::array<Rating, 3> all = lexoma::rate_file_all(path);
    for (size_t i = 0; i < all.size(); ++i) {
        const Rating& rating = all[i];
        EXPECT_EQ(rating.scale, static_cast<Scale>(i));
        ASSERT_EQ(rating.outcome, Outcome::Report);
        EXPECT_TRUE(rating.message.empty());
        EXPECT_EQ(rating.title.front(), ' ');
        EXPECT_EQ(rating.bar, rating.score / 2 + 1);
        EXPECT_GE(rating.counts.word_total, lexoma::sample_words);
        EXPECT_FALSE(rating.remarks.empty());
    }
    EXPECT_EQ(all[0].score, all[0].counts.reading_ease_score);
    EXPECT_EQ(all[1].score, all[1].counts.human_interest_score);
    EXPECT_EQ(all[2].score, all[2].counts.positivity_score);
    // Each scale counts only its own word list.
    EXPECT_EQ(all[0].counts.personal_word_total + all[0].counts.negative_word_total, 0);
    EXPECT_EQ(all[1].counts.negative_word_total, 0);
    EXPECT_EQ(all[2].counts.personal_word_total, 0);
}

TEST(EngineApi, FileErrorsComeBackAsValues) {
    scratch::Directory dir;
    dir.MakeDirectory("folder.txt");
    dir.MakeFifo("pipe.txt");
    struct Case {
        const char* name;
        int error;
        const char* message;
    };
    const Case cases[] = {
        {"gone.txt", ENOENT, "File gone.txt Not Found!"},
        {"folder.txt", EISDIR, "Access denied to File folder.txt"},
        {"pipe.txt", EACCES, "Access denied to File pipe.txt"},
    };
    for (const Case& c : cases) {
        for (const Rating& rating : lexoma::rate_file_all(dir.Join(c.name))) {
            EXPECT_EQ(rating.outcome, Outcome::Error) << c.name;
            EXPECT_EQ(rating.error_code, c.error) << c.name;
            EXPECT_EQ(rating.message, c.message);
            std::string json = lexoma::to_json(rating, c.name);
            EXPECT_NE(json.find("\"outcome\":\"error\",\"message\":\"" + std::string(c.message)),
                      std::string::npos)
                << json;
        }
    }
}

TEST(EngineApi, NamesOfScalesAndOutcomes) {
    const std::pair<Scale, const char*> scales[] = {{Scale::ReadingEase, "reading-ease"},
                                                    {Scale::HumanInterest, "human-interest"},
                                                    {Scale::Negativity, "negativity"}};
    for (const auto& [scale, name] : scales) {
        EXPECT_EQ(lexoma::scale_name(scale), name);
        Scale found = Scale::ReadingEase;
        EXPECT_TRUE(lexoma::scale_from_name(name, found));
        EXPECT_EQ(found, scale);
    }
    Scale untouched = Scale::Negativity;
    EXPECT_FALSE(lexoma::scale_from_name("Reading-Ease", untouched));
    EXPECT_FALSE(lexoma::scale_from_name("", untouched));
    EXPECT_EQ(untouched, Scale::Negativity);
    EXPECT_EQ(lexoma::outcome_name(Outcome::Report), "report");
    EXPECT_EQ(lexoma::outcome_name(Outcome::TooFewWords), "too-few-words");
    EXPECT_EQ(lexoma::outcome_name(Outcome::NotEnglish), "not-english");
    EXPECT_EQ(lexoma::outcome_name(Outcome::Error), "error");
}

// File names are outside bytes: the JSON must stay valid whatever they hold,
// written as the JSON library writes them (control characters escaped,
// each broken UTF-8 sequence one U+FFFD).
TEST(EngineApi, JsonFileNamesEscapedAsTheJsonLibraryDoes) {
    Rating refused;
    refused.outcome = Outcome::TooFewWords;
    refused.message = "short";
    std::mt19937 random(12);
    const std::string pieces[] = {"a",
                                  "\"",
                                  "\\",
                                  "\n",
                                  "\x01",
                                  "\x7f",
                                  "\xc3\xa9",
                                  "\xe2\x80\x94",
                                  "\xf0\x9f\x98\x80",
                                  "\xc3",
                                  "\xe2\x80",
                                  "\xed\xa0\x80",
                                  "\xe0\x80",
                                  "\xf4\x90\x80\x80",
                                  "\x80",
                                  "\xff",
                                  "\xf0\x9f",
                                  "\t"};
    for (int round = 0; round < 2000; ++round) {
        std::string name;
        int count = static_cast<int>(random() % 8);
        for (int i = 0; i < count; ++i) {
            name += pieces[random() % std::size(pieces)];
        }
        std::string expected =
            "{\"file\":" +
            nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
            ",\"scale\":\"reading-ease\",\"outcome\":\"too-few-words\",\"message\":\"short\"}";
        ASSERT_EQ(lexoma::to_json(refused, name), expected);
    }
}

TEST(EngineApi, AppendJsonWritesLinesIntoOneBuffer) {
    Rating refused;
    refused.outcome = Outcome::NotEnglish;
    refused.message = "no";
    std::string out = "{\"before\":1}\n";
    lexoma::append_json(out, refused, "a.txt");
    out += '\n';
    lexoma::append_json(out, refused);
    EXPECT_EQ(out, "{\"before\":1}\n"
                   "{\"file\":\"a.txt\",\"scale\":\"reading-ease\",\"outcome\":\"not-english\","
                   "\"message\":\"no\"}\n"
                   "{\"scale\":\"reading-ease\",\"outcome\":\"not-english\",\"message\":\"no\"}");
}

// A sample of 100 "words" without a single letter is no English prose; a
// single letter anywhere in it is enough to rate it, and a text too short
// to rate stays too short.
TEST(EngineApi, SampleWithoutALetterIsRefusedAsNotEnglish) {
    struct Case {
        const char* what;
        std::string text;
        Outcome outcome;
    };
    const Case cases[] = {
        {"dots and spaces", Repeat(". ", 150), Outcome::NotEnglish},
        {"digits", Repeat("1 2 3. ", 50), Outcome::NotEnglish},
        {"marks and bytes with bit 7", Repeat("!? \xb1\xb2 ; ", 80), Outcome::NotEnglish},
        {"one letter among the digits", "x " + Repeat("1 2 3. ", 50), Outcome::Report},
        {"an accented letter", "\xc3\xa9 " + Repeat("1 2 3. ", 50), Outcome::Report},
        {"too short to rate", Repeat(". ", 20), Outcome::TooFewWords},
    };
    for (const Case& c : cases) {
        for (const Rating& rating : lexoma::rate_all(c.text)) {
            EXPECT_EQ(rating.outcome, c.outcome) << c.what;
            if (c.outcome == Outcome::NotEnglish) {
                EXPECT_EQ(rating.message,
                          "Not an English Text File or no Punctuation!   Cannot Evaluate.");
            }
        }
    }
}
} // namespace
