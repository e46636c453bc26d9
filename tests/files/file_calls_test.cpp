// Paths longer than the system takes in one call: files under them open,
// directories become current and their path reads back, and a piece that is
// missing on the way fails as the whole path would.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "files/directory.h"
#include "files/file_calls.h"
#include "files/text_file.h"
#include "screen/io_check.h"
#include "support/temp_dir.h"

namespace {

const std::string Level(200, 'd');
constexpr int Levels = 24; // well past PATH_MAX (4096) in all

// Removes what lies below dir, levels deep, one name at a time: nothing
// takes a path this long.
void RemoveBelow(int dir, int levels) {
    if (levels == 0) {
        unlinkat(dir, "note.txt", 0);
        return;
    }
    int next = openat(dir, Level.c_str(), O_RDONLY | O_DIRECTORY);
    if (next >= 0) {
        RemoveBelow(next, levels - 1);
        close(next);
    }
    unlinkat(dir, Level.c_str(), AT_REMOVEDIR);
}

// Levels directories below root, each made from the one above it, with a
// file at the bottom; the tree goes again with the test.
struct DeepTree {
    scratch::WorkingDirectoryGuard guard;
    scratch::Directory root;
    std::string bottom = root.path;

    DeepTree() {
        scratch::ChangeWorkingDirectory(root.path);
        for (int i = 0; i < Levels; ++i) {
            EXPECT_EQ(mkdir(Level.c_str(), 0700), 0);
            EXPECT_EQ(chdir(Level.c_str()), 0);
            bottom += "/" + Level;
        }
        int fd = open("note.txt", O_WRONLY | O_CREAT, 0600);
        EXPECT_EQ(write(fd, "Deep.", 5), 5);
        close(fd);
        scratch::ChangeWorkingDirectory(root.path);
    }
    ~DeepTree() {
        int dir = open(root.path.c_str(), O_RDONLY | O_DIRECTORY);
        RemoveBelow(dir, Levels);
        close(dir);
    }
};

} // namespace

TEST(FileCallsTest, ADirectoryDeeperThanPathMaxOpensListsAndBecomesCurrent) {
    std::string lastKnown;
    DeepTree tree;
    ASSERT_GT(tree.bottom.size(), 4096u);

    int fd = OpenAnyLength(tree.bottom + "/note.txt", O_RDONLY);
    ASSERT_GE(fd, 0) << strerror(errno);
    char text[8] = {};
    EXPECT_EQ(read(fd, text, sizeof text), 5);
    EXPECT_STREQ(text, "Deep.");
    close(fd);

    TextFile file;
    AssignTextFile(file, tree.bottom + "/note.txt");
    EXPECT_FALSE(ResetTextFile(file).Failed());
    EXPECT_EQ(ReadTextByte(file), 'D');

    // A relative path of the same length from the root of the tree.
    std::string relative = tree.bottom.substr(tree.root.path.size() + 1) + "/..";
    int parent = OpenDirectoryAnyLength(relative);
    EXPECT_GE(parent, 0) << strerror(errno);
    close(parent);

    EXPECT_FALSE(SetCurrentDirectory(tree.bottom).Failed());
    EXPECT_EQ(CurrentDirectoryPath(lastKnown), tree.bottom);
    SetCurrentDirectory("..");
    EXPECT_EQ(CurrentDirectoryPath(lastKnown), tree.bottom.substr(0, tree.bottom.rfind('/')));
}

TEST(FileCallsTest, APieceMissingOnTheWayFailsAsTheWholePathWould) {
    std::string lastKnown;
    DeepTree tree;
    std::string broken = tree.bottom;
    broken.replace(broken.find(Level) + 3000, 1, "x"); // a name in the middle
    errno = 0;
    EXPECT_EQ(OpenAnyLength(broken + "/note.txt", O_RDONLY), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(SetCurrentDirectory(broken).code, IoResult::PathNotFound); // "Invalid Path!"
    EXPECT_EQ(CurrentDirectoryPath(lastKnown), tree.root.path);
}
