#include "files/directory.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_calls.h"

namespace {
std::string ReadCwd() {
    char* path = RetryInterrupted([] { return getcwd(nullptr, 0); },
                                  [](const char* result) { return result == nullptr; });
    if (path == nullptr) {
        return std::string();
    }
    std::string result(path);
    std::free(path);
    return result;
}

// chdir() for a path of any length.
int ChangeTo(const std::string& path) {
    int dir = OpenDirectoryAnyLength(path);
    if (dir < 0) {
        return -1;
    }
    int result = RetryInterrupted([&] { return fchdir(dir); });
    int err = errno;
    close(dir);
    errno = err;
    return result;
}

std::string ParentOf(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    size_t slash = path.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

bool SameDirectory(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where the search for an existing directory starts when the current one
// cannot be read at the first look: the shell's $PWD when it names the
// directory that has gone (it no longer exists, or it is this very one).
std::string StartingGuess() {
    const char* pwd = std::getenv("PWD");
    if (pwd == nullptr || pwd[0] != '/') {
        return "/";
    }
    struct stat named, current;
    if (stat(pwd, &named) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? pwd : "/";
    }
    return stat(".", &current) == 0 && SameDirectory(named, current) ? pwd : "/";
}
} // namespace

std::string CurrentDirectoryPath(std::string& lastKnown) {
    std::string path = ReadCwd();
    if (!path.empty() && path[0] == '/') {
        lastKnown = path;
        return path;
    }
    // The current directory was removed: the nearest existing directory on
    // the way up from where it was becomes current.
    std::string candidate = lastKnown.empty() ? StartingGuess() : lastKnown;
    while (ChangeTo(candidate) != 0 && candidate != "/") {
        candidate = ParentOf(candidate);
    }
    path = ReadCwd();
    if (path.empty() || path[0] != '/') {
        path.assign(1, '/');
    }
    lastKnown = path;
    return path;
}

std::string ExpandHomePath(const std::string& path) {
    if (path.empty() || path[0] != '~') {
        return path;
    }
    size_t slash = path.find('/');
    std::string user = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    std::string rest = slash == std::string::npos ? std::string() : path.substr(slash);
    std::string home;
    if (user.empty()) {
        const char* variable = std::getenv("HOME");
        if (variable != nullptr && variable[0] != '\0') {
            home = variable;
        } else if (const passwd* entry = getpwuid(getuid()); entry != nullptr) {
            home = entry->pw_dir;
        }
    } else if (const passwd* entry = getpwnam(user.c_str()); entry != nullptr) {
        home = entry->pw_dir;
    }
    if (home.empty()) {
        // No such user: the text is an ordinary name beginning with "~".
        return path;
    }
    // "~/" on a home of "/" must not become "//".
    if (!rest.empty() && home.back() == '/') {
        home.pop_back();
    }
    return home + rest;
}

IoFailure SetCurrentDirectory(const std::string& path) {
    if (path.empty()) {
        return IoFailure();
    }
    std::string target = ExpandHomePath(path);
    if (ChangeTo(target) != 0) {
        int err = errno;
        // A missing directory reads "Invalid Path!", as a path that leads nowhere.
        return IoFailure{err == ENOENT ? IoResult::PathNotFound : IoCodeFromErrno(err), {}};
    }
    return IoFailure();
}
