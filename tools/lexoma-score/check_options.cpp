/*
 * Turns the command-line options of a check into a CheckAsked and a ProgressMode, one option per
 * call. TakeCheckOption picks the field by the option's code and hands the text to a helper, which
 * parses it or sets error. The helpers write error only on failure and never clear it, so the
 * caller starts with an empty string. Calls build on each other: when two options touch the same
 * field or rule, the later one wins.
 */
#include "check_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

// With a null flag, getopt_long returns the code in the last column. The zeroed entry it needs at
// the end of its table is not among these ten, so this array cannot be handed to it alone.
const option CheckLongOptions[10] = {
    {"check", no_argument, nullptr, CheckOption},
    {"fail-level", required_argument, nullptr, FailLevelOption},
    {"max-sentence-words", required_argument, nullptr, MaxSentenceWordsOption},
    {"max-sentence-grade", required_argument, nullptr, MaxSentenceGradeOption},
    {"max-grade", required_argument, nullptr, MaxGradeOption},
    {"min-ease", required_argument, nullptr, MinEaseOption},
    {"enable", required_argument, nullptr, EnableOption},
    {"disable", required_argument, nullptr, DisableOption},
    {"progress", no_argument, nullptr, ProgressOption},
    {"no-progress", no_argument, nullptr, NoProgressOption},
};

namespace {
// from_chars takes no leading space or plus sign, and stop == end refuses trailing text: "25"
// passes, "25x" and "-1" do not. Those two have already changed number, to 25 and -1, so the
// caller must go by the result.
bool WholeNumber(const std::string& given, int& number) {
    const char* end = given.data() + given.size();
    auto [stop, failure] = std::from_chars(given.data(), end, number);
    return !given.empty() && failure == std::errc() && stop == end && number >= 0;
}

// strtod stops at the first character it cannot use, so anything but the closing null there is
// trailing text. isfinite refuses "inf", "nan" and overflow such as "1e999".
bool Number(const std::string& given, double& number) {
    char* stop = nullptr;
    number = std::strtod(given.c_str(), &stop);
    return !given.empty() && *stop == '\0' && std::isfinite(number);
}

// "long-sentence,hard-sentence": each name must be a rule's.
void SwitchRules(CheckAsked& check, const std::string& given, bool on, std::string& error) {
    size_t start = 0;
    // With "a,b" the first pass finds the comma at 1 and takes "a"; the second starts at 2, finds
    // none and takes "b". The test is <= so that an empty name after a trailing comma is looked up
    // too. Names before an unknown one stay switched.
    while (start <= given.size()) {
        size_t comma = given.find(',', start);
        std::string name =
            given.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (lexoma::find_check_rule(name) == nullptr) {
            error = "unknown rule '" + name + "' (see --help for the rules)";
            return;
        }
        check.rules.enabled[name] = on;
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
}

void SetFailLevel(CheckAsked& check, const std::string& given, std::string& error) {
    lexoma::Severity severity;
    if (given == "none") {
        check.failLevel.reset();
    } else if (lexoma::severity_from_name(given, severity)) {
        check.failLevel = severity;
    } else {
        error = "unknown level '" + given + "' (choose error, warning, note or none)";
    }
}

void SetThreshold(double& threshold, const char* option, const std::string& given,
                  std::string& error) {
    // Number writes to threshold even when it fails, so options that came with an error are not
    // fit for a check.
    if (!Number(given, threshold)) {
        error = std::string("invalid number for --") + option + ": '" + given + "'";
    }
}
} // namespace

void TakeCheckOption(CheckAsked& check, ProgressMode& progress, int code, const char* value,
                     std::string& error) {
    std::string given = value != nullptr ? value : "";
    switch (code) {
    case CheckOption:
        check.active = true;
        break;
    case FailLevelOption:
        SetFailLevel(check, given, error);
        break;
    case MaxSentenceWordsOption:
        if (!WholeNumber(given, check.rules.max_sentence_words)) {
            error = "invalid number of words '" + given + "'";
        }
        break;
    case MaxSentenceGradeOption:
        SetThreshold(check.rules.max_sentence_grade, "max-sentence-grade", given, error);
        break;
    // A document's thresholds are asked for only by someone who wants the
    // rule: giving one turns it on.
    case MaxGradeOption:
        SetThreshold(check.rules.max_grade, "max-grade", given, error);
        // --max-grade=10 --disable=grade leaves the rule off; in the other order it ends up on.
        check.rules.enabled["grade"] = true;
        break;
    case MinEaseOption:
        SetThreshold(check.rules.min_ease, "min-ease", given, error);
        check.rules.enabled["reading-ease"] = true;
        break;
    case EnableOption:
    case DisableOption:
        SwitchRules(check, given, code == EnableOption, error);
        break;
    case ProgressOption:
        progress = ProgressMode::Always;
        break;
    case NoProgressOption:
        progress = ProgressMode::Never;
        break;
    default:
        break;
    }
}

std::string CheckUsage() {
    std::string usage =
        "      --check        print findings as compilers print them, FILE:LINE:COLUMN:\n"
        "                     SEVERITY: MESSAGE [RULE]; with --format=sarif one SARIF\n"
        "                     2.1.0 log, with --format=github GitHub workflow commands\n"
        "      --fail-level=LEVEL  exit 1 for a finding of LEVEL or above: error,\n"
        "                     warning (the default), note, or none\n"
        "      --max-sentence-words=N  long-sentence: more than N words (default 25)\n"
        "      --max-sentence-grade=G  hard-sentence: a Flesch-Kincaid grade above G\n"
        "                     (default 14)\n"
        "      --max-grade=G  turn grade on: a consensus grade above G (default 12)\n"
        "      --min-ease=E   turn reading-ease on: a Flesch reading ease below E\n"
        "                     (default 50)\n"
        "      --enable=RULE[,RULE]...   turn rules on\n"
        "      --disable=RULE[,RULE]...  turn rules off\n"
        "      --progress     show files done on standard error, even when it is not a\n"
        "                     terminal or the run is short\n"
        "      --no-progress  never show it (by default it shows on a terminal when a\n"
        "                     run lasts over a second)\n"
        "\n"
        "Rules of --check (* on by default):\n";
    for (const lexoma::CheckRule& rule : lexoma::check_rules()) {
        usage += std::string("  ") + (rule.on_by_default ? "* " : "  ") + std::string(rule.name);
        // Pads the name to 16 characters, with at least one space: long-sentence has 13 and gets
        // 3.
        usage.append(rule.name.size() < 16 ? 16 - rule.name.size() : 1, ' ');
        usage += std::string(rule.description) + "\n";
    }
    return usage;
}
