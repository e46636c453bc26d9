/*
 * Maps a POSIX errno to a code of the message table and turns such a code into one line of at most
 * 50 characters. The two steps are separate, so a code can be stored with a rating and worded
 * later, when the names are known. An errno without a table code travels with an offset, which the
 * wording step takes off again to show the plain number.
 */
#include "engine/file_messages.h"

#include <cerrno>
#include <cstdio>

#include "engine/display_text.h"

namespace {
constexpr size_t MessageLimit = 50;

// The document's name as shown inside a message, cut so that the message
// keeps its closing words within the limit.
std::string Mask(const IoMessageNames& names, size_t otherChars) {
    // The comparison keeps the unsigned subtraction from wrapping round to a huge width. With 16
    // fixed characters the name gets 50 - 16 = 34 cells, and it never gets fewer than one.
    size_t room = MessageLimit > otherChars ? MessageLimit - otherChars : 1;
    return FitDisplay(names.document, room);
}

// The number is padded to four places, so 7 shows as three spaces and a 7. The longest int takes
// 11 characters, which the field holds with its closing zero.
std::string UnknownCode(int number) {
    char field[16];
    std::snprintf(field, sizeof field, "%4d", number);
    return std::string("Unknown DOS Error Number : ") + field;
}
} // namespace

// Several errno values share a code, so the way back is not unique.
int IoCodeFromErrno(int err) {
    switch (err) {
    case 0:
        return 0;
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    // A socket, or a device without its driver: refused like every other
    // file that is not a regular one.
    case ENXIO:
    case ENODEV:
        return 5;
    case EBADF:
        return 6;
    case ENOMEM:
        return 8;
    case EIO:
        return 100;
    case ENOSPC:
        return 101;
    case EROFS:
        return 150;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return 152;
#endif
    default:
        // An unlisted errno 22 becomes 65536 + 22 = 65558 and is later shown as 22. Without the
        // offset it would get the message of table code 22.
        return UnmappedErrnoBase + err;
    }
}

std::string IoMessageFor(int code, const IoMessageNames& names) {
    std::string text;
    switch (code) {
    case 2:
        // The number passed to Mask is the count of fixed characters around the name: 5 for "File
        // " and 11 for " Not Found!". Whoever rewords a message must change its number too, or a
        // long name pushes the closing words past the limit.
        text = "File " + Mask(names, 16) + " Not Found!";
        break;
    case 3:
        text = "Invalid Path!";
        break;
    case 4:
        text = "File " + Mask(names, 15) + " Not Open!";
        break;
    case 5:
        text = "Access denied to File " + Mask(names, 22);
        break;
    case 6:
        text = Mask(names, 26) + " is an Invalid File Handle";
        break;
    case 8:
        text = "Out of System Memory!";
        break;
    case 12:
        text = "Invalid File Access Code";
        break;
    case 15:
        text = "Invalid Drive Number!";
        break;
    case 18:
        text = "No files found on current drive or directory!";
        break;
    case 22:
        text = "Assign To Standard Files Not Allowed.";
        break;
    case 100:
        text = names.drive + "Drive Disk Read Error!";
        break;
    case 101:
        text = names.drive + "Disk Write Error!";
        break;
    case 102:
        text = "File " + Mask(names, 19) + " Not Assigned.";
        break;
    case 103:
        text = "File " + Mask(names, 15) + " Not Open.";
        break;
    case 104:
        text = "File " + Mask(names, 25) + " Not Open For Input.";
        break;
    case 150:
        text = names.drive + "Drive Disk Is Write Protected!";
        break;
    case 152:
        text = names.drive + "Drive NOT Ready!   Please insert a disk.";
        break;
    case 156:
        text = names.drive + "Drive Disk Seek Error!";
        break;
    case 157:
    case 162:
        text = "General Error Reading Disk in Drive " + names.drive + "!";
        break;
    case 158:
        text = names.drive + "Drive Disk Sector Not Found!";
        break;
    case 159:
        text = "Printer OUT of Paper!";
        break;
    case 160:
        text = "Printer/Peripheral Device NOT Ready!";
        break;
    case 241:
        text = DisplayText(names.directory) + " Directory Full!";
        break;
    case 242:
        text = "File Size Overflow!";
        break;
    default:
        text = UnknownCode(code >= UnmappedErrnoBase ? code - UnmappedErrnoBase : code);
        break;
    }
    // Masked names already fit. The directory and the drive are put in at full length, so this cut
    // is what holds their messages to the limit.
    if (text.size() > MessageLimit) {
        text.resize(MessageLimit);
    }
    return text;
}
