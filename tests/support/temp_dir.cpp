/*
 * Gives tests a scratch directory that is removed with its object, and a guard that puts the
 * working directory and HOME back. Directory creates files, links, pipes and sockets by name below
 * its path. Set-up steps throw when they fail, except MakeSocket, which returns false; the
 * destructors must not throw.
 */
#include "support/temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace scratch {

namespace {
// Gives every directory below root its permissions back, so that a test
// that locked one does not leave it behind.
void Unlock(const fs::path& root) {
    std::error_code error;
    // The root comes first, since the iterator has to open it.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) {
            // The iterator enters a directory only when it is incremented, so the permissions
            // added here are in time for that. Links are skipped so that nothing outside the root
            // is changed.
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
    }
}
} // namespace

Directory::Directory() : Directory(fs::temp_directory_path().string()) {}

Directory::Directory(const std::string& parent) {
    std::string pattern = (fs::path(parent) / "lexoma-scratch-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in pattern itself.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    // The canonical form, so it compares equal to what getcwd reports.
    path = fs::canonical(pattern).string();
}

Directory::~Directory() {
    std::error_code error;
    // A directory without write or search permission would keep remove_all from emptying it.
    Unlock(path);
    fs::remove_all(path, error);
}

std::string Directory::Join(const std::string& name) const {
    return path + "/" + name;
}

void Directory::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Join(name), std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + name);
    }
}

void Directory::MakeDirectory(const std::string& name) const {
    fs::create_directories(Join(name));
}

void Directory::MakeFifo(const std::string& name) const {
    if (mkfifo(Join(name).c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make the named pipe " + name);
    }
}

bool Directory::MakeSocket(const std::string& name) const {
    const std::string path = Join(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An equal length is refused too, because the terminating NUL needs a byte.
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        // Closing the descriptor leaves the socket's name in the directory.
        close(fd);
    }
    return bound;
}

void Directory::MakeLink(const std::string& name, const std::string& target) const {
    fs::create_symlink(target, Join(name));
}

WorkingDirectoryGuard::WorkingDirectoryGuard() : directory(WorkingDirectory()) {
    const char* value = std::getenv("HOME");
    // Tells an unset HOME from an empty one, so the destructor can unset it again.
    hadHome = value != nullptr;
    home = value != nullptr ? value : "";
}

WorkingDirectoryGuard::~WorkingDirectoryGuard() {
    if (chdir(directory.c_str()) != 0) {
        // A destructor cannot report failure by throwing, and later tests would run in the wrong
        // directory.
        std::abort();
    }
    if (hadHome) {
        setenv("HOME", home.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

std::string WorkingDirectory() {
    // With a null buffer and size 0, getcwd allocates the result, which must be freed here.
    char* current = getcwd(nullptr, 0);
    std::string result = current != nullptr ? current : "";
    std::free(current);
    return result;
}

void ChangeWorkingDirectory(const std::string& path) {
    if (chdir(path.c_str()) != 0) {
        throw std::runtime_error("cannot change to " + path);
    }
}

} // namespace scratch
