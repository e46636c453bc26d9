/*
 * Turns the command line into a ScoreOptions and writes the help and version texts.
 * ParseScoreOptions runs the getopt_long loop and hands each option to TakeOption, which sets a
 * field directly or through a small setter. A setter that refuses its value writes options.Error,
 * and that ends the loop. Rules that concern several options together are tested after the scan,
 * and defaults are filled in last. The helpers read getopt's process-wide optind, optopt and
 * optarg, so they only make sense right after the getopt_long call they serve, and two parses must
 * not run at once.
 */
#include "score_options.h"

#include <algorithm>
#include <charconv>
#include <getopt.h>
#include <sched.h>

#include "lexoma_version.h"

namespace {
// Long options without a short form get codes above any character.
enum LongOnly {
    // The codes below count up from here. MissingArgument takes any code from FormatOption up as
    // long-only, so this one must stay the lowest, and TakeOption hands codes from CheckOption up
    // to the check options, so all of these must stay below CheckOption.
    FormatOption = 256,
    SummaryOption,
    SamplesOption,
    ExplainOption,
    FormulasOption,
    MarkupOption
};

// The check options are copied in one by one, so a further one needs its own line here. An entry
// whose code is a letter shares the case of the short option in TakeOption. The null entry ends
// both getopt_long's search and LongOptionOf's.
const option LongOptions[] = {
    {"scale", required_argument, nullptr, 's'},
    {"json", no_argument, nullptr, 'j'},
    {"format", required_argument, nullptr, FormatOption},
    {"recursive", no_argument, nullptr, 'r'},
    {"jobs", required_argument, nullptr, 'P'},
    {"summary", no_argument, nullptr, SummaryOption},
    {"samples", required_argument, nullptr, SamplesOption},
    {"explain", no_argument, nullptr, ExplainOption},
    {"formulas", no_argument, nullptr, FormulasOption},
    {"markup", required_argument, nullptr, MarkupOption},
    CheckLongOptions[0],
    CheckLongOptions[1],
    CheckLongOptions[2],
    CheckLongOptions[3],
    CheckLongOptions[4],
    CheckLongOptions[5],
    CheckLongOptions[6],
    CheckLongOptions[7],
    CheckLongOptions[8],
    CheckLongOptions[9],
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The leading ':' lets a missing argument be told apart from an unknown
// option, and keeps getopt from printing messages of its own.
const char ShortOptions[] = ":s:jrP:hV";

// Searches by code, so 's' finds "scale" even when -s was typed.
const option* LongOptionOf(int code) {
    for (const option* known = LongOptions; known->name != nullptr; ++known) {
        if (known->val == code) {
            return known;
        }
    }
    return nullptr;
}

// After a failed long option, or a short one that ended its argument, optind - 1 is the argument
// getopt has just used up. rfind with position 0 tests only the start: "--scale" passes, "-s" does
// not.
bool GivenInLongForm(int argc, char** argv) {
    int index = optind - 1;
    return index >= 0 && index < argc && std::string(argv[index]).rfind("--", 0) == 0;
}

// getopt leaves optopt at 0 for an unknown long option, at the option's
// own code for a long option given an argument it does not take, and at the
// offending letter for an unknown short one.
std::string UnknownOption(int argc, char** argv) {
    int index = optind - 1;
    std::string given = index >= 0 && index < argc ? argv[index] : "";
    // An ambiguous abbreviation, such as --fo for format or formulas, also arrives with optopt at
    // 0.
    if (optopt == 0) {
        return "unrecognized option '" + given + "'";
    }
    // For --json=1, optopt is 'j', the table gives "json" and the argument starts with "--", so
    // the message names --json.
    if (const option* known = LongOptionOf(optopt);
        known != nullptr && GivenInLongForm(argc, argv)) {
        return std::string("option '--") + known->name + "' doesn't allow an argument";
    }
    return std::string("invalid option -- '") + static_cast<char>(optopt) + "'";
}

// Both --scale and -s fail with the code 's', so the argument as typed decides the wording:
// "option '--scale' requires an argument" or "option requires an argument -- 's'". An abbreviated
// long option is reported by its full name from the table.
std::string MissingArgument(int argc, char** argv) {
    const option* known = LongOptionOf(optopt);
    if (GivenInLongForm(argc, argv) || optopt >= FormatOption) {
        return std::string("option '--") + (known ? known->name : "?") + "' requires an argument";
    }
    return std::string("option requires an argument -- '") + static_cast<char>(optopt) + "'";
}

// Scales keep the order of their first mention and a repeat is dropped: negativity, reading-ease,
// negativity gives two scales, negativity first.
void AddScale(ScoreOptions& options, const char* name) {
    lexoma::Scale scale;
    if (!lexoma::scale_from_name(name, scale)) {
        options.Error =
            std::string("unknown scale '") + name + "' (choose " + lexoma::scale_choices() + ")";
        return;
    }
    if (std::find(options.Scales.begin(), options.Scales.end(), scale) == options.Scales.end()) {
        options.Scales.push_back(scale);
    }
}

// A later format replaces an earlier one, --json included. Whether it suits --check cannot be
// decided here, because --check may still follow; CheckFormatFits does that after the scan.
void SetFormat(ScoreOptions& options, const std::string& name) {
    if (name == "text") {
        options.Format = OutputFormat::Text;
    } else if (name == "json") {
        options.Format = OutputFormat::Json;
    } else if (name == "tsv") {
        options.Format = OutputFormat::Tsv;
    } else if (name == "sarif") {
        options.Format = OutputFormat::Sarif;
    } else if (name == "github") {
        options.Format = OutputFormat::Github;
    } else {
        options.Error = "unknown format '" + name + "' (choose text, json, tsv, sarif or github)";
    }
}

void SetSampling(ScoreOptions& options, const std::string& name) {
    if (name == "first") {
        options.Document.sampling = lexoma::Sampling::First;
    } else if (name == "all") {
        options.Document.sampling = lexoma::Sampling::All;
    } else {
        options.Error = "unknown samples '" + name + "' (choose first or all)";
    }
}

// The names in the message are written out by hand and have to be kept in step with
// markup_from_name.
void SetMarkup(ScoreOptions& options, const std::string& name) {
    if (!lexoma::markup_from_name(name, options.Document.markup)) {
        options.Error = "unknown markup '" + name + "' (choose text, markdown, html or auto)";
    }
}

void SetJobs(ScoreOptions& options, const std::string& given) {
    int jobs = -1;
    const char* end = given.data() + given.size();
    auto [stop, failure] = std::from_chars(given.data(), end, jobs);
    // from_chars skips no blanks and accepts no plus sign. "4x" yields 4 but stops at the x, so
    // stop != end refuses it; "-2" parses and fails the range test; a number too large for int
    // sets failure.
    if (given.empty() || failure != std::errc() || stop != end || jobs < 0 || jobs > MaxJobs) {
        options.Error = "invalid number of jobs '" + given + "' (give 0 to " +
                        std::to_string(MaxJobs) + "; 0 means one per core)";
        return;
    }
    // A 0 is stored as given and becomes a core count at the end of ParseScoreOptions.
    options.Jobs = jobs;
}

// Findings print as text, SARIF or GitHub's commands; ratings as text, JSON
// or tsv.
bool CheckFormatFits(ScoreOptions& options) {
    bool findingsFormat =
        options.Format == OutputFormat::Sarif || options.Format == OutputFormat::Github;
    if (options.Check.active && !findingsFormat && options.Format != OutputFormat::Text) {
        options.Error = "--check prints text, sarif or github";
    } else if (!options.Check.active && findingsFormat) {
        options.Error = "--format=sarif and --format=github print findings: add --check";
    } else if (options.Check.active && options.Document.Any()) {
        options.Error = "--check takes no --samples=all, --explain or --formulas";
    }
    // The caller gets here only with an empty Error, so a text in it now was set by the tests
    // above.
    return options.Error.empty();
}

void TakeOption(ScoreOptions& options, int option, int argc, char** argv) {
    // These codes must be taken out before the switch, whose default would report them as unknown.
    if (option >= CheckOption) {
        TakeCheckOption(options.Check, options.Progress, option, optarg, options.Error);
        return;
    }
    switch (option) {
    case 's':
        AddScale(options, optarg);
        break;
    case 'j':
        options.Format = OutputFormat::Json;
        break;
    case FormatOption:
        SetFormat(options, optarg);
        break;
    case 'r':
        options.Recursive = true;
        break;
    case 'P':
        SetJobs(options, optarg);
        break;
    case SummaryOption:
        options.Summary = true;
        break;
    case SamplesOption:
        SetSampling(options, optarg);
        break;
    case ExplainOption:
        options.Document.explain = true;
        break;
    case FormulasOption:
        options.Document.formulas = true;
        break;
    case MarkupOption:
        SetMarkup(options, optarg);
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
    // getopt's '?' ends here, and so would a code in LongOptions that has no case above.
    default:
        options.Error = UnknownOption(argc, argv);
        break;
    }
}
} // namespace

// On an error, --help or --version the options come back before files, scales and jobs get their
// defaults, so a caller has to look at those three fields first.
ScoreOptions ParseScoreOptions(int argc, char** argv) {
    ScoreOptions options;
    // 0 rather than 1 makes glibc start a fresh scan, so the parser can run
    // more than once in one process.
    optind = 0;
    opterr = 0;
    int option;
    // Error is tested before the next getopt_long call, so the first mistake is the one reported.
    // Help does not stop the scan: a bad option after --help still sets Error.
    while (options.Error.empty() &&
           (option = getopt_long(argc, argv, ShortOptions, LongOptions, nullptr)) != -1) {
        TakeOption(options, option, argc, argv);
    }
    if (!options.Error.empty() || options.Help || options.Version) {
        return options;
    }
    if (!CheckFormatFits(options)) {
        return options;
    }
    // With --check, tsv has already been refused, so this concerns ratings only.
    if (options.Document.Any() && options.Format == OutputFormat::Tsv) {
        options.Error = "--samples=all, --explain and --formulas print text or json, not tsv";
        return options;
    }
    // glibc moves operands behind the options as it scans, so optind marks the first of them only
    // once getopt_long has returned -1. "a.txt --json b.txt" gives both files.
    for (int i = optind; i < argc; ++i) {
        options.Files.emplace_back(argv[i]);
    }
    if (options.Files.empty()) {
        options.Files.emplace_back("-");
    }
    if (options.Scales.empty()) {
        options.Scales.assign(lexoma::all_scales.begin(), lexoma::all_scales.end());
    }
    if (options.Jobs == 0) {
        options.Jobs = UsableCores();
    }
    return options;
}

// Counts the cores this process may run on, not those installed: pinned to 2 of 16, it gives 2. If
// the mask cannot be read, one thread is used.
int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) {
        return 1;
    }
    // The same upper bound as SetJobs, so a default never exceeds what --jobs accepts.
    return std::clamp(CPU_COUNT(&cores), 1, MaxJobs);
}

