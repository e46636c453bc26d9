// The public interface: each text of the samples and fixtures gives, through
// rate_file and through rate, the very line lexoma-score printed for it, and
// a file that cannot be read gives its message as a value.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <unistd.h>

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
        const char* reason;
    };
    const Case cases[] = {
        {"gone.txt", ENOENT, "File gone.txt Not Found!", "No such file or directory"},
        {"folder.txt", EISDIR, "Access denied to File folder.txt", "Is a directory"},
        {"pipe.txt", EACCES, "Access denied to File pipe.txt", "Not a regular file"},
    };
    for (const Case& c : cases) {
        for (const Rating& rating : lexoma::rate_file_all(dir.Join(c.name))) {
            EXPECT_EQ(rating.outcome, Outcome::Error) << c.name;
            EXPECT_EQ(rating.error_code, c.error) << c.name;
            EXPECT_EQ(rating.message, c.message);
            EXPECT_EQ(rating.reason, c.reason);
            std::string json = lexoma::to_json(rating, c.name);
            EXPECT_NE(json.find("\"outcome\":\"error\",\"message\":\"" + std::string(c.message) +
                                "\",\"reason\":\"" + c.reason + "\"}"),
                      std::string::npos)
                << json;
        }
    }
}

// A writer that opens a FIFO waits for a reader. Rating the FIFO by its
// path must not be that reader: the file's type is looked at first, and the
// writer goes on waiting.
TEST(EngineApi, AFifoIsRefusedWithoutReleasingItsWriter) {
    scratch::Directory dir;
    dir.MakeFifo("pipe.txt");
    std::string path = dir.Join("pipe.txt");
    std::atomic<bool> opened{false};
    std::thread writer([&] {
        int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        opened = true;
        if (fd >= 0) {
            close(fd);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    Rating rating = lexoma::rate_file(path, Scale::ReadingEase);
    lexoma::DocumentRating document = lexoma::rate_file_samples(path);
    lexoma::Formulas formulas = lexoma::formulas_file(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(opened) << "the FIFO was opened, and its writer let go";

    EXPECT_EQ(rating.reason, "Not a regular file");
    ASSERT_EQ(document.samples.size(), 1u);
    EXPECT_EQ(document.samples[0].ratings[0].outcome, Outcome::Error);
    EXPECT_EQ(document.samples[0].ratings[0].reason, "Not a regular file");
    EXPECT_EQ(formulas.outcome, Outcome::Error);

    // Let the writer go by reading the FIFO ourselves.
    int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    if (reader >= 0) {
        close(reader);
    }
}

// What a caller that finds a failure itself shows: the interactive
// program's message for the errno, naming the file it is given.
TEST(EngineApi, ErrorMessagesOfTheInteractiveProgram) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {ENOENT, "notes.txt", "File notes.txt Not Found!"},
        {EACCES, "(standard input)", "Access denied to File (standard input)"},
        {EISDIR, "folder", "Access denied to File folder"},
        {EBADF, "(standard input)", "(standard input) is an Invalid File Handle"},
        {EIO, "a.txt", "Drive Disk Read Error!"},
    };
    for (const auto& [error, name, message] : cases) {
        EXPECT_EQ(lexoma::error_message(error, name), message) << name;
    }
    // The name is cut to fit the message box, and an earlier rating's name
    // never shows.
    lexoma::rate_file_all("/nonexistent/earlier.txt");
    std::string longName(60, 'n');
    std::string message = lexoma::error_message(ENOENT, longName);
    EXPECT_LE(message.size(), 50u);
    EXPECT_EQ(message.find("earlier"), std::string::npos);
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

// Reads a JSON string back into bytes: escapes as JSON has them, and each
// lone surrogate \\udcXX as the byte XX. Characters above U+FFFF never come
// escaped from the writer, so surrogate pairs need no decoding here.
bool DecodeJsonString(const std::string& json, std::string& bytes) {
    if (json.size() < 2 || json.front() != '"' || json.back() != '"') {
        return false;
    }
    bytes.clear();
    for (size_t i = 1; i + 1 < json.size(); ++i) {
        char ch = json[i];
        if (static_cast<unsigned char>(ch) < 0x20 || ch == '"') {
            return false;
        }
        if (ch != '\\') {
            bytes += ch;
            continue;
        }
        char escape = json[++i];
        const std::string simple = "\"\\/bfnrt", meaning = "\"\\/\b\f\n\r\t";
        if (size_t at = simple.find(escape); at != std::string::npos) {
            bytes += meaning[at];
        } else if (escape == 'u' && i + 4 < json.size()) {
            unsigned code = std::stoul(json.substr(i + 1, 4), nullptr, 16);
            i += 4;
            if (code >= 0xDC80 && code <= 0xDCFF) {
                bytes += static_cast<char>(code - 0xDC00);
            } else if (code < 0x80) {
                bytes += static_cast<char>(code);
            } else {
                return false; // the writer escapes nothing else
            }
        } else {
            return false;
        }
    }
    return true;
}

// File names are outside bytes: the JSON must stay well-formed whatever they
// hold, valid UTF-8 must pass as it is, and every other byte must come back:
// two names that differ only in stray bytes stay different.
TEST(EngineApi, JsonFileNamesKeepEveryByte) {
    Rating refused;
    refused.outcome = Outcome::TooFewWords;
    refused.message = "short";
    std::mt19937 random(12);
    const std::string pieces[] = {"a", "\"", "\\", "\n", "\x01", "\x7f", "\xc3\xa9", "\xe2\x80\x94",
                                  "\xf0\x9f\x98\x80", "\xc3", "\xe2\x80", "\xed\xa0\x80",
                                  "\xe0\x80", "\xf4\x90\x80\x80", "\x80", "\xff", "\xf0\x9f", "\t",
                                  // Long enough that the escapes fall
                                  // at every place of a block of 16.
                                  "plain-name-of-seventeen", "x y z"};
    const std::string head = "{\"file\":";
    const std::string tail =
        ",\"scale\":\"reading-ease\",\"outcome\":\"too-few-words\",\"message\":\"short\"}";
    for (int round = 0; round < 2000; ++round) {
        std::string name;
        int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) {
            name += pieces[random() % std::size(pieces)];
        }
        std::string json = lexoma::to_json(refused, name);
        ASSERT_EQ(json.substr(0, head.size()), head);
        ASSERT_GE(json.size(), head.size() + tail.size());
        ASSERT_EQ(json.substr(json.size() - tail.size()), tail);
        std::string quoted = json.substr(head.size(), json.size() - head.size() - tail.size());
        std::string back;
        ASSERT_TRUE(DecodeJsonString(quoted, back)) << quoted;
        ASSERT_EQ(back, name) << quoted;
        // A valid UTF-8 name gives JSON that any parser takes.
        if (json.find("\\udc") == std::string::npos) {
            ASSERT_TRUE(nlohmann::json::accept(json)) << json;
            EXPECT_EQ(nlohmann::json::parse(json)["file"], name);
        }
    }
    EXPECT_EQ(lexoma::to_json(refused, "caf\xe9 \xc3\xa9"),
              head + "\"caf\\udce9 \xc3\xa9\"" + tail);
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
