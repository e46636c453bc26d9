#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score_options.h"

namespace {
// getopt_long permutes argv, so every parse gets its own copy.
ScoreOptions Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "lexoma-score");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return ParseScoreOptions(static_cast<int>(args.size()), argv.data());
}

const std::vector<EvaluationKind> AllKinds = {ReadingEaseKind, HumanInterestKind, NegativityKind};

struct GoodCase {
    std::vector<std::string> args;
    std::vector<EvaluationKind> kinds;
    bool json;
    std::vector<std::string> files;
};

TEST(ScoreOptions, AcceptedCommandLines) {
    const GoodCase cases[] = {
        {{"a.txt"}, AllKinds, false, {"a.txt"}},
        {{"-"}, AllKinds, false, {"-"}},
        {{"--scale=negativity", "--scale", "reading-ease", "a"},
         {NegativityKind, ReadingEaseKind},
         false,
         {"a"}},
        {{"-s", "human-interest", "-shuman-interest", "a"}, {HumanInterestKind}, false, {"a"}},
        {{"a", "--json", "b"}, AllKinds, true, {"a", "b"}},
        {{"--js", "a"}, AllKinds, true, {"a"}},
        {{"-j", "--", "--json", "-s"}, AllKinds, true, {"--json", "-s"}},
        {{"a", "-", "-"}, AllKinds, false, {"a", "-", "-"}},
    };
    for (const GoodCase& c : cases) {
        ScoreOptions options = Parse(c.args);
        std::string line = ::testing::PrintToString(c.args);
        EXPECT_EQ(options.Error, "") << line;
        EXPECT_EQ(options.Kinds, c.kinds) << line;
        EXPECT_EQ(options.Json, c.json) << line;
        EXPECT_EQ(options.Files, c.files) << line;
        EXPECT_FALSE(options.Help || options.Version) << line;
    }
}

TEST(ScoreOptions, UsageErrorsNameTheirCause) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "no file given (use - for standard input)"},
        {{"--json"}, "no file given (use - for standard input)"},
        {{"--scale=bogus", "a"},
         "unknown scale 'bogus' (choose reading-ease, human-interest or negativity)"},
        {{"--scale=Reading-Ease", "a"},
         "unknown scale 'Reading-Ease' (choose reading-ease, human-interest or negativity)"},
        {{"a", "--scale"}, "option '--scale' requires an argument"},
        {{"a", "-s"}, "option requires an argument -- 's'"},
        {{"--jsn", "a"}, "unrecognized option '--jsn'"},
        {{"-x", "a"}, "invalid option -- 'x'"},
        {{"-jx", "a"}, "invalid option -- 'x'"},
        {{"--json=yes", "a"}, "option '--json' doesn't allow an argument"},
        {{"--js=yes", "a"}, "option '--json' doesn't allow an argument"},
        {{"--json", "-xj", "a"}, "invalid option -- 'x'"},
    };
    for (const auto& [args, error] : cases) {
        EXPECT_EQ(Parse(args).Error, error) << ::testing::PrintToString(args);
    }
}

TEST(ScoreOptions, HelpAndVersionNeedNoFile) {
    EXPECT_TRUE(Parse({"--help"}).Help);
    EXPECT_EQ(Parse({"--help"}).Error, "");
    EXPECT_TRUE(Parse({"-V"}).Version);
    EXPECT_EQ(Parse({"--version"}).Error, "");
    // An error anywhere on the line wins over help.
    EXPECT_NE(Parse({"--help", "--bogus"}).Error, "");
}

TEST(ScoreOptions, ParsingTwiceInOneProcessStartsAfresh) {
    EXPECT_EQ(Parse({"-x", "a"}).Error, "invalid option -- 'x'");
    ScoreOptions again = Parse({"-j", "b"});
    EXPECT_EQ(again.Error, "");
    EXPECT_EQ(again.Files, std::vector<std::string>{"b"});
}

TEST(ScoreOptions, ScaleNamesRoundTrip) {
    for (EvaluationKind kind : AllKinds) {
        EvaluationKind back = 99;
        ASSERT_TRUE(ScaleFromName(ScaleName(kind), back));
        EXPECT_EQ(back, kind);
    }
    EvaluationKind untouched = 7;
    EXPECT_FALSE(ScaleFromName("", untouched));
    EXPECT_FALSE(ScaleFromName("reading", untouched));
    EXPECT_EQ(untouched, 7);
}

} // namespace
