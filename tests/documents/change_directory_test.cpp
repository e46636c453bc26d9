/*
 * Drives ChangeDirectory on a scripted screen inside a scratch directory tree. Keys are queued
 * before the call. Afterwards the tests compare the recorded frames, the bell count and the status
 * line with the session's CurrentDir, FileSpec and FileMask and with the real working directory of
 * the process. CurrentDir and the working directory normally move together, while FileSpec follows
 * only when the box is ended with Enter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app.h"
#include "documents/change_directory.h"
#include "documents/document_steps.h"
#include "documents/line_editor.h"
#include "files/text_file.h"
#include "screen/io_check.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

constexpr uint8_t HelpFrameColour = 0x30, FrameColour = 0x1F, PanelColour = 0x1E;

// Empties the field, types text and ends with the key.
void QueueNewPath(const std::string& text, uint8_t endKey) {
    // The field opens holding the current directory, and typed text goes after it. Without this
    // key "sub" would be joined to that path instead of standing alone as a relative one.
    QueueExtended(Scan::CtrlEnd);
    QueueText(text);
    QueueKey(endKey);
}

// Columns 7 to 79 of row 24, which is 73 cells. Column 80 is left out because it holds the
// screen's border.
std::string StatusLine() {
    return TextAt(24, 7, 79);
}

// Each test gets the same small tree and a fresh session standing at its top. Tests that need
// another starting point, or several runs, call Start again before they queue keys.
class ChangeDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.MakeDirectory("sub");
        dir.MakeDirectory("home/inner");
        dir.MakeDirectory("a:b");
        dir.WriteFile("plain.txt", "text");
        // With HOME inside the scratch tree, "~" leads to a directory the tests know, whatever
        // account runs them.
        setenv("HOME", dir.Join("home").c_str(), 1);
        Start(dir.path);
    }
    void TearDown() override { ResetTestApp(); }

    // The working directory has to change first, because the new session takes its CurrentDir from
    // it. Frames are recorded from here on, since the box is gone from the screen by the time
    // ChangeDirectory returns.
    void Start(const std::string& where) {
        scratch::ChangeWorkingDirectory(where);
        StartScripted();
        Scripted.recordFrames = true;
    }

    scratch::WorkingDirectoryGuard guard;
    scratch::Directory dir;
};

// Enter on the untouched field goes to the directory that is already current, so the box must come
// and go without a trace on the screen or in the session.
TEST_F(ChangeDirectoryTest, BoxShowsTheCurrentDirectoryAndPutsTheScreenBack) {
    const std::vector<Cell> before = Snapshot();
    QueueKey(KeyEnter);
    ChangeDirectory(TestScreen(), TestSession(), TestHooks());
    ASSERT_EQ(Scripted.frames.size(), 1u);
    const std::vector<Cell>& frame = Scripted.frames[0];
    EXPECT_EQ(FrameText(frame, 9, 7, 8), "\xC9\xCD");
    EXPECT_EQ(FrameText(frame, 17, 74, 74), "\xBC");
    EXPECT_EQ(FrameAttr(frame, 9, 7), HelpFrameColour);
    EXPECT_EQ(FrameAttr(frame, 10, 8), HelpFrameColour);
    EXPECT_EQ(FrameText(frame, 11, 23, 58), "Enter directory path and press  \x11\xC4\xD9 ");
    EXPECT_EQ(FrameText(frame, 13, 9, 10), "\xDA\xC4");
    EXPECT_EQ(FrameAttr(frame, 13, 9), FrameColour);
    EXPECT_EQ(FrameText(frame, 14, 10, 10), " ");
    EXPECT_EQ(FrameAttr(frame, 14, 10), PanelColour);
    EXPECT_EQ(FrameAttr(frame, 14, 71), PanelColour);
    const std::string current = dir.path + "/";
    // The field is 60 cells wide, columns 11 to 70, and shade characters fill what the path leaves
    // free: a path of 20 characters is followed by 40 of them. The scratch path must fit in the
    // field for this sum to hold.
    EXPECT_EQ(FrameText(frame, 14, 11, 70),
              current + std::string(60 - current.size(), static_cast<char>(ShadeChar)));
    EXPECT_EQ(FrameAttr(frame, 14, 11), FieldAttr);

    EXPECT_FALSE(CursorIsVisible(TestScreen().model));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(TestSession().CurrentDir, current);
    EXPECT_EQ(scratch::WorkingDirectory(), dir.path);
}

TEST_F(ChangeDirectoryTest, EnteredPathsChangeTheDirectoryOrFallBack) {
    struct Case {
        const char* what;
        // A leading "@" stands for the scratch directory's path.
        std::string typed; // into the emptied field
        // Enter and Esc both try the typed path. They differ in what happens to FileSpec, and in
        // what CurrentDir holds after a path that cannot be entered.
        uint8_t endKey;
        // Empty means the scratch directory itself. "ROOT" marks the one result that lies outside
        // it and cannot be written as a suffix of its path.
        std::string directory;  // the working directory afterwards, below the scratch one
        std::string currentDir; // CurrentDir afterwards
        // True where Enter rebuilds FileSpec from CurrentDir, even if the result equals the old
        // value, as with an empty field. False where Esc leaves FileSpec and the status line as
        // they were.
        bool specChanges;
        std::string message;
    };
    const std::string invalid = "Invalid Path!";
    const std::vector<Case> cases = {
        {"a subdirectory by its whole path", "@/sub", KeyEnter, "/sub", "@/sub/", true, ""},
        {"a relative path", "sub", KeyEnter, "/sub", "@/sub/", true, ""},
        {"a relative path with its final slash", "sub/", KeyEnter, "/sub", "@/sub/", true, ""},
        {"back up with ..", "sub/..", KeyEnter, "", "@/", true, ""},
        {"the root", "/", KeyEnter, "ROOT", "/", true, ""},
        {"home", "~", KeyEnter, "/home", "@/home/", true, ""},
        {"below home", "~/inner", KeyEnter, "/home/inner", "@/home/inner/", true, ""},
        {"no drives: a colon is part of a name", "a:b", KeyEnter, "/a:b", "@/a:b/", true, ""},
        {"an empty field changes nothing", "", KeyEnter, "", "@/", true, ""},
        {"a directory that does not exist", "nowhere", KeyEnter, "", "@/", true, invalid},
        {"a file is no directory", "plain.txt", KeyEnter, "", "@/", true, invalid},
        {"Esc after a bad path keeps the text", "nowhere", KeyEsc, "", "nowhere/", false, invalid},
        {"Esc after a relative path takes the new directory", "sub", KeyEsc, "/sub", "@/sub/",
         false, ""},
        {"Esc after home", "~", KeyEsc, "/home", "@/home/", false, ""},
        {"Esc with an empty field", "", KeyEsc, "", "@/", false, ""},
        {"Esc after the root", "/", KeyEsc, "ROOT", "/", false, ""},
    };
    // Only an "@" in first place is replaced: "@/sub/" becomes the scratch path plus "/sub/",
    // while "nowhere/" comes back unchanged.
    auto resolve = [&](std::string text) {
        return text.rfind('@', 0) == 0 ? dir.path + text.substr(1) : text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have moved the working directory and rung the bell, so each one
        // starts over.
        Start(dir.path);
        const std::string statusBefore = StatusLine();
        QueueNewPath(resolve(c.typed), c.endKey);
        ChangeDirectory(TestScreen(), TestSession(), TestHooks());

        std::string expectedDirectory = c.directory == "ROOT" ? "/" : dir.path + c.directory;
        EXPECT_EQ(scratch::WorkingDirectory(), expectedDirectory);
        EXPECT_EQ(TestSession().CurrentDir, resolve(c.currentDir));
        if (c.specChanges) {
            EXPECT_EQ(TestSession().FileSpec, resolve(c.currentDir) + "*.*");
        } else {
            // After "sub" and Esc, CurrentDir is already the subdirectory, but FileSpec still
            // names the scratch directory the session started in.
            EXPECT_EQ(TestSession().FileSpec, dir.path + "/*.*");
            EXPECT_EQ(StatusLine(), statusBefore);
        }
        EXPECT_EQ(TestSession().FileMask, "*.*");
        // 15 is the length of "Current File : ". The comparison stops at the end of the spec, so
        // the blanks after it do not matter.
        EXPECT_EQ(StatusLine().substr(0, 15 + TestSession().FileSpec.size()),
                  "Current File : " + TestSession().FileSpec);
        EXPECT_EQ(CountSounds(Sound::Bell), c.message.empty() ? 0 : 1);
        if (!c.message.empty()) {
            EXPECT_TRUE(SomeFrameShows(c.message));
        }
        EXPECT_FALSE(CursorIsVisible(TestScreen().model));
    }
}

// Mode 0600 lets the owner read the names but not enter the directory. The command runs as an
// unprivileged user because root would pass the permission check.
TEST_F(ChangeDirectoryTest, ADirectoryWithoutSearchPermissionIsRefused) {
    dir.MakeDirectory("locked");
    chmod(dir.Join("locked").c_str(), S_IRUSR | S_IWUSR);
    scratch::AsUnprivilegedUser({dir.path}, [&] {
        QueueNewPath("locked", KeyEnter);
        ChangeDirectory(TestScreen(), TestSession(), TestHooks());
        EXPECT_TRUE(SomeFrameShows("Access denied to File *.*"));
        EXPECT_EQ(scratch::WorkingDirectory(), dir.path);
        EXPECT_EQ(TestSession().CurrentDir, dir.path + "/");
    });
}

// Two things fail here: the typed path does not exist, and the directory to return to has been
// removed. The command settles in the nearest parent that is left, and the single bell shows that
// the second failure is not reported on its own.
TEST_F(ChangeDirectoryTest, AFailedFallBackLeavesNoOldFailureBehind) {
    dir.MakeDirectory("gone");
    Start(dir.Join("gone"));
    ASSERT_EQ(TestSession().CurrentDir, dir.Join("gone/"));
    rmdir(dir.Join("gone").c_str());
    QueueNewPath(dir.Join("nowhere"), KeyEnter);
    ChangeDirectory(TestScreen(), TestSession(), TestHooks());
    EXPECT_EQ(CountSounds(Sound::Bell), 1);
    EXPECT_EQ(TestSession().CurrentDir, dir.path + "/");
    EXPECT_EQ(scratch::WorkingDirectory(), dir.path);
}

// The directory names alone take 63 characters, so the path exceeds the 60-cell field wherever the
// scratch directory lies. The field is not emptied first: "sub" must land at the end of the whole
// path, not of the part that is visible.
TEST_F(ChangeDirectoryTest, APathLongerThanTheFieldIsEditedWhole) {
    const std::string deep = "one-long-directory-name/two-long-directory-name/three-long-name";
    dir.MakeDirectory(deep + "/sub");
    Start(dir.Join(deep));
    const std::string current = dir.Join(deep + "/");
    ASSERT_GT(current.size(), 60u);
    QueueText("sub");
    QueueKey(KeyEnter);
    ChangeDirectory(TestScreen(), TestSession(), TestHooks());
    const std::vector<Cell>& first = Scripted.frames.at(0);
    // Three dots and the last 56 characters fill columns 11 to 69, leaving column 70 out of the
    // comparison.
    EXPECT_EQ(FrameText(first, 14, 11, 69), "..." + current.substr(current.size() - 56));
    EXPECT_EQ(scratch::WorkingDirectory(), dir.Join(deep + "/sub"));
    EXPECT_EQ(TestSession().CurrentDir, current + "sub/");
    EXPECT_EQ(TestSession().FileSpec, current + "sub/*.*");
    std::string status = StatusLine();
    EXPECT_EQ(status.substr(0, 18), "Current File : ...");
    EXPECT_EQ(status.substr(status.size() - 8), "/sub/*.*");
    EXPECT_EQ(TextAt(24, 80, 80), "\xB3");
}

// The document is opened before the change and read after it. Getting the first byte of "text"
// shows that the file is still open at its start, although FileSpec and FileMask now describe the
// new directory.
TEST_F(ChangeDirectoryTest, AChosenDocumentStaysOpenAcrossAChange) {
    Session& state = TestSession();
    state.DocumentPath = dir.Join("plain.txt");
    AssignTextFile(state.SampleFile, state.DocumentPath);
    ASSERT_FALSE(ResetTextFile(state.SampleFile).Failed());
    state.FileSelected = true;
    state.FileSpec = state.DocumentPath;
    state.FileMask = "plain.txt";
    QueueNewPath("sub", KeyEnter);
    ChangeDirectory(TestScreen(), TestSession(), TestHooks());
    EXPECT_TRUE(state.FileSelected);
    EXPECT_TRUE(TextFileIsOpen(state.SampleFile));
    EXPECT_EQ(ReadTextByte(state.SampleFile), 't');
    EXPECT_EQ(state.DocumentPath, dir.Join("plain.txt"));
    EXPECT_EQ(state.FileMask, "*.*");
    EXPECT_NE(StatusLine().find(dir.Join("sub/*.*")), std::string::npos);
}

} // namespace
