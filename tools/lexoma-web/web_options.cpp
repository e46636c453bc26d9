/*
 * Turns the command line into a WebOptions and supplies the usage and version texts.
 * ParseWebOptions drives getopt_long over the option tables, passes values to small parsers and
 * stops at the first problem, leaving a message in Error; nothing here prints or exits. getopt
 * keeps its state in globals, which the message builders read straight after the failing call, so
 * two parses must not run at once. IsLoopbackHost stands apart and works on the text of an address
 * alone.
 */
#include "web_options.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <getopt.h>
#include <netinet/in.h>

#include "lexoma_version.h"

namespace {
// 'a' and 'D' are missing from ShortOptions, so those two options exist in their long form only.
// The null entry ends the table for getopt_long and for LongNameOf alike.
const option LongOptions[] = {
    {"port", required_argument, nullptr, 'p'},
    {"bind", required_argument, nullptr, 'b'},
    {"allow-host", required_argument, nullptr, 'a'},
    // For the tests of slow clients, which cannot wait ten seconds each; not
    // in --help.
    {"test-deadlines", required_argument, nullptr, 'D'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The leading ':' lets a missing argument be told apart from an unknown
// option, and keeps getopt from printing messages of its own.
const char ShortOptions[] = ":p:b:hV";

// Null means that no long option has this letter, so callers must test before using the name.
const char* LongNameOf(int letter) {
    for (const option* known = LongOptions; known->name != nullptr; ++known) {
        if (known->val == letter) {
            return known->name;
        }
    }
    return nullptr;
}

// getopt leaves optopt at 0 for an unknown long option, at the option's own
// letter for a long option given an argument it does not take, and at the
// offending letter for an unknown short one.
std::string UnknownOption(int argc, char** argv) {
    // For a long option getopt has already moved optind past the faulty element, so the one before
    // it is what the user typed.
    int index = optind - 1;
    std::string given = index >= 0 && index < argc ? argv[index] : "";
    if (optopt == 0) {
        return "unrecognized option '" + given + "'";
    }
    // A name alone does not prove the long form: "-a" is an unknown short option, yet 'a' has a
    // name in the table. "--help=x" passes both tests and is reported as --help; "-a" falls
    // through to the last message.
    if (const char* name = LongNameOf(optopt); name != nullptr && given.rfind("--", 0) == 0) {
        return std::string("option '--") + name + "' doesn't allow an argument";
    }
    return std::string("invalid option -- '") + std::string(1, static_cast<char>(optopt)) + "'";
}

// Called when getopt returned ':', with optopt set to the option's letter. A final "--port" gives
// "option '--port' requires an argument", a final "-p" the form with the bare letter.
std::string MissingArgument(int argc, char** argv) {
    int index = optind - 1;
    bool longForm = index >= 0 && index < argc && std::string(argv[index]).rfind("--", 0) == 0;
    const char* name = LongNameOf(optopt);
    if (longForm && name != nullptr) {
        return std::string("option '--") + name + "' requires an argument";
    }
    return std::string("option requires an argument -- '") +
           std::string(1, static_cast<char>(optopt)) + "'";
}

// Digits only, 0 to 65535: "8080x", "-1" and "" are refused.
bool ParsePort(const std::string& text, int& port) {
    // Five digits make 99999 at most, so the sum below cannot overflow an int. Leading zeros count
    // towards the length: "00080" is 80, "000080" is refused.
    if (text.empty() || text.size() > 5) {
        return false;
    }
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return false;
        }
        value = value * 10 + (ch - '0');
    }
    if (value > 65535) {
        return false;
    }
    port = value;
    return true;
}

// Above 0 and up to 3600 seconds, rounded to the nearest millisecond: "0.25" gives 250 ms. The
// negated comparison also refuses NaN. "0.0004" passes the range test but rounds to 0 ms, which
// the last line refuses.
bool ParseSeconds(const std::string& text, std::chrono::milliseconds& duration) {
    char* end = nullptr;
    double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(seconds > 0) || seconds > 3600) {
        return false;
    }
    duration = std::chrono::milliseconds(static_cast<long long>(seconds * 1000 + 0.5));
    return duration.count() > 0;
}

