#include "app/command_line.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/utf8.h"
#include "lexoma_version.h"

namespace {
constexpr char ProgramName[] = "lexoma";

const option LongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
// The leading ':' keeps getopt from printing messages of its own.
constexpr char ShortOptions[] = ":hV";

constexpr char Usage[] =
    "Usage: lexoma [DIRECTORY | FILE]\n"
    "Rate the readability of plain text files in a full-screen program: the\n"
    "first 100 words on the reading ease, human interest and negativity scales.\n"
    "\n"
    "With DIRECTORY, start there. With FILE, start in its directory with FILE\n"
    "chosen, ready to evaluate. Without either, start in the current directory.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 after quitting, 1 for a terminal lexoma cannot use, 2 for a\n"
    "usage error, 128 + N after signal N (129 when the terminal is lost).\n";

// A path from the command line as a terminal may safely show it: control
// characters and bytes that are not UTF-8 become "?".
std::string Harmless(const std::string& raw) {
    std::string shown;
    for (size_t pos = 0; pos < raw.size();) {
        auto byte = static_cast<unsigned char>(raw[pos]);
        char32_t codePoint = byte;
        size_t length = byte < 0x80 ? 1 : DecodeUtf8(raw, pos, codePoint);
        bool printable = length > 0 && codePoint >= 0x20 && codePoint != 0x7F &&
                         !(codePoint >= 0x80 && codePoint < 0xA0);
        if (printable) {
            shown.append(raw, pos, length);
        } else {
            shown += '?';
        }
        pos += length > 0 ? length : 1;
    }
    return shown;
}

StartRequest UsageError(std::FILE* err, const std::string& message) {
    std::fprintf(err, "%s: %s\nTry '%s --help' for more information.\n", ProgramName,
                 message.c_str(), ProgramName);
    return StartRequest{false, CommandLineExit::UsageError, {}};
}

StartRequest PathError(std::FILE* err, const std::string& path, const std::string& reason) {
    return UsageError(err, Harmless(path) + ": " + reason);
}

// A text that could not be written (a full disk, a closed output) ends with
// the reason on standard error, as the core utilities end.
StartRequest Print(std::FILE* out, std::FILE* err, const std::string& text) {
    errno = 0;
    std::fputs(text.c_str(), out);
    if (std::fflush(out) != 0 || std::ferror(out)) {
        int error = errno != 0 ? errno : EIO;
        std::fprintf(err, "%s: write error: %s\n", ProgramName, std::strerror(error));
        return StartRequest{false, CommandLineExit::OutputFailed, {}};
    }
    return StartRequest{false, CommandLineExit::Success, {}};
}

// getopt leaves optopt at 0 for an unknown long option, at the option's own
// letter for a long option given an argument, and at the letter for an
// unknown short one.
std::string UnknownOption(int argc, char** argv) {
    int index = optind - 1;
    std::string given = index >= 0 && index < argc ? argv[index] : "";
    if (optopt == 0) {
        return "unrecognized option '" + Harmless(given) + "'";
    }
    for (const option* known = LongOptions; known->name != nullptr; ++known) {
        if (known->val == optopt && given.rfind("--", 0) == 0) {
            return std::string("option '--") + known->name + "' doesn't allow an argument";
        }
    }
    return "invalid option -- '" + Harmless(std::string(1, static_cast<char>(optopt))) + "'";
}

// The directory part of a path naming a file, and the name in it.
void SplitFilePath(const std::string& path, std::string& directory, std::string& name) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        directory = ".";
        name = path;
        return;
    }
    directory = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
}

StartRequest StartAt(const std::string& path, std::FILE* err) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        return PathError(err, path, std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        if (chdir(path.c_str()) != 0) {
            return PathError(err, path, std::strerror(errno));
        }
        return StartRequest{true, CommandLineExit::Success, {}};
    }
    if (!S_ISREG(status.st_mode)) {
        return PathError(err, path, "not a directory or a regular file");
    }
    // Refused here rather than in an error box on the screen.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return PathError(err, path, std::strerror(errno));
    }
    close(fd);
    std::string directory, name;
    SplitFilePath(path, directory, name);
    if (chdir(directory.c_str()) != 0) {
        return PathError(err, directory, std::strerror(errno));
    }
    return StartRequest{true, CommandLineExit::Success, name};
}
} // namespace

StartRequest ReadCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err) {
    // 0 rather than 1 makes glibc start a fresh scan, so that the parser can
    // run more than once in one process.
    optind = 0;
    opterr = 0;
    bool help = false, version = false;
    int option;
    while ((option = getopt_long(argc, argv, ShortOptions, LongOptions, nullptr)) != -1) {
        switch (option) {
        case 'h':
            help = true;
            break;
        case 'V':
            version = true;
            break;
        default:
            return UsageError(err, UnknownOption(argc, argv));
        }
    }
    if (help) {
        return Print(out, err, Usage);
    }
    if (version) {
        return Print(out, err,
                     std::string(ProgramName) + " (Lexoma) " + LexomaVersion + "\n" +
                         LexomaLicenceNotice);
    }
    if (argc - optind > 1) {
        return UsageError(err, "extra operand '" + Harmless(argv[optind + 1]) + "'");
    }
    if (argc - optind == 1) {
        return StartAt(argv[optind], err);
    }
    return StartRequest{true, CommandLineExit::Success, {}};
}
