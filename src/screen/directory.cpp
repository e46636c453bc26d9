/*
 * Reads and changes the process's working directory, and expands a leading "~" the way a shell
 * does. CurrentDirectoryPath remembers each path it returns, so that it can climb from there when
 * the directory has vanished. SetCurrentDirectory reports failure only through the pending code,
 * which its caller has to check.
 */
#include "screen/directory.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "screen/file_errors.h"

namespace {
// The last directory known to exist, for the fall-back to its parents.
std::string lastKnownDirectory = "/";

std::string ReadCwd() {
    // Given a null buffer, getcwd allocates the path itself, so it must be released with free.
    char* path = getcwd(nullptr, 0);
    if (path == nullptr) {
        return std::string();
    }
    std::string result(path);
    std::free(path);
    return result;
}
} // namespace

std::string CurrentDirectoryPath() {
    std::string path = ReadCwd();
    if (!path.empty() && path[0] == '/') {
        lastKnownDirectory = path;
        return path;
    }
    std::string candidate = lastKnownDirectory;
    // Each pass cuts the last component before trying to enter what is left: "/a/b/c" leads to
    // "/a/b", then "/a", then "/". The loop ends at "/" even if that cannot be entered.
    while (true) {
        size_t slash = candidate.find_last_of('/');
        candidate.resize(slash == 0 || slash == std::string::npos ? 1 : slash);
        if (slash == std::string::npos) {
            candidate[0] = '/';
        }
        if (chdir(candidate.c_str()) == 0) {
            break;
        }
        if (candidate == "/") {
            break;
        }
    }
    path = ReadCwd();
    if (path.empty() || path[0] != '/') {
        path.assign(1, '/');
    }
    lastKnownDirectory = path;
    return path;
}

std::string ExpandHomePath(const std::string& path) {
    if (path.empty() || path[0] != '~') {
        return path;
    }
    size_t slash = path.find('/');
    // For "~guest/x" the slash is at 6, so the user is "guest" and the rest "/x". A plain "~"
    // gives an empty user, meaning the current one.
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

void SetCurrentDirectory(const std::string& path) {
    if (path.empty()) {
        return;
    }
    std::string target = ExpandHomePath(path);
    if (chdir(target.c_str()) != 0) {
        // Saved at once, because later library calls may change errno. Success leaves any code
        // already pending untouched.
        int err = errno;
        // A missing directory reads "Invalid Path!", as a path that leads nowhere.
        SetIoResult(err == ENOENT ? 3 : IoCodeFromErrno(err));
    }
}
