#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score_options.h"

namespace {
using lexoma::Scale;

// getopt_long permutes argv, so every parse gets its own copy.
ScoreOptions Parse(std::vector<std::string> args) {
    // Option scanning starts at index 1, so a program name must fill index 0. It goes in before
    // any pointer is taken, because inserting moves the strings.
    args.insert(args.begin(), "lexoma-score");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    // C programs expect a null pointer at argv[argc]. The count below comes from args, so it
    // leaves this entry out.
    argv.push_back(nullptr);
    return ParseScoreOptions(static_cast<int>(args.size()), argv.data());
}

// The scales expected when the command line names none, in the order they are to be used.
const std::vector<Scale> AllScales = {Scale::ReadingEase, Scale::HumanInterest, Scale::Negativity};

// One accepted command line and the options it must give. The members with defaults come last so
// that a row can stop early when it does not touch them.
struct GoodCase {
    std::vector<std::string> args;
    std::vector<Scale> scales;
    OutputFormat format;
    std::vector<std::string> files;
    bool recursive = false;
    int jobs = 0; // 0: the default, the usable cores
    bool summary = false;
};

TEST(ScoreOptions, AcceptedCommandLines) {
    const OutputFormat Text = OutputFormat::Text, Json = OutputFormat::Json,
                       Tsv = OutputFormat::Tsv;
    // Repeated scales keep the order of their first mention and count once, while repeated files
    // stay as given. With no file the list is "-". A unique beginning of a long option is enough,
    // as in "--js", and options may follow files until "--" ends them. In "-rjP2" the three short
    // options share one word, and P takes the 2.
    const GoodCase cases[] = {
        {{"a.txt"}, AllScales, Text, {"a.txt"}},
        {{}, AllScales, Text, {"-"}},
        {{"--json"}, AllScales, Json, {"-"}},
        {{"-"}, AllScales, Text, {"-"}},
        {{"--scale=negativity", "--scale", "reading-ease", "a"},
         {Scale::Negativity, Scale::ReadingEase},
         Text,
         {"a"}},
        {{"-s", "human-interest", "-shuman-interest", "a"}, {Scale::HumanInterest}, Text, {"a"}},
        {{"a", "--json", "b"}, AllScales, Json, {"a", "b"}},
        {{"--js", "a"}, AllScales, Json, {"a"}},
        {{"-j", "--", "--json", "-s"}, AllScales, Json, {"--json", "-s"}},
        {{"a", "-", "-"}, AllScales, Text, {"a", "-", "-"}},
        {{"--format=tsv", "a"}, AllScales, Tsv, {"a"}},
        {{"--format", "json", "a"}, AllScales, Json, {"a"}},
        // The last of --json and --format wins.
        {{"--json", "--format=text", "a"}, AllScales, Text, {"a"}},
        {{"--format=tsv", "-j", "a"}, AllScales, Json, {"a"}},
        {{"-r", "d"}, AllScales, Text, {"d"}, true},
        {{"--recursive", "-P", "3", "d"}, AllScales, Text, {"d"}, true, 3},
        {{"-P1", "--jobs=7", "a"}, AllScales, Text, {"a"}, false, 7},
        {{"-rjP2", "d"}, AllScales, Json, {"d"}, true, 2},
        {{"--summary", "--jobs", "1024", "a"}, AllScales, Text, {"a"}, false, 1024, true},
        {{"--sum", "a"}, AllScales, Text, {"a"}, false, 0, true},
    };
    for (const GoodCase& c : cases) {
        ScoreOptions options = Parse(c.args);
        std::string line = ::testing::PrintToString(c.args);
        EXPECT_EQ(options.Error, "") << line;
        EXPECT_EQ(options.Scales, c.scales) << line;
        EXPECT_EQ(options.Format, c.format) << line;
        EXPECT_EQ(options.Files, c.files) << line;
        EXPECT_EQ(options.Recursive, c.recursive) << line;
        // The expected value is asked for at run time because the default depends on the machine.
        EXPECT_EQ(options.Jobs, c.jobs == 0 ? UsableCores() : c.jobs) << line;
        EXPECT_EQ(options.Summary, c.summary) << line;
        EXPECT_FALSE(options.Help || options.Version) << line;
    }
}

// An explicit 0 must give the same count as leaving the option out, and that count is at least 1.
TEST(ScoreOptions, NoJobsMeansEveryUsableCore) {
    EXPECT_GE(UsableCores(), 1);
    EXPECT_EQ(Parse({"-P", "0", "a"}).Jobs, UsableCores());
    EXPECT_EQ(Parse({"a"}).Jobs, UsableCores());
}

TEST(ScoreOptions, UsageErrorsNameTheirCause) {
    const std::string badJobs = "' (give 0 to 1024; 0 means one per core)";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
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
        {{"--summary=yes", "a"}, "option '--summary' doesn't allow an argument"},
        {{"--recursive=no", "a"}, "option '--recursive' doesn't allow an argument"},
        {{"--format=xml", "a"}, "unknown format 'xml' (choose text, json, tsv, sarif or github)"},
        {{"--format=", "a"}, "unknown format '' (choose text, json, tsv, sarif or github)"},
        {{"a", "--format"}, "option '--format' requires an argument"},
        {{"a", "-P"}, "option requires an argument -- 'P'"},
        {{"a", "--jobs"}, "option '--jobs' requires an argument"},
        {{"-P", "x", "a"}, "invalid number of jobs 'x" + badJobs},
        {{"-P", "-1", "a"}, "invalid number of jobs '-1" + badJobs},
        {{"-P", "4x", "a"}, "invalid number of jobs '4x" + badJobs},
        {{"--jobs=1025", "a"}, "invalid number of jobs '1025" + badJobs},
        {{"--jobs=99999999999999999999", "a"},
         "invalid number of jobs '99999999999999999999" + badJobs},
        {{"--jobs=", "a"}, "invalid number of jobs '" + badJobs},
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

// getopt_long keeps its place in process-wide state, and these tests parse many times in one
// process. A parse must therefore start again at the first word, even after one that ended in an
// error.
TEST(ScoreOptions, ParsingTwiceInOneProcessStartsAfresh) {
    EXPECT_EQ(Parse({"-x", "a"}).Error, "invalid option -- 'x'");
    ScoreOptions again = Parse({"-j", "b"});
    EXPECT_EQ(again.Error, "");
    EXPECT_EQ(again.Files, std::vector<std::string>{"b"});
}

// Every option the parser takes is in the help.
TEST(ScoreOptions, HelpNamesEveryOptionAndWhereToReportBugs) {
    std::string help = ScoreUsage("lexoma-score");
    // Each string joins the short form, the long form and the argument name, so a change in
    // spelling or spacing in the help fails here too.
    for (const char* option :
         {"-s, --scale=SCALE", "--format=FORMAT", "-j, --json", "-r, --recursive", "-P, --jobs=N",
          "--summary", "-h, --help", "-V, --version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_NE(help.find("Report bugs"), std::string::npos);
    EXPECT_NE(help.find("README"), std::string::npos);
}
} // namespace
