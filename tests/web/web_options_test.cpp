// The command line of lexoma-web, the addresses it takes for loopback, and
// the query of POST /api/rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rate_query.h"
#include "web_options.h"

namespace {
WebOptions Parse(std::vector<std::string> words) {
    // The program name takes index 0, where no option is looked for. Inserting it later would move
    // the strings and leave the pointers in argv dangling.
    words.insert(words.begin(), "lexoma-web");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return ParseWebOptions(static_cast<int>(words.size()), argv.data());
}

TEST(WebOptions, DefaultsAreLoopbackOnPort8080) {
    WebOptions options = Parse({});
    EXPECT_EQ(options.Bind, "127.0.0.1");
    EXPECT_EQ(options.Port, 8080);
    EXPECT_FALSE(options.BindGiven);
    EXPECT_EQ(options.Error, "");
}

// The ends of the port range, 0 and 65535, are both accepted. An IPv6 address may come in
// brackets, as in a URL, and is stored without them, so "[::1]" and "::1" give the same Bind.
TEST(WebOptions, PortAndBindInEveryForm) {
    struct Case {
        std::vector<std::string> words;
        std::string bind;
        int port;
    };
    const Case cases[] = {
        {{"--port=9000"}, "127.0.0.1", 9000},
        {{"-p", "0"}, "127.0.0.1", 0},
        {{"--port", "65535", "--bind", "::1"}, "::1", 65535},
        {{"-b", "[::1]"}, "::1", 8080},
        {{"--bind=0.0.0.0"}, "0.0.0.0", 8080},
    };
    for (const Case& c : cases) {
        WebOptions options = Parse(c.words);
        // The first word labels a failure, so each row needs at least one.
        EXPECT_EQ(options.Error, "") << c.words[0];
        EXPECT_EQ(options.Bind, c.bind) << c.words[0];
        EXPECT_EQ(options.Port, c.port) << c.words[0];
    }
    // The address equals the default here, so only BindGiven can tell that the user asked for it.
    EXPECT_TRUE(Parse({"--bind=127.0.0.1"}).BindGiven);
}

TEST(WebOptions, UsageErrorsAreNamed) {
    struct Case {
        std::vector<std::string> words;
        std::string error;
    };
    const Case cases[] = {
        {{"--port=65536"}, "invalid port '65536' (0 to 65535)"},
        {{"--port=80x"}, "invalid port '80x' (0 to 65535)"},
        {{"--port=-1"}, "invalid port '-1' (0 to 65535)"},
        {{"--port="}, "invalid port '' (0 to 65535)"},
        {{"--port"}, "option '--port' requires an argument"},
        {{"-b"}, "option requires an argument -- 'b'"},
        {{"--bind="}, "empty address for --bind"},
        {{"--help=x"}, "option '--help' doesn't allow an argument"},
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"file.txt"}, "unexpected argument 'file.txt'"},
        {{"--allow-host="}, "empty name for --allow-host"},
        {{"--test-deadlines=1,2"}, "invalid deadlines '1,2'"},
        {{"--test-deadlines=1,0,1"}, "invalid deadlines '1,0,1'"},
        {{"--test-deadlines=1,x,1"}, "invalid deadlines '1,x,1'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parse(c.words).Error, c.error) << c.words[0];
    }
}

TEST(WebOptions, AllowedHostsAndDeadlines) {
    WebOptions options = Parse({"--allow-host=writer.lan", "--allow-host", "[fe80::1]"});
    EXPECT_EQ(options.AllowedHosts, (std::vector<std::string>{"writer.lan", "fe80::1"}));
    EXPECT_EQ(options.Deadlines.Headers.count(), 10000);
    EXPECT_EQ(options.Deadlines.Body.count(), 30000);
    EXPECT_EQ(options.Deadlines.Idle.count(), 5000);
    options = Parse({"--test-deadlines=1,2.5,0.25"});
    EXPECT_EQ(options.Error, "");
    EXPECT_EQ(options.Deadlines.Headers.count(), 1000);
    EXPECT_EQ(options.Deadlines.Body.count(), 2500);
    EXPECT_EQ(options.Deadlines.Idle.count(), 250);
}

TEST(WebOptions, LoopbackHosts) {
    for (const char* host : {"localhost", "127.0.0.1", "127.1.2.3", "::1", "[::1]"}) {
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    }
    for (const char* host : {"0.0.0.0", "::", "10.0.0.1", "128.0.0.1", "example.org",
                             "localhost.example.org", "::ffff:127.0.0.1x", ""}) {
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    }
}

TEST(RateQuery, DefaultsToAllScalesOfTheFirstSample) {
    RateQuery query = ParseRateQuery({});
    EXPECT_EQ(query.Error, "");
    EXPECT_EQ(query.Scales,
              (std::vector<lexoma::Scale>{lexoma::Scale::ReadingEase, lexoma::Scale::HumanInterest,
                                          lexoma::Scale::Negativity}));
    EXPECT_EQ(query.Samples, SampleChoice::First);
    EXPECT_FALSE(query.Evidence);
    EXPECT_FALSE(query.Formulas);
}

// A repeated scale keeps its first place: negativity, reading-ease, negativity gives two entries
// with negativity in front.
TEST(RateQuery, ScalesInTheOrderGivenEachOnce) {
    RateQuery query = ParseRateQuery(
        {{"scale", "negativity"}, {"scale", "reading-ease"}, {"scale", "negativity"}});
    EXPECT_EQ(query.Scales,
              (std::vector<lexoma::Scale>{lexoma::Scale::Negativity, lexoma::Scale::ReadingEase}));
}

TEST(RateQuery, Switches) {
    struct Case {
        std::string value;
        bool on;
    };
    for (const Case& c : {Case{"", true}, Case{"yes", true}, Case{"true", true}, Case{"1", true},
                          Case{"no", false}, Case{"false", false}, Case{"0", false}}) {
        RateQuery query = ParseRateQuery({{"evidence", c.value}, {"formulas", c.value}});
        EXPECT_EQ(query.Error, "") << c.value;
        EXPECT_EQ(query.Evidence, c.on) << c.value;
        EXPECT_EQ(query.Formulas, c.on) << c.value;
    }
    EXPECT_EQ(ParseRateQuery({{"samples", "all"}}).Samples, SampleChoice::All);
    EXPECT_TRUE(ParseRateQuery({{"progress", ""}}).Progress);
    EXPECT_EQ(ParseRateQuery({{"markup", "html"}}).Markup, lexoma::Markup::Html);
    EXPECT_EQ(ParseRateQuery({}).Markup, lexoma::Markup::Text);
}

TEST(RateQuery, BadParametersAreRefusedWithTheirName) {
    struct Case {
        QueryParameters parameters;
        std::string error;
    };
    const Case cases[] = {
        {{{"scale", "bogus"}},
         "unknown scale 'bogus' (choose reading-ease, human-interest or negativity)"},
        {{{"scale", ""}}, "unknown scale '' (choose reading-ease, human-interest or negativity)"},
        {{{"samples", "some"}}, "unknown samples 'some' (choose first or all)"},
        {{{"evidence", "maybe"}}, "unknown evidence 'maybe' (choose yes or no)"},
        {{{"formulas", "YES"}}, "unknown formulas 'YES' (choose yes or no)"},
        {{{"file", "/etc/passwd"}}, "unknown parameter 'file'"},
        {{{"markup", "md"}}, "unknown markup 'md' (choose text, markdown, html or auto)"},
        {{{"progress", "please"}}, "unknown progress 'please' (choose yes or no)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRateQuery(c.parameters).Error, c.error) << c.error;
    }
}
} // namespace
