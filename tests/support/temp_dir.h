// The tests' one kind of temporary directory, and a guard that puts the
// working directory back.
#pragma once

#include <string>

namespace scratch {

// A fresh directory under the system's temporary directory, removed with
// everything in it (whatever its permissions) when the value goes away.
struct Directory {
    Directory();
    // One under parent instead, e.g. a memory file system for a test that
    // makes many files.
    explicit Directory(const std::string& parent);
    ~Directory();
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;

    // The directory's absolute path, without a final "/".
    std::string path;

    // path + "/" + name.
    std::string Join(const std::string& name) const;
    // Creates (or overwrites) a file under the directory with these bytes.
    void WriteFile(const std::string& name, const std::string& bytes = std::string()) const;
    void MakeDirectory(const std::string& name) const;
    void MakeFifo(const std::string& name) const;
    // A socket bound to the name; it stays after its descriptor is closed.
    // False when the system cannot bind one there (a path too long for it).
    bool MakeSocket(const std::string& name) const;
    // A symbolic link named name pointing at target (taken as it stands).
    void MakeLink(const std::string& name, const std::string& target) const;
};

// Restores the working directory and the HOME variable on destruction.
struct WorkingDirectoryGuard {
    WorkingDirectoryGuard();
    ~WorkingDirectoryGuard();
    WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
    WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

    std::string directory;
    bool hadHome = false;
    std::string home;
};

// The process's working directory, as the system reports it.
std::string WorkingDirectory();
void ChangeWorkingDirectory(const std::string& path);

} // namespace scratch
