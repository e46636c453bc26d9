// Permission bits stop every user but root, and the suite also runs as root
// (CI does). A test of what they stop runs its checks through
// AsUnprivilegedUser: as root, in a child process that has become the user
// nobody (group nogroup, no supplementary groups) and been given the test's
// folders; as anyone else, in the test itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace scratch {

namespace unprivileged_detail {

inline void Fail(const char* what) {
    std::perror(what);
    std::_Exit(2);
}

// Each folder and everything in it comes to belong to nobody, with its
// permission bits as they are.
inline void GiveAway(const std::vector<std::string>& folders, uid_t user, gid_t group) {
    namespace fs = std::filesystem;
    for (const std::string& folder : folders) {
        if (lchown(folder.c_str(), user, group) != 0) {
            Fail("lchown");
        }
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(folder, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (lchown(it->path().c_str(), user, group) != 0) {
                Fail("lchown");
            }
        }
    }
}

inline void BecomeNobody(const std::vector<std::string>& folders) {
    const passwd* user = getpwnam("nobody");
    if (user == nullptr) {
        Fail("no user nobody");
    }
    const group* nogroup = getgrnam("nogroup");
    gid_t group = nogroup != nullptr ? nogroup->gr_gid : user->pw_gid;
    GiveAway(folders, user->pw_uid, group);
    if (setgroups(0, nullptr) != 0 || setresgid(group, group, group) != 0 ||
        setresuid(user->pw_uid, user->pw_uid, user->pw_uid) != 0) {
        Fail("giving up root");
    }
}

} // namespace unprivileged_detail

inline bool RunningAsRoot() {
    return geteuid() == 0;
}

// folders: the test's scratch folders, which nobody must be able to use.
inline void AsUnprivilegedUser(const std::vector<std::string>& folders,
                               const std::function<void()>& checks) {
    if (!RunningAsRoot()) {
        checks();
        return;
    }
    EXPECT_EXIT(
        {
            unprivileged_detail::BecomeNobody(folders);
            checks();
            std::fflush(stdout);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << "the checks above failed as the user nobody";
}

} // namespace scratch
