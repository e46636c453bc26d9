/*
 * Turns an errno into a result code, and a result code into the one-line message shown for it. The
 * two steps are separate calls, so a code that does not come from an errno, such as FileNotOpen,
 * gets its message the same way. An errno outside the mapping travels inside the code as an offset
 * number and is taken out again for display. Document and directory names are turned into screen
 * characters before they are joined in, so the size of the text can be held to the limit.
 */
#include "present/file_messages.h"

#include <cerrno>
#include <cstdio>

#include "present/display_text.h"

namespace {
constexpr size_t MessageLimit = 50;

// The document's name as shown inside a message, cut so that the message
// keeps its closing words within the limit.
std::string Mask(const IoMessageNames& names, size_t otherChars) {
    // otherChars is the length of the fixed words around the name: "File " and " Not Found!" make
    // 16, which leaves the name 34 cells. It must be changed together with the wording. The test
    // keeps the unsigned subtraction from wrapping round.
    size_t room = MessageLimit > otherChars ? MessageLimit - otherChars : 1;
    return FitDisplay(names.document, room);
}

std::string UnknownCode(int number) {
    char field[16];
    // Short numbers are padded with spaces to four places. The longest int takes 11 characters, so
    // the field cannot be too small.
    std::snprintf(field, sizeof field, "%4d", number);
    return std::string("Unknown DOS Error Number : ") + field;
}
} // namespace

IoResult IoCodeFromErrno(int err) {
    switch (err) {
    case 0:
        return IoResult::Ok;
    case ENOENT:
        return IoResult::FileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return IoResult::PathNotFound;
    case EMFILE:
    case ENFILE:
        return IoResult::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    // A socket, or a device without its driver: refused like every other
    // file that is not a regular one.
    case ENXIO:
    case ENODEV:
        return IoResult::AccessDenied;
    case EBADF:
        return IoResult::InvalidHandle;
    case ENOMEM:
        return IoResult::OutOfMemory;
    case EIO:
        return IoResult::DiskReadError;
    case ENOSPC:
        return IoResult::DiskWriteError;
    case EROFS:
        return IoResult::WriteProtected;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return IoResult::DriveNotReady;
#endif
    default:
        // An unmapped errno 100 becomes 65636 and so stays apart from DiskReadError, which is 100.
        // The cast is valid for such a number because the enum's underlying type is fixed as int.
        return static_cast<IoResult>(UnmappedErrnoBase + err);
    }
}

std::string IoMessageFor(IoResult code, const IoMessageNames& names) {
    std::string text;
    switch (code) {
    case IoResult::FileNotFound:
        text = "File " + Mask(names, 16) + " Not Found!";
        break;
    case IoResult::PathNotFound:
        text = "Invalid Path!";
        break;
    case IoResult::TooManyOpenFiles:
        text = "File " + Mask(names, 15) + " Not Open!";
        break;
    case IoResult::AccessDenied:
        text = "Access denied to File " + Mask(names, 22);
        break;
    case IoResult::InvalidHandle:
        text = Mask(names, 26) + " is an Invalid File Handle";
        break;
    case IoResult::OutOfMemory:
        text = "Out of System Memory!";
        break;
    case IoResult::InvalidAccessCode:
        text = "Invalid File Access Code";
        break;
    case IoResult::InvalidDrive:
        text = "Invalid Drive Number!";
        break;
    case IoResult::NoMoreFiles:
        text = "No files found on current drive or directory!";
        break;
    case IoResult::StandardFileAssigned:
        text = "Assign To Standard Files Not Allowed.";
        break;
    case IoResult::DiskReadError:
        text = names.drive + "Drive Disk Read Error!";
        break;
    case IoResult::DiskWriteError:
        text = names.drive + "Disk Write Error!";
        break;
    case IoResult::FileNotAssigned:
        text = "File " + Mask(names, 19) + " Not Assigned.";
        break;
    case IoResult::FileNotOpen:
        text = "File " + Mask(names, 15) + " Not Open.";
        break;
    case IoResult::FileNotOpenForInput:
        text = "File " + Mask(names, 25) + " Not Open For Input.";
        break;
    case IoResult::WriteProtected:
        text = names.drive + "Drive Disk Is Write Protected!";
        break;
    case IoResult::DriveNotReady:
        text = names.drive + "Drive NOT Ready!   Please insert a disk.";
        break;
    case IoResult::SeekError:
        text = names.drive + "Drive Disk Seek Error!";
        break;
    case IoResult::ReadFault:
    case IoResult::GeneralFailure:
        text = "General Error Reading Disk in Drive " + names.drive + "!";
        break;
    case IoResult::SectorNotFound:
        text = names.drive + "Drive Disk Sector Not Found!";
        break;
    case IoResult::PrinterOutOfPaper:
        text = "Printer OUT of Paper!";
        break;
    case IoResult::DeviceNotReady:
        text = "Printer/Peripheral Device NOT Ready!";
        break;
    case IoResult::DirectoryFull:
        text = DisplayText(names.directory) + " Directory Full!";
        break;
    case IoResult::FileSizeOverflow:
        text = "File Size Overflow!";
        break;
    default: {
        int number = static_cast<int>(code);
        // Codes without a case of their own end here, Ok among them. 65636 is shown as 100 again,
        // and a number below the base is shown as it is.
        text = UnknownCode(number >= UnmappedErrnoBase ? number - UnmappedErrnoBase : number);
        break;
    }
    }
    if (text.size() > MessageLimit) {
        // Document names were already fitted by Mask; this cut holds the limit for texts that
        // carry a drive or a directory, which are joined in at full length.
        text.resize(MessageLimit);
    }
    return text;
}
