/*
 * Finds the documents of a directory and holds them as a list of separately allocated entries.
 * PrepareSearch must run first, since FindFiles takes its directory from FileSpec and SortFiles
 * does nothing without an Order. FindFiles filters names and keeps a bounded set, but leaves it
 * unsorted, so SortFiles has to follow before a page is listed. The listing owns its entries until
 * FreeFileList or its destructor releases them.
 */
#include "documents/file_finder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/directory.h"
#include "files/file_calls.h"
#include "lexoma/lexoma.h"
#include "present/display_text.h"
#include "screen/console.h"

FileListing::~FileListing() {
    FreeFileList(*this);
}

namespace {
constexpr uint8_t ReadOnlyAttribute = 0x01, ArchiveAttribute = 0x20;

// The directory a search path names: everything up to its last "/".
std::string SearchDirectory(const std::string& searchPath) {
    size_t slash = searchPath.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return ExpandHomePath(searchPath.substr(0, slash + 1));
}

// Packs local time into 32 bits: years since 1980 from bit 25, then month, day, hour, minute and
// half seconds, so 30 seconds is stored as 15. An earlier year would be negative, so it gives 0,
// as a failed conversion does.
uint32_t PackedDateTime(time_t when) {
    tm local{};
    if (localtime_r(&when, &local) == nullptr || local.tm_year < 80) {
        return 0;
    }
    return static_cast<uint32_t>(local.tm_year - 80) << 25 |
           static_cast<uint32_t>(local.tm_mon + 1) << 21 |
           static_cast<uint32_t>(local.tm_mday) << 16 | static_cast<uint32_t>(local.tm_hour) << 11 |
           static_cast<uint32_t>(local.tm_min) << 5 | static_cast<uint32_t>(local.tm_sec / 2);
}

// Whether a directory entry is an ordinary file, without a stat where the
// directory already tells; a link counts as what it points to.
bool IsOrdinaryFile(DIR* dir, const dirent* found, FileEntry& entry) {
    entry.Attribute = ArchiveAttribute;
    if (found->d_type == DT_REG) {
        return true;
    }
    // Some file systems report DT_UNKNOWN, so that type needs the stat just as a link does.
    if (found->d_type != DT_LNK && found->d_type != DT_UNKNOWN) {
        return false;
    }
    struct stat info;
    // Flags of 0 make fstatat follow links, so a link whose target is gone fails here and is
    // skipped.
    if (RetryInterrupted([&] { return fstatat(dirfd(dir), found->d_name, &info, 0); }) != 0 ||
        !S_ISREG(info.st_mode)) {
        return false;
    }
    if ((info.st_mode & S_IWUSR) == 0) {
        entry.Attribute |= ReadOnlyAttribute;
    }
    entry.DateTime = PackedDateTime(info.st_mtime);
    // The limit is applied before the cast, so a 3 GB file is stored as 2147483647 and not as a
    // negative size.
    entry.Size =
        static_cast<int32_t>(std::min<off_t>(info.st_size, std::numeric_limits<int32_t>::max()));
    return true;
}

// opendir() for a directory of any depth.
DIR* OpenSearchDirectory(const std::string& path) {
    int fd = OpenAnyLength(path, O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return nullptr;
    }
    DIR* dir = fdopendir(fd);
    if (dir == nullptr) {
        // close() may change errno, which FindFiles reads to choose the failure code.
        int err = errno;
        close(fd);
        errno = err;
    }
    return dir;
}

// Keeps the 512 entries that sort first: in search order while they fit,
// then as a heap whose top is the last of them.
void Keep(std::vector<FileEntry>& kept, FileEntry&& entry) {
    if (kept.size() < static_cast<size_t>(MaxFiles)) {
        kept.push_back(std::move(entry));
        if (kept.size() == static_cast<size_t>(MaxFiles)) {
            std::make_heap(kept.begin(), kept.end(), NameBefore);
        }
        return;
    }
    // The front is the kept name that sorts last. If it is "m.txt", a new "k.txt" replaces it,
    // while "p.txt" or an equal name is dropped.
    if (NameBefore(entry, kept.front())) {
        std::pop_heap(kept.begin(), kept.end(), NameBefore);
        kept.back() = std::move(entry);
        std::push_heap(kept.begin(), kept.end(), NameBefore);
    }
}
} // namespace

void PrepareSearch(Session& session, FileListing& list) {
    // CurrentDir must end in "/": "/docs" would give "/docs*.*", and the search would then read
    // "/".
    session.FileSpec = session.CurrentDir + "*.*";
    list.Order = NameBefore;
}

