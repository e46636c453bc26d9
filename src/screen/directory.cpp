#include "screen/directory.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

#include "screen/file_errors.h"

namespace {
// The last directory known to exist, for the fall-back to its parents.
std::string lastKnownDirectory = "/";

std::string ReadCwd() {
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

void SetCurrentDirectory(const std::string& path) {
    if (path.empty()) {
        return;
    }
    if (chdir(path.c_str()) != 0) {
        int err = errno;
        // A missing directory reads "Invalid Path!", as a path that leads nowhere.
        SetIoResult(err == ENOENT ? 3 : IoCodeFromErrno(err));
    }
}
