// lexoma's command line: --help, --version, or where to start and which
// document to have chosen when the main screen appears.
#pragma once

#include <cstdio>
#include <string>

enum class CommandLineExit : int {
    Success = 0,
    OutputFailed = 1, // the help or version text could not be written
    UsageError = 2,
};

struct StartRequest {
    bool Start = false; // false: end at once with Exit
    CommandLineExit Exit = CommandLineExit::Success;
    // A file of the (new) current directory to choose at start, or empty.
    std::string DocumentName;
};

// GNU-style parsing of [DIRECTORY | FILE] and the two options. Help and the
// version go to out, a usage error to err, and nothing touches the terminal.
// A DIRECTORY becomes the current directory; for a FILE, its directory does
// and the request names the file. A path that cannot be used is a usage
// error, reported here before the screen starts.
StartRequest ReadCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err);
