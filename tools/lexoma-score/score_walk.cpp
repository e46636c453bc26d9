#include "score_walk.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "lexoma/lexoma.h"

namespace {
const std::string StandardInputArgument = "-";

enum class EntryKind : uint8_t { File, Directory };

// What a directory entry is, as the walk treats it: a link is followed only
// to a regular file; a link to a directory, and everything that is neither
// a file nor a directory, is left out (false).
bool KindOfEntry(int dirFd, const dirent* entry, EntryKind& kind) {
    unsigned char type = entry->d_type;
    struct stat info;
    if (type == DT_UNKNOWN) {
        if (fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            return false;
        }
        type = S_ISREG(info.st_mode)   ? DT_REG
               : S_ISDIR(info.st_mode) ? DT_DIR
               : S_ISLNK(info.st_mode) ? DT_LNK
                                       : DT_UNKNOWN;
    }
    if (type == DT_LNK) {
        if (fstatat(dirFd, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) {
            return false;
        }
        type = DT_REG;
    }
    if (type == DT_REG || type == DT_DIR) {
        kind = type == DT_REG ? EntryKind::File : EntryKind::Directory;
        return true;
    }
    return false;
}
} // namespace

bool WalkSkipsName(const std::string& name, bool isDirectory) {
    return name.empty() || name[0] == '.' || (!isDirectory && lexoma::is_excluded_name(name));
}

// The entries of one directory, sorted, with the next one to hand out. A
// directory's key is its name followed by "/", so that the walk gives paths
// in the byte order of the whole path: "a.txt" before "a/b.txt". The keys
// share one block of text, which keeps a directory of a million names to a
// few bytes a name beyond the names themselves.
struct ArgumentWalk::Listing {
    // A key's first bytes as numbers, big end first and padded with zeros,
    // so that most comparisons in the sort are of two numbers: comparing the
    // keys in the block cost more than reading the directory did.
    static constexpr size_t HeadSize = 16;
    struct Entry {
        uint64_t head[2];
        uint32_t offset;
        uint16_t length; // of the key, "/" included
        EntryKind kind;
    };
    std::string prefix; // the directory's path followed by "/"
    std::string keys;
    std::vector<Entry> entries;
    size_t next = 0;

    std::string_view Key(const Entry& entry) const {
        return std::string_view(keys).substr(entry.offset, entry.length);
    }
    void Add(std::string_view name, EntryKind kind) {
        Entry entry{{0, 0},
                    static_cast<uint32_t>(keys.size()),
                    static_cast<uint16_t>(name.size() + (kind == EntryKind::Directory)),
                    kind};
        keys.append(name);
        if (kind == EntryKind::Directory) {
            keys += '/';
        }
        std::string_view key = Key(entry);
        for (size_t i = 0; i < std::min(key.size(), HeadSize); ++i) {
            entry.head[i / 8] |= uint64_t{static_cast<unsigned char>(key[i])} << (56 - 8 * (i % 8));
        }
        entries.push_back(entry);
    }
    // A name holds no NUL, so two keys with the same head differ beyond it
    // only when both are longer than the head; otherwise they are one key.
    bool Before(const Entry& a, const Entry& b) const {
        if (a.head[0] != b.head[0]) {
            return a.head[0] < b.head[0];
        }
        if (a.head[1] != b.head[1]) {
            return a.head[1] < b.head[1];
        }
        if (a.length <= HeadSize || b.length <= HeadSize) {
            return a.length < b.length;
        }
        return Key(a).substr(HeadSize) < Key(b).substr(HeadSize);
    }
    void Sort() {
        std::sort(entries.begin(), entries.end(),
                  [this](const Entry& a, const Entry& b) { return Before(a, b); });
    }
};

ArgumentWalk::ArgumentWalk(std::vector<std::string> arguments, bool recursive)
    : arguments_(std::move(arguments)), recursive_(recursive) {}

ArgumentWalk::~ArgumentWalk() = default;

bool ArgumentWalk::Next(WorkItem& item) {
    if (NextFromListings(item)) {
        return true;
    }
    while (nextArgument_ < arguments_.size()) {
        const std::string& argument = arguments_[nextArgument_++];
        item = WorkItem{};
        item.path = argument;
        if (argument == StandardInputArgument) {
            item.kind = WorkItem::Kind::StandardInput;
            return true;
        }
        struct stat info;
        // Without --recursive, or when it is not a directory, the argument is
        // rated (or refused) as it is; stat follows a link given by name.
        if (!recursive_ || stat(argument.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            return true;
        }
        if (!Enter(argument, true, item)) {
            return true;
        }
        if (NextFromListings(item)) {
            return true;
        }
    }
    return false;
}

bool ArgumentWalk::NextFromListings(WorkItem& item) {
    while (!stack_.empty()) {
        Listing& top = *stack_.back();
        if (top.next == top.entries.size()) {
            stack_.pop_back();
            continue;
        }
        const Listing::Entry& entry = top.entries[top.next++];
        std::string_view key = top.Key(entry);
        item = WorkItem{};
        if (entry.kind == EntryKind::File) {
            item.path = top.prefix;
            item.path += key;
            return true;
        }
        key.remove_suffix(1);
        std::string path = top.prefix;
        path += key;
        // top may move when the stack grows: nothing of it is used below.
        if (!Enter(path, false, item)) {
            return true;
        }
    }
    return false;
}

bool ArgumentWalk::Enter(const std::string& path, bool fromArgument, WorkItem& item) {
    // A directory met inside the walk is opened without following a link,
    // so one swapped for a link after it was listed is not followed either.
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (fromArgument ? 0 : O_NOFOLLOW);
    int fd = open(path.c_str(), flags);
    DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
    if (dir == nullptr) {
        item.kind = WorkItem::Kind::UnreadableDirectory;
        item.path = path;
        item.error = errno;
        if (fd >= 0) {
            close(fd);
        }
        return false;
    }
    auto listing = std::make_unique<Listing>();
    listing->prefix = path;
    if (listing->prefix.back() != '/') {
        listing->prefix += '/';
    }
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        EntryKind kind;
        if (name[0] != '.' && KindOfEntry(dirfd(dir), entry, kind) &&
            !WalkSkipsName(name, kind == EntryKind::Directory)) {
            listing->Add(name, kind);
        }
        errno = 0;
    }
    int readError = errno;
    closedir(dir);
    if (readError != 0) {
        item.kind = WorkItem::Kind::UnreadableDirectory;
        item.path = path;
        item.error = readError;
        return false;
    }
    listing->Sort();
    stack_.push_back(std::move(listing));
    return true;
}
