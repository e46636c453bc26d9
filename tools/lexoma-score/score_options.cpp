#include "score_options.h"

#include <algorithm>
#include <getopt.h>

#include "lexoma_version.h"

namespace {
const std::string ScaleNames[3] = {"reading-ease", "human-interest", "negativity"};

const option LongOptions[] = {
    {"scale", required_argument, nullptr, 's'},
    {"json", no_argument, nullptr, 'j'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The leading ':' lets a missing argument be told apart from an unknown
// option, and keeps getopt from printing messages of its own.
const char ShortOptions[] = ":s:jhV";

// getopt leaves optopt at 0 for an unknown long option, at the option's
// own letter for a long option given an argument it does not take, and at the
// offending letter for an unknown short one.
std::string UnknownOption(int argc, char** argv) {
    int index = optind - 1;
    std::string given = index >= 0 && index < argc ? argv[index] : "";
    if (optopt == 0) {
        return "unrecognized option '" + given + "'";
    }
    for (const option* known = LongOptions; known->name != nullptr; ++known) {
        if (known->val == optopt) {
            return std::string("option '--") + known->name + "' doesn't allow an argument";
        }
    }
    return std::string("invalid option -- '") + static_cast<char>(optopt) + "'";
}

// --scale is the only option that takes an argument.
std::string MissingArgument(int argc, char** argv) {
    int index = optind - 1;
    bool longForm = index >= 0 && index < argc && std::string(argv[index]).rfind("--", 0) == 0;
    return longForm ? "option '--scale' requires an argument"
                    : "option requires an argument -- 's'";
}

void AddScale(ScoreOptions& options, const char* name) {
    EvaluationKind kind;
    if (!ScaleFromName(name, kind)) {
        options.Error = std::string("unknown scale '") + name +
                        "' (choose reading-ease, human-interest or negativity)";
        return;
    }
    if (std::find(options.Kinds.begin(), options.Kinds.end(), kind) == options.Kinds.end()) {
        options.Kinds.push_back(kind);
    }
}
} // namespace

const std::string& ScaleName(EvaluationKind kind) {
    return ScaleNames[kind <= NegativityKind ? kind : ReadingEaseKind];
}

bool ScaleFromName(const std::string& name, EvaluationKind& kind) {
    for (EvaluationKind k = ReadingEaseKind; k <= NegativityKind; ++k) {
        if (name == ScaleNames[k]) {
            kind = k;
            return true;
        }
    }
    return false;
}

ScoreOptions ParseScoreOptions(int argc, char** argv) {
    ScoreOptions options;
    // 0 rather than 1 makes glibc start a fresh scan, so the parser can run
    // more than once in one process.
    optind = 0;
    opterr = 0;
    int option;
    while (options.Error.empty() &&
           (option = getopt_long(argc, argv, ShortOptions, LongOptions, nullptr)) != -1) {
        switch (option) {
        case 's':
            AddScale(options, optarg);
            break;
        case 'j':
            options.Json = true;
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
        default:
            options.Error = UnknownOption(argc, argv);
            break;
        }
    }
    if (!options.Error.empty() || options.Help || options.Version) {
        return options;
    }
    for (int i = optind; i < argc; ++i) {
        options.Files.emplace_back(argv[i]);
    }
    if (options.Files.empty()) {
        options.Error = "no file given (use - for standard input)";
    }
    if (options.Kinds.empty()) {
        options.Kinds = {ReadingEaseKind, HumanInterestKind, NegativityKind};
    }
    return options;
}

std::string ScoreUsage(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]... FILE...\n"
           "Rate the readability of each FILE as Lexoma does: the first 100 words\n"
           "on the reading ease, human interest and negativity scales.\n"
           "With FILE -, read standard input.\n"
           "\n"
           "  -s, --scale=SCALE  rate on SCALE only: reading-ease, human-interest or\n"
           "                     negativity; repeat for more than one (default: all)\n"
           "  -j, --json         print one JSON object per file and scale (JSON Lines)\n"
           "  -h, --help         show this help and exit\n"
           "  -V, --version      show the version and exit\n"
           "\n"
           "Exit status: 0 when every file was rated, 1 when a file was refused as\n"
           "too short or not English, 2 for a usage error or a file that could not\n"
           "be read.\n";
}

std::string ScoreVersion(const std::string& program) {
    return program + " (Lexoma) " + LexomaVersion + "\n" + LexomaLicenceNotice;
}
