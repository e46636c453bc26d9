// The codes and messages of file and directory failures, as the program
// shows them in its error box and the engine returns them with a rating.
#pragma once

#include <string>

// The result codes of file and directory operations, those of the message
// table. A POSIX failure that maps to none of them is kept as
// UnmappedErrnoBase + errno, so its number is shown as it is and can never
// pass for a table code.
enum class IoResult : int {
    Ok = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    OutOfMemory = 8,
    InvalidAccessCode = 12,
    InvalidDrive = 15,
    NoMoreFiles = 18,
    StandardFileAssigned = 22,
    DiskReadError = 100,
    DiskWriteError = 101,
    FileNotAssigned = 102,
    FileNotOpen = 103,
    FileNotOpenForInput = 104,
    WriteProtected = 150,
    DriveNotReady = 152,
    SeekError = 156,
    ReadFault = 157,
    SectorNotFound = 158,
    PrinterOutOfPaper = 159,
    DeviceNotReady = 160,
    GeneralFailure = 162,
    DirectoryFull = 241,
    FileSizeOverflow = 242,
};
constexpr int UnmappedErrnoBase = 0x10000;

IoResult IoCodeFromErrno(int err);

// What a message names besides its code.
struct IoMessageNames {
    std::string document;  // the file's name (outside bytes, shown safely)
    std::string drive;     // the drive prefix; always empty on POSIX
    std::string directory; // the directory a "Directory Full!" concerns
};

// The message for a code, in the screen's character set, at most 50 characters.
std::string IoMessageFor(IoResult code, const IoMessageNames& names);
