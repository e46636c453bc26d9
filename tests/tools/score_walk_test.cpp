#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "score_walk.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {
// Each item as "path" for a file, "-" for standard input, "!path" for a
// directory that could not be read.
std::vector<std::string> Walk(std::vector<std::string> arguments, bool recursive) {
    ArgumentWalk walk(std::move(arguments), recursive);
    std::vector<std::string> items;
    WorkItem item;
    while (walk.Next(item)) {
        switch (item.kind) {
        case WorkItem::Kind::StandardInput:
            items.push_back("-");
            break;
        case WorkItem::Kind::UnreadableDirectory:
            items.push_back("!" + item.path);
            break;
        default:
            items.push_back(item.path);
        }
    }
    return items;
}

// A tree with what the walk must take and everything it must leave out.
class ScoreWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.MakeDirectory("t");
        for (const char* file : {"b.txt", "a.txt", "A.txt", "a-b", "README", "notes.Exe",
                                 "prog.exe", "data.DAT", "x.ex", ".hidden.txt", "~tilde"}) {
            dir.WriteFile(std::string("t/") + file, "text");
        }
        dir.MakeDirectory("t/a");
        dir.WriteFile("t/a/inner.txt", "text");
        dir.MakeDirectory("t/a/deeper");
        dir.WriteFile("t/a/deeper/z.txt", "text");
        dir.MakeDirectory("t/.git");
        dir.WriteFile("t/.git/config.txt", "text");
        dir.MakeDirectory("t/empty");
        dir.MakeDirectory("t/prog.exe.d"); // a directory is never excluded by its name
        dir.WriteFile("t/prog.exe.d/in.txt", "text");
        dir.MakeFifo("t/pipe.txt");
        dir.MakeLink("t/to_a", "a");            // a link to a directory: not followed
        dir.MakeLink("t/to_b.txt", "b.txt");    // a link to a file: rated
        dir.MakeLink("t/dangling.txt", "gone"); // leads nowhere: left out
        dir.MakeLink("t/loop", "loop");
    }
    std::string T(const std::string& rest) const { return dir.Join("t") + rest; }
    scratch::Directory dir;
};

TEST_F(ScoreWalk, TakesTheFilesTheChooserListsInByteOrderOfPath) {
    EXPECT_EQ(Walk({dir.Join("t")}, true),
              (std::vector<std::string>{T("/A.txt"), T("/README"), T("/a-b"), T("/a.txt"),
                                        T("/a/deeper/z.txt"), T("/a/inner.txt"), T("/b.txt"),
                                        T("/prog.exe.d/in.txt"), T("/to_b.txt"), T("/x.ex"),
                                        T("/~tilde")}));
}

TEST_F(ScoreWalk, ArgumentsKeepTheirOrderAndFormAsGiven) {
    // A trailing "/" is not doubled; a link given by name is followed; a
    // hidden or excluded file given by name is rated; without --recursive a
    // directory is passed on as it is, to be refused.
    EXPECT_EQ(Walk({T("/a/"), "-", T("/to_a"), T("/prog.exe"), T("/.hidden.txt"), T("/nothing"),
                    T("/empty")},
                   true),
              (std::vector<std::string>{T("/a/deeper/z.txt"), T("/a/inner.txt"), "-",
                                        T("/to_a/deeper/z.txt"), T("/to_a/inner.txt"),
                                        T("/prog.exe"), T("/.hidden.txt"), T("/nothing")}));
    EXPECT_EQ(Walk({T("/a"), "-", T("/b.txt")}, false),
              (std::vector<std::string>{T("/a"), "-", T("/b.txt")}));
}

TEST_F(ScoreWalk, AnUnreadableDirectoryIsReportedInItsPlace) {
    chmod(T("/a/deeper").c_str(), 0);
    scratch::AsUnprivilegedUser({dir.path}, [&] {
        EXPECT_EQ(Walk({T("/a")}, true),
                  (std::vector<std::string>{"!" + T("/a/deeper"), T("/a/inner.txt")}));
    });
    chmod(T("/a/deeper").c_str(), 0700);
}

// Long names that share their first bytes, names that begin other names,
// bytes past ASCII, and folders among them: the sort compares a name's first
// bytes as numbers and the rest as text, and must give plain byte order.
TEST(ScoreWalkOrder, NamesAroundTheComparedHeadSortInByteOrder) {
    scratch::Directory dir;
    dir.MakeDirectory("t");
    std::mt19937 random(7);
    const std::vector<std::string> pieces = {"a", "b", "-", "\xc3\xa9", "Z"};
    std::vector<std::string> keys;
    for (int i = 0; i < 300; ++i) {
        std::string name = "n" + std::string(random() % 19, 'p');
        for (size_t length = random() % 6; length > 0; --length) {
            name += pieces[random() % pieces.size()];
        }
        bool folder = random() % 5 == 0;
        if (std::find(keys.begin(), keys.end(), name) != keys.end() ||
            std::find(keys.begin(), keys.end(), name + "/") != keys.end()) {
            continue;
        }
        if (folder) {
            dir.MakeDirectory("t/" + name);
            dir.WriteFile("t/" + name + "/f", "text");
            keys.push_back(name + "/");
        } else {
            dir.WriteFile("t/" + name, "text");
            keys.push_back(name);
        }
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> expected;
    for (const std::string& key : keys) {
        expected.push_back(dir.Join("t/") + key + (key.back() == '/' ? "f" : ""));
    }
    EXPECT_EQ(Walk({dir.Join("t")}, true), expected);
}

TEST(ScoreWalkNames, HiddenAndExcludedNames) {
    EXPECT_TRUE(WalkSkipsName(".profile", false));
    EXPECT_TRUE(WalkSkipsName(".git", true));
    EXPECT_TRUE(WalkSkipsName("LETTER.EXE", false));
    EXPECT_TRUE(WalkSkipsName("letter.exe", false));
    EXPECT_TRUE(WalkSkipsName("a.pdf.txt", false)); // the extension runs from the first "."
    EXPECT_FALSE(WalkSkipsName("letter.exe", true));
    EXPECT_FALSE(WalkSkipsName("README", false));
    EXPECT_FALSE(WalkSkipsName("A.EX", false));
    EXPECT_FALSE(WalkSkipsName("notes.txt", false));
}
} // namespace