IoFailure FindFiles(const Session& session, FileListing& list) {
    // A list left over from an earlier search is released, never leaked.
    FreeFileList(list);
    DIR* dir = OpenSearchDirectory(SearchDirectory(session.FileSpec));
    IoResult readError = IoResult::Ok;
    int found = 0;
    std::vector<FileEntry> kept;
    if (dir == nullptr) {
        readError = errno == ENOENT ? IoResult::PathNotFound : IoCodeFromErrno(errno);
    } else {
        while (true) {
            const dirent* next = RetryInterrupted([&] { return readdir(dir); },
                                                  [](const dirent* got) { return got == nullptr; });
            // readdir() returns null both at the end and on an error; errno tells them apart.
            if (next == nullptr) {
                readError = IoCodeFromErrno(errno);
                break;
            }
            // Names beginning with "." are the hidden files of this system.
            if (next->d_name[0] == '.') {
                continue;
            }
            FileEntry entry;
            if (!IsOrdinaryFile(dir, next, entry)) {
                continue;
            }
            // Counted before the extension filter, so a directory holding only excluded files
            // succeeds with an empty list.
            ++found;
            entry.Name = next->d_name;
            if (!lexoma::is_excluded_name(entry.Name)) {
                Keep(kept, std::move(entry));
            }
        }
        closedir(dir);
    }
    if (found == 0) {
        return IoFailure{readError != IoResult::Ok ? readError : IoResult::NoMoreFiles, {}};
    }
    for (FileEntry& entry : kept) {
        FileEntry* block = new (std::nothrow) FileEntry(std::move(entry));
        // When memory runs out the list just ends early; Count covers only blocks that exist, so
        // releasing it still works.
        if (block == nullptr) {
            break;
        }
        list.Entries[list.Count++] = block;
    }
    return IoFailure();
}

// Compares unsigned bytes, so "B.txt" goes before "a.txt" and names starting with non-ASCII UTF-8
// come after both. When one name begins the other, the shorter goes first. Equal names give false,
// which the heap calls and the scans in SortRange rely on.
bool NameBefore(const FileEntry& a, const FileEntry& b) {
    size_t common = std::min(a.Name.size(), b.Name.size());
    for (size_t i = 0; i < common; ++i) {
        unsigned char x = static_cast<unsigned char>(a.Name[i]);
        unsigned char y = static_cast<unsigned char>(b.Name[i]);
        if (x != y) {
            return x < y;
        }
    }
    return a.Name.size() < b.Name.size();
}

void SortFiles(FileListing& list) {
    // An empty list would pass hi = -1, and SortRange reads a pivot before it checks its range.
    if (list.Count > 0 && list.Order != nullptr) {
        SortRange(list, 0, static_cast<int16_t>(list.Count - 1));
    }
}

// Quicksort in place over lo to hi, both included. For c, a, b the pivot is a: the first pass
// swaps c and a, leaving i = 1 and j = 0, and the call on 1 to 2 then puts b before c.
void SortRange(FileListing& list, int16_t lo, int16_t hi) {
    int16_t i = lo;
    int16_t j = hi;
    FileEntry** entries = list.Entries;
    // The pivot is one entry, whatever place it moves to.
    const FileEntry* pivot = entries[(lo + hi) / 2];
    do {
        // Neither scan checks bounds: the pivot, or an entry already swapped across, stops it.
        while (list.Order(*entries[i], *pivot)) {
            ++i;
        }
        while (list.Order(*pivot, *entries[j])) {
            --j;
        }
        if (i <= j) {
            std::swap(entries[i], entries[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) {
        SortRange(list, lo, j);
    }
    if (i < hi) {
        SortRange(list, i, hi);
    }
}

std::string ListName(const FileEntry& entry) {
    return FitDisplay(entry.Name, 12);
}

void ListFirstPage(Screen& screen, const FileListing& list) {
    int shown = std::min<int>(list.Count, 48);
    for (int k = 0; k < shown; ++k) {
        std::string name = ListName(*list.Entries[k]);
        ConsoleWrite(screen, name);
        if (k % 4 != 3) {
            // Padding to 15 starts the names at columns 1, 16, 31 and 46. The subtraction is
            // unsigned, so a name must not exceed 15 bytes; ListName's limit of 12 cells leaves a
            // gap.
            ConsoleWrite(screen, std::string(15 - name.size(), ' '));
        } else if (k < 44) {
            // The twelfth line must not make the window scroll.
            ConsoleNewLine(screen);
        }
    }
}

void FreeFileList(FileListing& list) {
    for (int k = 0; k < list.Count; ++k) {
        delete list.Entries[k];
        list.Entries[k] = nullptr;
    }
    // With Count at 0 a repeated call does nothing, so the destructor may follow an explicit
    // release.
    list.Count = 0;
}
