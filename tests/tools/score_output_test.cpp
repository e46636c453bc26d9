/*
 * Checks the functions that turn one ScaleRating into a text block or a line of JSON, and the two
 * functions that convert names and messages for display. Two builders supply a full report and a
 * refusal, which the tests format directly. Text is compared as a whole string, while JSON is
 * parsed again and examined by key, so the order of its members is left open.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "score_output.h"

namespace {
// The figures are set by hand but mostly agree with each other: 104 words in 8 sentences make 13
// words per sentence, and 3 personal sentences of 8 are 37.5 percent, rounded to 38. The two
// negative totals are not set here, and the JSON test looks only for their keys.
ScaleRating SampleReport() {
    ScaleRating rating;
    rating.File = "texts/garden.txt";
    rating.ShownName = "texts/garden.txt";
    rating.Kind = HumanInterestKind;
    rating.Outcome = RatingOutcome::Report;
    rating.Figures =
        ScaleFigures{" Rudolf Flesh Human Interest", 10, "Dull", "Scientific Level", 6};
    rating.Remarks = {"  The 100 word sample contained 1 personal word and ", "exclamations."};
    rating.Counts.WordTotal = 104;
    rating.Counts.SentenceTotal = 8;
    rating.Counts.SyllableTotal = 144;
    // One more than WordTotal, so that a mix-up of the two counts shows in the JSON test.
    rating.Counts.RawWordTotal = 105;
    rating.Counts.PersonalWordTotal = 1;
    rating.Counts.PersonalSentenceTotal = 3;
    rating.Result.WordsPerSentence = 13;
    rating.Result.PersonalWordPercent = 1;
    rating.Result.PersonalSentencePercent = 38;
    rating.Result.NegativeWordPercent = 1;
    rating.Result.NegativeSentencePercent = 1;
    rating.Result.ReadingEaseScore = 70;
    rating.Result.HumanInterestScore = 10;
    rating.Result.PositivityScore = 55;
    return rating;
}

// Serves for errors as well as refusals, since the outcome is a parameter. The title is set for
// each outcome: the text form prints it, and the JSON form must leave it out.
ScaleRating SampleRefusal(RatingOutcome outcome, const std::string& message) {
    ScaleRating rating;
    rating.File = rating.ShownName = "short.txt";
    rating.Kind = NegativityKind;
    rating.Outcome = outcome;
    rating.Message = message;
    rating.Figures.Title = " Approximate Negativity";
    return rating;
}

// Comparing whole sets catches a key too many as well as a missing one, which looking up single
// keys would not.
std::set<std::string> KeysOf(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys.insert(it.key());
    }
    return keys;
}

TEST(ScoreTextOutput, ReportShowsWhatThePanelShows) {
    EXPECT_EQ(FormatRatingText(SampleReport()),
              "texts/garden.txt Rudolf Flesh Human Interest\n"
              "Score: 10\n"
              "Dull...Scientific Level\n"
              "  The 100 word sample contained 1 personal word and \n"
              "exclamations.\n"
              "\n");
}

// The title's own leading space separates it from the name, and a blank line closes the block as
// it does for a report.
TEST(ScoreTextOutput, RefusalGivesTheTitleAndTheMessage) {
    EXPECT_EQ(FormatRatingText(SampleRefusal(RatingOutcome::TooFewWords,
                                             "File sampleless than 100 words!  Cannot Evaluate.")),
              "short.txt Approximate Negativity\n"
              "File sampleless than 100 words!  Cannot Evaluate.\n\n");
}

TEST(ScoreJsonOutput, ReportCarriesEveryFigureUnderItsName) {
    std::string line = FormatRatingJson(SampleReport());
    ASSERT_EQ(line.back(), '\n');
    // The first newline must also be the last character. A reader can then take the output line by
    // line and parse each line alone.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one object per line";
    nlohmann::json object = nlohmann::json::parse(line);
    EXPECT_EQ(KeysOf(object), (std::set<std::string>{"file",
                                                     "scale",
                                                     "outcome",
                                                     "title",
                                                     "score",
                                                     "category",
                                                     "label",
                                                     "bar",
                                                     "remarks",
                                                     "WordTotal",
                                                     "SentenceTotal",
                                                     "SyllableTotal",
                                                     "RawWordTotal",
                                                     "PersonalWordTotal",
                                                     "PersonalSentenceTotal",
                                                     "NegativeWordTotal",
                                                     "NegativeSentenceTotal",
                                                     "WordsPerSentence",
                                                     "PersonalWordPercent",
                                                     "PersonalSentencePercent",
                                                     "NegativeWordPercent",
                                                     "NegativeSentencePercent",
                                                     "ReadingEaseScore",
                                                     "HumanInterestScore",
                                                     "PositivityScore"}));
    // These values differ from field to field where a mix-up is likely, such as score 10 against
    // bar 6.
    EXPECT_EQ(object["file"], "texts/garden.txt");
    EXPECT_EQ(object["scale"], "human-interest");
    EXPECT_EQ(object["outcome"], "report");
    EXPECT_EQ(object["title"], " Rudolf Flesh Human Interest");
    EXPECT_EQ(object["score"], 10);
    EXPECT_EQ(object["bar"], 6);
    EXPECT_EQ(object["remarks"][0], "  The 100 word sample contained 1 personal word and ");
    EXPECT_EQ(object["SyllableTotal"], 144);
    EXPECT_EQ(object["RawWordTotal"], 105);
    // Percentages are whole numbers, written without a fraction.
    EXPECT_TRUE(object["PersonalSentencePercent"].is_number_integer());
    EXPECT_EQ(object["PersonalSentencePercent"], 38);
    // The parsed value cannot settle the spelling, because 38 and 38.0 compare equal as JSON
    // numbers. Searching the raw line for the digits followed at once by a comma does.
    EXPECT_NE(line.find("\"PersonalSentencePercent\":38,"), std::string::npos);
}

TEST(ScoreJsonOutput, OtherOutcomesCarryOnlyTheirMessage) {
    const std::pair<RatingOutcome, std::string> cases[] = {
        {RatingOutcome::TooFewWords, "too-few-words"},
        {RatingOutcome::NotEnglish, "not-english"},
        {RatingOutcome::Error, "error"},
    };
    for (const auto& [outcome, name] : cases) {
        nlohmann::json object =
            nlohmann::json::parse(FormatRatingJson(SampleRefusal(outcome, "Some message")));
        // No title, score or counts may appear, although the sample does have a title. A reader
        // can tell a report from the rest by its keys as well as by its outcome.
        EXPECT_EQ(KeysOf(object), (std::set<std::string>{"file", "scale", "outcome", "message"}));
        EXPECT_EQ(object["outcome"], name);
        EXPECT_EQ(object["scale"], "negativity");
        EXPECT_EQ(object["message"], "Some message");
    }
}

// The two strings are decoded differently. The file name is taken as UTF-8, so the stray byte FF
// becomes the replacement character EF BF BD, while the message goes through the screen's
// character set, where each high byte has a meaning.
TEST(ScoreJsonOutput, OddBytesNeverStopTheOutput) {
    // The literal is split because a hex escape runs on over any hex digits that follow, and "be"
    // would be read as part of it.
    ScaleRating rating = SampleRefusal(RatingOutcome::Error, "File \x81"
                                                             "ber.txt Not Found!");
    rating.File = "bad\xff name\x01.txt";
    nlohmann::json object;
    // Covers formatting and parsing together: the JSON library throws by default when it writes a
    // string that is not valid UTF-8, and the parser throws on malformed text. ASSERT ends the
    // test before an unfilled object is read.
    ASSERT_NO_THROW(object = nlohmann::json::parse(FormatRatingJson(rating)));
    EXPECT_EQ(object["file"], "bad\xEF\xBF\xBD name\x01.txt");
    // Messages are in the screen's character set: 0x81 is u with diaeresis.
    EXPECT_EQ(object["message"], "File \xC3\xBC"
                                 "ber.txt Not Found!");
}

// A decoded control character gives one "?", so the two bytes C2 9B shrink to one mark. Bytes that
// form no character give one each, so the cut sequence E6 97 gives two.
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
    };
    for (const auto& [raw, shown] : cases) {
        EXPECT_EQ(TerminalSafeText(raw), shown) << raw;
    }
}

// ASCII passes through unchanged, and each byte of the upper half becomes one character of several
// bytes: DB turns into the three bytes E2 96 88, and the pair B0 C4 into six. The result can
// therefore be longer than the input.
TEST(ScreenTextToUtf8, MapsTheUpperHalfThroughTheScreenCharacterSet) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII ~", "plain ASCII ~"},
        {"\xDB", "\xE2\x96\x88"}, // full block
        {"\xB0\xC4", "\xE2\x96\x91\xE2\x94\x80"},
        {"", ""},
    };
    for (const auto& [screen, utf8] : cases) {
        EXPECT_EQ(ScreenTextToUtf8(screen), utf8);
    }
}
} // namespace
