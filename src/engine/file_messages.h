// The codes and messages of file and directory failures, as the program
// shows them in its error box and the engine returns them with a rating.
#pragma once

#include <string>

// Codes of the message table. A POSIX failure that maps to none of them is
// stored as UnmappedErrnoBase + errno, so its number is shown as it is and
// can never pass for a table code.
constexpr int UnmappedErrnoBase = 0x10000;

int IoCodeFromErrno(int err);

// What a message names besides its code.
struct IoMessageNames {
    std::string document;  // the file's name (outside bytes, shown safely)
    std::string drive;     // the drive prefix; always empty on POSIX
    std::string directory; // the directory a "Directory Full!" concerns
};

// The message for a code, in the screen's character set, at most 50 characters.
std::string IoMessageFor(int code, const IoMessageNames& names);