// HEADERS,BODY,IDLE in seconds, fractions allowed.
bool ParseDeadlines(const std::string& text, WebDeadlines& deadlines) {
    size_t first = text.find(',');
    // Without a first comma, second takes over its npos, so the one test below covers either comma
    // missing. A third comma stays in the last piece, where ParseSeconds refuses it as trailing
    // text.
    size_t second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    return ParseSeconds(text.substr(0, first), deadlines.Headers) &&
           ParseSeconds(text.substr(first + 1, second - first - 1), deadlines.Body) &&
           ParseSeconds(text.substr(second + 1), deadlines.Idle);
}

// IPv6 literals may come in brackets, as in a URL.
std::string WithoutBrackets(const std::string& host) {
    // The size test keeps front and back off an empty string. "[::1]" becomes "::1", and "[]"
    // becomes "", which the option parser reports as an empty value.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        return host.substr(1, host.size() - 2);
    }
    return host;
}
} // namespace

WebOptions ParseWebOptions(int argc, char** argv) {
    WebOptions options;
    // 0 rather than 1 makes glibc start a fresh scan, so the parser can run
    // more than once in one process.
    optind = 0;
    opterr = 0;
    int option;
    // Error is tested before getopt_long is called again, so the first message is the one kept. A
    // repeated --port or --bind overrides the earlier one, while --allow-host adds to a list.
    // --help does not end the scan, so a mistake after it is still reported.
    while (options.Error.empty() &&
           (option = getopt_long(argc, argv, ShortOptions, LongOptions, nullptr)) != -1) {
        switch (option) {
        case 'p':
            if (!ParsePort(optarg, options.Port)) {
                options.Error = std::string("invalid port '") + optarg + "' (0 to 65535)";
            }
            break;
        case 'b':
            options.Bind = WithoutBrackets(optarg);
            options.BindGiven = true;
            if (options.Bind.empty()) {
                options.Error = "empty address for --bind";
            }
            break;
        case 'a':
            options.AllowedHosts.push_back(WithoutBrackets(optarg));
            if (options.AllowedHosts.back().empty()) {
                options.Error = "empty name for --allow-host";
            }
            break;
        case 'D':
            if (!ParseDeadlines(optarg, options.Deadlines)) {
                options.Error = std::string("invalid deadlines '") + optarg + "'";
            }
            break;
        case 'h':
            options.Help = true;
            break;
        case 'V':
            options.Version = true;
            break;
        case ':':
            options.Error = MissingArgument(argc, argv);
            break;
        // getopt_long returns '?' both for an unknown option and for an argument given to an
        // option that takes none.
        default:
            options.Error = UnknownOption(argc, argv);
            break;
        }
    }
    // By now getopt has moved operands behind the options, so anything from optind on is an
    // operand, and none is accepted. After an error the scan stopped early and optind proves
    // nothing, hence the first test.
    if (options.Error.empty() && optind < argc) {
        options.Error = std::string("unexpected argument '") + argv[optind] + "'";
    }
    return options;
}

// Nothing is resolved: a name other than exactly "localhost" must parse as a numeric address, or
// the answer is false.
bool IsLoopbackHost(const std::string& host) {
    std::string bare = WithoutBrackets(host);
    if (bare == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, bare.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, bare.c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

// The defaults and exit statuses are written out by hand, so they must be changed together with
// WebOptions and the constants of web_server.h.
std::string WebUsage(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]...\n"
           "Serve Lexoma's ratings as a web page and an HTTP API on this machine.\n"
           "Open the address it prints in a browser, paste or open a text, and see\n"
           "its ratings as you type. Texts are rated in memory and never stored.\n"
           "\n"
           "  -p, --port=PORT    listen on PORT (default 8080; 0 picks a free port)\n"
           "  -b, --bind=ADDR    listen on ADDR (default 127.0.0.1); an address other\n"
           "                     machines can reach is used, with a warning\n"
           "      --allow-host=NAME\n"
           "                     also answer requests for NAME, another name this\n"
           "                     machine is reached by (repeatable)\n"
           "  -h, --help         show this help and exit\n"
           "  -V, --version      show the version and exit\n"
           "\n"
           "API: POST /api/rate?scale=SCALE&samples=first|all&evidence=yes&formulas=yes\n"
           "with the text as the body answers the JSON of lexoma-score; GET /api/health.\n"
           "Requests must name this machine in their Host header: a loopback name,\n"
           "the address bound, or a NAME of --allow-host.\n"
           "SIGINT or SIGTERM stops the server. Exit status: 0 after a clean stop,\n"
           "1 when the address cannot be used, 2 for a usage error.\n";
}

std::string WebVersion(const std::string& program) {
    return program + " (Lexoma) " + LexomaVersion + "\n" + LexomaLicenceNotice;
}