// The option names and choices are plain text, so a change to LongOptions or a setter has to be
// repeated here.
std::string ScoreUsage(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]... [FILE]...\n"
           "Rate the readability of each FILE as Lexoma does: the first 100 words\n"
           "on the reading ease, human interest and negativity scales.\n"
           "With no FILE, or when FILE is -, read standard input.\n"
           "\n"
           "  -s, --scale=SCALE  rate on SCALE only: reading-ease, human-interest or\n"
           "                     negativity; repeat for more than one (default: all)\n"
           "      --format=FORMAT  print text (the default), json (one JSON object\n"
           "                     per file and scale, JSON Lines) or tsv (a header,\n"
           "                     then one tab-separated line per file and scale);\n"
           "                     with --check: text, sarif or github\n"
           "  -j, --json         the same as --format=json\n"
           "  -r, --recursive    rate the files in each directory and its\n"
           "                     subdirectories, as the file chooser lists them\n"
           "  -P, --jobs=N       rate on N threads (default: one per usable core;\n"
           "                     0 means the same); the output does not change\n"
           "      --summary      after all files, per scale: how many were rated,\n"
           "                     refused and in error, and the lowest, median and\n"
           "                     highest score\n"
           "      --samples=WHICH  rate the first 100 words (first, the default) or\n"
           "                     the whole file, sample after sample (all), with the\n"
           "                     mean, lowest and highest score of the samples\n"
           "      --explain      add each sample's sentences, with their words and\n"
           "                     syllables, and its personal and negative words, each\n"
           "                     as FILE:LINE:COLUMN\n"
           "      --formulas     add Flesch reading ease, Flesch-Kincaid grade, Gunning\n"
           "                     fog, SMOG, Coleman-Liau and ARI over the whole file\n"
           "      --markup=MARKUP  read each file as text (the default: its bytes\n"
           "                     exactly as the interactive program reads them),\n"
           "                     markdown or html (the prose a reader sees, positions\n"
           "                     in the source), or auto (.md .markdown .mdown as\n"
           "                     Markdown, .html .htm .xhtml as HTML, others as text)\n"
           "\n" +
           CheckUsage() +
           "\n"
           "  -h, --help         show this help and exit\n"
           "  -V, --version      show the version and exit\n"
           "\n"
           "Exit status: 0 when every file was rated, 1 when a file was refused as\n"
           "too short or not English, 2 for a usage error or a file that could not\n"
           "be read. With --check: 0 when nothing at or above --fail-level was\n"
           "found, 1 when something was, 2 for a usage error or a file that could\n"
           "not be read.\n"
           "\n"
           "Report bugs as the section \"Reporting bugs\" of Lexoma's README says\n"
           "(installed as share/doc/lexoma/README.md).\n";
}

// Nothing is added after the licence notice, not even a line end.
std::string ScoreVersion(const std::string& program) {
    return program + " (Lexoma) " + LexomaVersion + "\n" + LexomaLicenceNotice;
}
