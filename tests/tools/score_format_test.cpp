/*
 * Turns hand-made ratings into text, JSON and TSV and compares the result with expected output,
 * most of it spelled out byte for byte. Small builders make a report, a refusal and an error;
 * Format then calls Begin once and File for each file, all appending to one string. The closing
 * summary is tested apart from that path, from a ScoreSummary fed one result per scale. The last
 * tests take the median and the two escaping functions on their own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <lexoma/json.h>

#include "score_escape.h"
#include "score_format.h"

namespace {
using lexoma::Outcome;
using lexoma::Rating;
using lexoma::Scale;

// Title and category stay the same whatever the scale, so only scale, score and bar tell two
// reports apart. The title's leading space is what parts it from the file name in the text form.
Rating Report(Scale scale, int score) {
    Rating rating;
    rating.scale = scale;
    rating.outcome = Outcome::Report;
    rating.title = " Rudolf Flesh Human Interest";
    rating.score = score;
    rating.category = "Dull";
    rating.label = "Scientific Level";
    rating.bar = score / 2 + 1;
    rating.remarks = {"  The 100 word sample contained 1 personal word and ", "exclamations."};
    rating.counts.word_total = 104;
    rating.counts.syllable_total = 144;
    rating.counts.positivity_score = 55;
    return rating;
}

// A refusal has a title and a message but no score, so its score and count columns must come out
// empty, not as 0.
Rating Refusal(Scale scale) {
    Rating rating;
    rating.scale = scale;
    rating.outcome = Outcome::TooFewWords;
    rating.title = " Approximate Negativity";
    rating.message = "File sampleless than 100 words!  Cannot Evaluate.";
    return rating;
}

Rating Failure(Scale scale) {
    Rating rating;
    rating.scale = scale;
    rating.outcome = Outcome::Error;
    rating.message = "File gone.txt Not Found!";
    rating.reason = "No such file or directory";
    return rating;
}

// Keeps the raw name beside its terminal form: TSV must escape a tab in the raw name, and the
// terminal form has already turned it into "?".
FileRatings File(const std::string& name, std::vector<Rating> ratings) {
    return FileRatings{name, TerminalSafeText(name), std::move(ratings), {}, std::nullopt};
}

std::string Format(OutputFormat form, const std::vector<FileRatings>& files) {
    std::unique_ptr<ScoreFormat> format = MakeScoreFormat(form);
    std::string out;
    format->Begin(out);
    for (const FileRatings& file : files) {
        format->File(file, out);
    }
    return out;
}

// Starts with one empty part and opens another at each separator, so there is always one part more
// than there are separators. Empty columns are kept, and text ending in a newline yields a last
// empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == separator) {
            parts.emplace_back();
        } else {
            parts.back() += ch;
        }
    }
    return parts;
}

// The error for gone.txt stands between two printed files and must leave nothing in this string,
// not even a blank line.
TEST(ScoreFormats, TextShowsWhatThePanelShowsAndLeavesErrorsToStandardError) {
    EXPECT_EQ(
        Format(OutputFormat::Text, {File("texts/garden.txt", {Report(Scale::HumanInterest, 10)}),
                                    File("gone.txt", {Failure(Scale::HumanInterest)}),
                                    File("short.txt", {Refusal(Scale::Negativity)})}),
        "texts/garden.txt Rudolf Flesh Human Interest\n"
        "Score: 10\n"
        "Dull...Scientific Level\n"
        "  The 100 word sample contained 1 personal word and \n"
        "exclamations.\n"
        "\n"
        "short.txt Approximate Negativity\n"
        "File sampleless than 100 words!  Cannot Evaluate.\n\n");
}

// A report must equal the engine's own to_json. The error line is spelled out because it ends with
// the reason after the message.
TEST(ScoreFormats, JsonIsTheEngineLinePerScaleWithTheReasonOfAnError) {
    std::string out =
        Format(OutputFormat::Json,
               {File("a.txt", {Report(Scale::ReadingEase, 40), Failure(Scale::Negativity)})});
    std::vector<std::string> lines = Split(out, '\n');
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[0], lexoma::to_json(Report(Scale::ReadingEase, 40), "a.txt"));
    EXPECT_EQ(lines[1], "{\"file\":\"a.txt\",\"scale\":\"negativity\",\"outcome\":\"error\","
                        "\"message\":\"File gone.txt Not Found!\","
                        "\"reason\":\"No such file or directory\"}");
}

TEST(ScoreFormats, TsvHasAHeaderAndOneLinePerFileAndScale) {
    std::string out =
        Format(OutputFormat::Tsv,
               {File("a.txt", {Report(Scale::ReadingEase, 40), Refusal(Scale::Negativity)}),
                File("tab\there\nnew\"q\\.txt", {Failure(Scale::ReadingEase)})});
    std::vector<std::string> lines = Split(out, '\n');
    // One header, three rows and the empty part after the last newline make 5; a raw newline in
    // the second file's name would make 6.
    ASSERT_EQ(lines.size(), 5u) << out;
    std::vector<std::string> header = Split(lines[0], '\t');
    // Six leading columns, sixteen figures at indexes 6 to 21, then message and reason.
    ASSERT_EQ(header.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 7),
              (std::vector<std::string>{"file", "scale", "outcome", "score", "category", "label",
                                        "WordTotal"}));
    EXPECT_EQ(header[21], "PositivityScore");
    EXPECT_EQ(header[22], "message");
    EXPECT_EQ(header[23], "reason");
    // Refusals and errors must write their empty fields too, so that a column number means the
    // same in each row.
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(Split(lines[i], '\t').size(), header.size()) << lines[i];
    }
    std::vector<std::string> report = Split(lines[1], '\t');
    EXPECT_EQ(report[0], "a.txt");
    EXPECT_EQ(report[1], "reading-ease");
    EXPECT_EQ(report[2], "report");
    EXPECT_EQ(report[3], "40");
    EXPECT_EQ(report[4], "Dull");
    EXPECT_EQ(report[6], "104");
    EXPECT_EQ(report[21], "55");
    EXPECT_EQ(report[22], "");
    std::vector<std::string> refusal = Split(lines[2], '\t');
    EXPECT_EQ(refusal[2], "too-few-words");
    EXPECT_EQ(refusal[3], "");
    EXPECT_EQ(refusal[6], "");
    EXPECT_EQ(refusal[22], "File sampleless than 100 words!  Cannot Evaluate.");
    std::vector<std::string> failure = Split(lines[3], '\t');
    EXPECT_EQ(failure[0], "tab\\there\\nnew\\\"q\\\\.txt");
    EXPECT_EQ(failure[23], "No such file or directory");
}

// Add takes one result per scale, in the constructor's order. A missing figure is a dash in text,
// null in JSON and an empty field in TSV.
TEST(ScoreFormats, SummaryInEachForm) {
    ScoreSummary summary({Scale::ReadingEase, Scale::Negativity});
    // Reading ease: 40, 70, 61, 90 rated (median 65.5), one refused, one
    // error; negativity: nothing rated.
    for (int score : {40, 70, 61, 90}) {
        // The scores arrive unsorted: in order they are 40, 61, 70, 90, and (61 + 70) / 2 gives
        // 65.5. Negativity collects four errors meanwhile.
        summary.Add({{Outcome::Report, score}, {Outcome::Error, 0}});
    }
    summary.Add({{Outcome::NotEnglish, 0}, {Outcome::TooFewWords, 0}});
    summary.Add({{Outcome::Error, 0}, {Outcome::Error, 0}});
    std::string text, json, tsv;
    MakeScoreFormat(OutputFormat::Text)->Summary(summary, text);
    MakeScoreFormat(OutputFormat::Json)->Summary(summary, json);
    MakeScoreFormat(OutputFormat::Tsv)->Summary(summary, tsv);
    EXPECT_EQ(text, "Summary          rated  refused  errors  lowest  median  highest\n"
                    "reading-ease         4        1       1      40    65.5       90\n"
                    "negativity           0        1       5       -       -        -\n");
    std::vector<std::string> lines = Split(json, '\n');
    ASSERT_EQ(lines.size(), 3u);
    nlohmann::json ease = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(ease, nlohmann::json::parse(R"({"summary":true,"scale":"reading-ease","rated":4,
        "refused":1,"errors":1,"lowest":40,"median":65.5,"highest":90})"));
    nlohmann::json negativity = nlohmann::json::parse(lines[1]);
    EXPECT_TRUE(negativity["median"].is_null());
    EXPECT_EQ(negativity["errors"], 5);
    EXPECT_EQ(tsv, "\nscale\trated\trefused\terrors\tlowest\tmedian\thighest\n"
                   "reading-ease\t4\t1\t1\t40\t65.5\t90\n"
                   "negativity\t0\t1\t5\t\t\t\n");
}

// Doubling keeps the median a whole number: twice the middle score for an odd count, the sum of
// the two middle scores for an even one. So {5, 100, 0} sorts to 0, 5, 100 and gives 10, and {10,
// 20} gives 30.
TEST(ScoreSummaryFigures, MedianOfOddAndEvenCounts) {
    const std::pair<std::vector<int>, int> cases[] = {
        {{50}, 100}, {{10, 20}, 30}, {{5, 100, 0}, 10}, {{7, 7, 7, 8}, 14}, {{0, 100}, 100},
    };
    for (const auto& [scores, twiceMedian] : cases) {
        ScaleSummary scale;
        for (int score : scores) {
            scale.Add({Outcome::Report, score});
        }
        EXPECT_EQ(scale.TwiceMedian(), twiceMedian) << ::testing::PrintToString(scores);
    }
    EXPECT_EQ(MedianText(131), "65.5");
    EXPECT_EQ(MedianText(130), "65");
    // No scores means no median; 0 would not do as a marker, since it is a possible score.
    EXPECT_FALSE(ScaleSummary().TwiceMedian().has_value());
}

// Each byte that does not decode as UTF-8 becomes one "?", so the cut pair E6 97 gives two. A
// control character that does decode gives a single "?" for all its bytes, as C2 9B shows.
// Overlong forms and surrogates count as undecodable.
TEST(TerminalSafeText, KeepsReadableNamesAndDefusesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"notes/draft 2.txt", "notes/draft 2.txt"},
        {"caf\xC3\xA9.txt", "caf\xC3\xA9.txt"},
        {"\xE6\x97\xA5\xE8\xA8\x98.txt", "\xE6\x97\xA5\xE8\xA8\x98.txt"},
        {"\x1B[2J\x1B]0;title\x07x", "?[2J?]0;title?x"},
        {"tab\there\nline\x7F", "tab?here?line?"},
        {"C1 \xC2\x9B"
         "31m",
         "C1 ?31m"},
        {"latin1 \xE9t\xE9", "latin1 ?t?"},
        {"cut \xE6\x97", "cut ??"},
        {"overlong \xC0\xAF \xE0\x80\xAF", "overlong ?? ???"},
        {"surrogate \xED\xA0\x80", "surrogate ???"},
        // Bidirectional and format controls: one "?" each.
        {"evil\xE2\x80\xAEtxt.exe", "evil?txt.exe"},
        {"\xE2\x80\x8E\xE2\x80\x8F|\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD|"
         "\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
         "??|????|????"},
        {"arabic mark \xD8\x9C", "arabic mark ?"},
        // Neighbours of the controls are ordinary characters.
        {"\xE2\x80\x8D\xE2\x80\x90\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
         "\xE2\x80\x8D\xE2\x80\x90\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
    };
    for (const auto& [raw, shown] : cases) {
        EXPECT_EQ(TerminalSafeText(raw), shown) << raw;
    }
}

// Tab, newline and carriage return get letter escapes; other controls and undecodable bytes become
// lower-case hex, byte by byte, so the single character E2 80 AE gives three escapes. Backslashes
// are doubled to tell a real one from an escape.
TEST(TsvFields, EveryFieldStaysOnItsLineAndInItsColumn) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain name.txt", "plain name.txt"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {"\"quoted\" \\back", "\\\"quoted\\\" \\\\back"},
        {"esc\x1B[0m\x7F", "esc\\x1b[0m\\x7f"},
        {"latin1 \xE9", "latin1 \\xe9"},
        {"rtl \xE2\x80\xAE!", "rtl \\xe2\\x80\\xae!"},
        {"C1 \xC2\x85", "C1 \\xc2\\x85"},
    };
    for (const auto& [raw, field] : cases) {
        std::string out;
        AppendTsvField(out, raw);
        EXPECT_EQ(out, field) << raw;
    }
}
} // namespace
