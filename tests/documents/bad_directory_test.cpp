// Directories and names that are not what a rater expects, taken through the
// whole program as a user would: the right message, nothing that blocks,
// names drawn as glyphs wherever they appear, and the real bytes opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/app.h"
#include "documents/document_steps.h"
#include "documents/file_finder.h"
#include "present/display_text.h"
#include "screen/scripted_backend.h"
#include "support/descriptors.h"
#include "support/program_session.h"
#include "support/repeat.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

const std::string Prose = Repeat("The cat sat on the mat and looked at the bird. ", 12);

std::string BoxMessage(const std::vector<Cell>& frame) {
    return FrameText(frame, 13, 1, 80);
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct NameCase {
    const char* what;
    std::string name;
    // The name as the list shows it, in its 12 cells.
    std::string listed;
};

TEST(BadDirectoryTest, OddNamesAreDrawnAsGlyphsAndOpenedByTheirBytes) {
    const std::vector<NameCase> cases = {
        {"spaces", "my notes.txt", "my notes.txt"},
        {"invalid UTF-8", "caf\xe9 \xff.txt", "caf? ?.txt  "},
        {"valid UTF-8", "na\xc3\xafve.txt", "na\x8bve.txt   "},
        {"UTF-8 with no glyph", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.txt", "???.txt     "},
        {"long UTF-8, cut after a whole character",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9.txt",
         "\x82\x82\x82\x82\x82\x82\x82\x82\x82.t~"},
        {"escape sequences", "\x1b[2J\x1b[31mred.txt", "?[2J?[31mre~"},
        {"control characters", "tab\there\x07\r.txt", "tab?here??.~"},
        {"255 bytes", std::string(251, 'a') + ".txt", "aaaaaaaaaaa~"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramSession session;
        const std::vector<Cell> start = Snapshot();
        session.dir.WriteFile(c.name, Prose);
        const std::string path = session.dir.Join(c.name);

        ASSERT_TRUE(session.ChooseFirst());
        ASSERT_EQ(session.Screens(), 1u);
        EXPECT_EQ(FrameText(session.Screen(), 6, 12, 23), c.listed);
        ASSERT_TRUE(TestSession().FileSelected);
        EXPECT_EQ(TestSession().SampleFile.path, path) << "the real bytes are opened";

        // Status line, viewer title and report name show glyphs only, and
        // a long path shows its end; the frames stay whole.
        const std::string shown = DisplayText(path);
        const std::string tail = shown.substr(shown.size() - std::min<size_t>(shown.size(), 40));
        std::string status = TextAt(24, 7, 79);
        status.erase(status.find_last_not_of(' ') + 1);
        EXPECT_TRUE(status.starts_with("Current File : ")) << status;
        EXPECT_TRUE(status.ends_with(tail)) << status;
        EXPECT_EQ(RowText(24).back(), '\xb3');

        ASSERT_TRUE(session.FileCommand(2, {KeyEsc}));
        ASSERT_EQ(session.Screens(), 1u);
        std::string title = FrameText(session.Screen(), 5, 3, 78);
        EXPECT_TRUE(Holds(title, "Evaluation Sample of ")) << title;
        EXPECT_TRUE(Holds(title, tail)) << title;
        EXPECT_EQ(FrameText(session.Screen(), 6, 3, 48),
                  "The cat sat on the mat and looked at the bird.");

        ASSERT_TRUE(session.EvaluateCommand(0, {KeyEsc}));
        ASSERT_EQ(session.Screens(), 1u);
        std::string named = FrameText(session.Screen(), 6, 29, 79);
        EXPECT_TRUE(Holds(named, " Rudolf Flesh Reading Ease")) << named;
        EXPECT_TRUE(Holds(named, DisplayText(c.name).substr(0, 12))) << named;
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(FrameText(session.Screen(), row, 80, 80), FrameText(start, row, 80, 80))
                << "row " << row;
        }
    }
}

TEST(BadDirectoryTest, SpecialFilesAreNeverListedNorOpened) {
    ProgramSession session;
    session.dir.WriteFile("notes.txt", Prose);
    session.dir.MakeFifo("pipe.txt");
    if (!session.dir.MakeSocket("socket.txt")) {
        GTEST_SKIP() << "no socket can be bound in the temporary directory";
    }
    session.dir.MakeLink("loop.txt", "loop.txt");
    session.dir.MakeLink("ping.txt", "pong.txt");
    session.dir.MakeLink("pong.txt", "ping.txt");
    session.dir.MakeLink("dangling.txt", "nowhere.txt");
    session.dir.MakeDirectory("folder.txt");

    ASSERT_TRUE(session.ChooseFirst());
    EXPECT_EQ(FrameText(session.Screen(), 6, 12, 70),
              "notes.txt" + std::string(50, ' ')); // nothing else on the line
    EXPECT_EQ(TestSession().SampleFile.path, session.dir.Join("notes.txt"));

    // A directory of nothing but these holds no file at all.
    std::filesystem::remove(session.dir.Join("notes.txt"));
    ASSERT_TRUE(session.FileCommand(1, {KeyEsc}));
    ASSERT_EQ(session.Screens(), 1u);
    EXPECT_TRUE(
        Holds(BoxMessage(session.Screen()), "No files found on current drive or directory!"))
        << BoxMessage(session.Screen());

    // The looping link cannot be entered either.
    std::vector<int> keys = TypedPath("ping.txt");
    keys.push_back(KeyEsc); // the message box
    ASSERT_TRUE(session.FileCommand(0, keys));
    EXPECT_TRUE(session.Showed("Invalid Path!"));
    EXPECT_EQ(scratch::WorkingDirectory(), session.dir.path);
}

// Each Change Directory opens the folders on its way; one it kept would leak
// a descriptor a command until opens fail. Short and long paths, relative and
// absolute, and a folder that is refused.
TEST(BadDirectoryTest, RepeatedDirectoryChangesKeepNoDescriptor) {
    ProgramSession session;
    std::string deep = "deep";
    for (int level = 0; level < 40; ++level) {
        deep += "/" + std::string(100, static_cast<char>('a' + level % 26));
    }
    session.dir.MakeDirectory("one");
    std::filesystem::create_directories(session.dir.Join(deep));
    const int before = scratch::OpenDescriptors();
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(session.FileCommand(0, TypedPath("one")));
        ASSERT_TRUE(session.FileCommand(0, TypedPath("..")));
        ASSERT_TRUE(session.FileCommand(0, TypedPath(session.dir.Join(deep))));
        ASSERT_EQ(scratch::WorkingDirectory(), session.dir.Join(deep));
        ASSERT_TRUE(session.FileCommand(0, TypedPath(session.dir.path)));
        std::vector<int> refused = TypedPath("missing");
        refused.push_back(KeyEsc); // the message box
        ASSERT_TRUE(session.FileCommand(0, refused));
    }
    EXPECT_EQ(scratch::WorkingDirectory(), session.dir.path);
    EXPECT_EQ(scratch::OpenDescriptors(), before);
}

struct LockedCase {
    const char* what;
    mode_t mode;
    // The command that meets the lock, and the message it shows.
    std::vector<int> keys;
    bool changeFirst;
    std::string message;
};

TEST(BadDirectoryTest, ALockedDirectoryIsRefusedWithItsMessage) {
    const std::vector<LockedCase> cases = {
        {"no search permission", 0600, TypedPath("locked"), false, "Access denied to File "},
        {"no read permission", 0300, {KeyEsc}, true, "Access denied to File "},
    };
    for (const LockedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramSession session;
        session.dir.MakeDirectory("locked");
        session.dir.WriteFile("locked/inside.txt", Prose);
        ASSERT_EQ(chmod(session.dir.Join("locked").c_str(), c.mode), 0);
        scratch::AsUnprivilegedUser({session.dir.path}, [&] {
            if (c.changeFirst) {
                ASSERT_TRUE(session.FileCommand(0, TypedPath("locked")));
                ASSERT_EQ(scratch::WorkingDirectory(), session.dir.Join("locked"));
                ASSERT_TRUE(session.FileCommand(1, c.keys));
            } else {
                ASSERT_TRUE(session.FileCommand(0, [&] {
                    std::vector<int> keys = c.keys;
                    keys.push_back(KeyEsc); // the message box
                    return keys;
                }()));
                EXPECT_EQ(scratch::WorkingDirectory(), session.dir.path);
            }
            EXPECT_TRUE(session.Showed(c.message));
        });
    }
}

TEST(BadDirectoryTest, TheCurrentDirectoryRemovedWhileRunning) {
    scratch::Directory parent;
    parent.MakeDirectory("doomed");
    parent.WriteFile("doomed/notes.txt", Prose);
    ProgramSession session(parent.Join("doomed"));
    ASSERT_TRUE(session.ChooseFirst());
    ASSERT_EQ(unlink(parent.Join("doomed/notes.txt").c_str()), 0);
    ASSERT_EQ(rmdir(parent.Join("doomed").c_str()), 0);

    // The search finds no directory there.
    ASSERT_TRUE(session.FileCommand(1, {KeyEsc}));
    ASSERT_EQ(session.Screens(), 1u);
    EXPECT_TRUE(Holds(BoxMessage(session.Screen()), "Invalid Path!"))
        << BoxMessage(session.Screen());
    // The document went with it.
    ASSERT_TRUE(session.FileCommand(2, {KeyEsc}));
    EXPECT_TRUE(Holds(BoxMessage(session.Screen()), "File notes.txt Not Found!"))
        << BoxMessage(session.Screen());
    // Enter on the same path cannot go there; the nearest directory that is
    // still there becomes current, and the status line says so.
    ASSERT_TRUE(session.FileCommand(0, {KeyEnter, KeyEsc}));
    EXPECT_TRUE(session.Showed("Invalid Path!"));
    EXPECT_EQ(scratch::WorkingDirectory(), parent.path);
    EXPECT_EQ(TestSession().CurrentDir, parent.path + "/");
    EXPECT_TRUE(Holds(RowText(24), "Current File : " + parent.path + "/*.*")) << RowText(24);
}

// 100,000 empty files, made once: on a memory file system where there is
// one, as names of two files, so that making and removing them is quick.
class HugeDirectoryTest : public ::testing::Test {
  protected:
    // Null when the files could not be made.
    static std::unique_ptr<scratch::Directory> directory;

    static void SetUpTestSuite() {
        std::string parent = access("/dev/shm", W_OK | X_OK) == 0
                                 ? "/dev/shm"
                                 : std::filesystem::temp_directory_path().string();
        try {
            directory = std::make_unique<scratch::Directory>(parent);
        } catch (const std::exception&) {
            return;
        }
        std::string seeds[2] = {directory->Join(".seed0"), directory->Join(".seed1")};
        for (const std::string& seed : seeds) {
            close(open(seed.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
        }
        char name[32];
        for (int i = 0; i < 100000; ++i) {
            std::snprintf(name, sizeof name, "f%06d.txt", 99999 - i);
            if (link(seeds[i % 2].c_str(), directory->Join(name).c_str()) != 0) {
                directory.reset();
                return;
            }
        }
    }

    static void TearDownTestSuite() { directory.reset(); }
};

std::unique_ptr<scratch::Directory> HugeDirectoryTest::directory;

TEST_F(HugeDirectoryTest, ListsTheNamesThatSortFirst) {
    ASSERT_NE(directory, nullptr) << "cannot make the directory of 100,000 files";
    ProgramSession session(directory->path);
    // Down eleven lines, then to the last name of the window: it is the 48th.
    std::vector<int> keys(11, Ext | Scan::Down);
    keys.insert(keys.end(), 3, Ext | Scan::Right);
    keys.push_back(KeyEnter);
    ASSERT_TRUE(session.FileCommand(1, keys));
    const std::vector<Cell>& list = session.Screen();
    EXPECT_EQ(FrameText(list, 6, 12, 67),
              "f000000.txt    f000001.txt    f000002.txt    f000003.txt");
    EXPECT_EQ(FrameText(list, 17, 12, 67),
              "f000044.txt    f000045.txt    f000046.txt    f000047.txt");
    EXPECT_EQ(FrameText(list, 18, 35, 46), " \x19 [MORE] \x19 ");
    EXPECT_EQ(TestSession().SampleFile.path, directory->Join("f000047.txt"));
    EXPECT_TRUE(TestSession().FileSelected);
}

} // namespace
