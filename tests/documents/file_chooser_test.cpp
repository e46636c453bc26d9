/*
 * Drives SelectFile with scripted keys over scratch directories of small files, and reads the
 * highlight, the names and the marker back from recorded frames. FindHighlight finds what the
 * window marks as chosen, and ExpectedLine works out what each window line should hold from the
 * file count and the scroll position. The directory must be current before StartScripted, and the
 * keys queued before SelectFile, which runs until the choice is over. One test calls the search
 * steps and ChooseFromList itself, so that it can alter a file between listing and opening.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/app.h"
#include "documents/document_steps.h"
#include "documents/file_chooser.h"
#include "documents/file_finder.h"
#include "documents/select_file.h"
#include "files/text_file.h"
#include "screen/io_check.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace {

// 0x17 is 0x71 with foreground and background swapped. FindHighlight knows the chosen name by this
// attribute alone.
constexpr uint8_t ListAttr = 0x71, ListSelectAttr = 0x17, FrameColour = 0x1F;

std::vector<int> Repeat(int key, int times) {
    return std::vector<int>(static_cast<size_t>(times), key);
}

// Strings runs of keys together; a single key goes in as a run of one, as in Join({Repeat(Right,
// 10), {Down}}).
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> keys;
    for (const std::vector<int>& part : parts) {
        keys.insert(keys.end(), part.begin(), part.end());
    }
    return keys;
}

// Two digits with a leading zero make name order equal number order, so entry k of the sorted list
// is FileName(k). From 0 to 99 the name is 7 characters long, which ExpectedLine counts on.
std::string FileName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "f%02d.txt", k);
    return name;
}

struct Highlight {
    // Window line from 1 to 12, or 0 when nothing is highlighted.
    int line = 0;
    // Counted from 1 at the window's first text cell, so the four slots begin at 1, 16, 31 and 46.
    int slotColumn = 0;
    std::string name;
    int count = 0; // highlighted names found
};

// The name drawn in ListSelectAttr inside the list window.
Highlight FindHighlight(const std::vector<Cell>& frame) {
    Highlight found;
    for (int row = 6; row <= 17; ++row) {
        for (int column = 12; column <= 68; ++column) {
            if (FrameAttr(frame, row, column) != ListSelectAttr) {
                continue;
            }
            // A highlighted cell after one that is not begins a new run. With the third slot
            // chosen that is column 42, giving slotColumn 31. A second run raises count and
            // replaces the name, so a highlight left behind shows up in count.
            bool starts = FrameAttr(frame, row, column - 1) != ListSelectAttr;
            if (starts) {
                ++found.count;
                found.line = row - 5;
                found.slotColumn = column - 11;
                found.name.clear();
            }
            // Cells are stored row by row, 80 to a row, while rows and columns count from 1: row
            // 6, column 12 is index 411.
            found.name +=
                static_cast<char>(frame[static_cast<size_t>((row - 1) * 80 + column - 1)].ch);
        }
    }
    return found;
}

bool MarkerShown(const std::vector<Cell>& frame) {
    return FrameText(frame, 18, 35, 46) == MoreMarker;
}

// What window line `line` shows when the window's top line is list row top.
std::string ExpectedLine(int count, int top, int line) {
    std::string text(57, ' ');
    int first = 4 * (top + line - 2);
    for (int slot = 0; slot < 4 && first + slot < count; ++slot) {
        text.replace(static_cast<size_t>(15 * slot), 7, FileName(first + slot));
    }
    return text;
}

class FileChooserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before StartScripted, which sets up the session's search path from the
        // directory it finds.
        scratch::ChangeWorkingDirectory(dir.path);
        StartScripted();
        Scripted.recordFrames = true;
    }
    void TearDown() override { ResetTestApp(); }

    void MakeFiles(int count) {
        for (int k = 0; k < count; ++k) {
            dir.WriteFile(FileName(k), "Some words of text.\n");
        }
    }

    scratch::WorkingDirectoryGuard guard;
    scratch::Directory dir;
};

TEST_F(FileChooserTest, ArrowKeysFollowTheListRules) {
    const int Up = Ext | Scan::Up, Down = Ext | Scan::Down, Left = Ext | Scan::Left,
              Right = Ext | Scan::Right;
    struct Case {
        const char* what;
        int count;
        std::vector<int> keys;
        int line, slotColumn, entry, tones;
        bool marker;
        int topRow; // the list row on window line 1
    };
    // Left and Right run through the entries in order, across line ends; Up and Down move by four.
    // Down is refused where the next line is already in view and has no name in that slot: with 13
    // files entry 10 stays, as there is no 14. Where the move scrolls, a missing slot falls back
    // to the first, so with 49 files entry 47 goes to 48. The window scrolls one list row at a
    // time. The marker goes out on list row 12 with 49 files, but on row 13 with 52.
    const std::vector<Case> cases = {
        {"one file: every arrow beeps", 1, {Up, Down, Left, Right}, 1, 1, 0, 4, false, 1},
        {"13 files: along the lines", 13, Repeat(Right, 10), 3, 31, 10, 0, false, 1},
        {"13 files: nothing directly below", 13, Join({Repeat(Right, 10), {Down}}), 3, 31, 10, 1,
         false, 1},
        {"13 files: down to the short row", 13, Repeat(Down, 4), 4, 1, 12, 1, false, 1},
        {"48 files: down to line 12", 48, Repeat(Down, 11), 12, 1, 44, 0, false, 1},
        {"48 files: no scrolling past the end", 48, Repeat(Down, 12), 12, 1, 44, 1, false, 1},
        {"48 files: right stops at the last", 48, Repeat(Right, 48), 12, 46, 47, 1, false, 1},
        {"49 files: the marker at first", 49, {}, 1, 1, 0, 0, true, 1},
        {"49 files: marker erased on list row 12", 49, Repeat(Down, 11), 12, 1, 44, 0, false, 1},
        {"49 files: scroll to the last entry", 49, Repeat(Down, 12), 12, 1, 48, 0, false, 2},
        {"49 files: the marker does not come back", 49, Join({Repeat(Down, 12), Repeat(Up, 11)}), 1,
         1, 4, 0, false, 2},
        {"49 files: down from slot 4 to a shorter row", 49, Join({Repeat(Right, 47), {Down}}), 12,
         1, 48, 0, false, 2},
        {"49 files: right from slot 4 of line 12 scrolls", 49, Repeat(Right, 48), 12, 1, 48, 0,
         false, 2},
        {"52 files: marker kept before the last row", 52, Repeat(Down, 11), 12, 1, 44, 0, true, 1},
        {"52 files: marker erased on the last row", 52, Repeat(Down, 12), 12, 1, 48, 0, false, 2},
        {"52 files: up to line 1 of list row 2", 52, Join({Repeat(Down, 12), Repeat(Up, 11)}), 1, 1,
         4, 0, false, 2},
        {"52 files: scrolled back, the marker returns", 52,
         Join({Repeat(Down, 12), Repeat(Up, 12)}), 1, 1, 0, 0, true, 1},
        {"52 files: left from line 1 slot 1 scrolls back", 52,
         Join({Repeat(Down, 12), Repeat(Up, 11), {Left}}), 1, 46, 3, 0, true, 1},
        {"52 files: left and up at the first entry", 52, {Left, Up}, 1, 1, 0, 2, true, 1},
        {"52 files: right runs down and scrolls", 52, Repeat(Right, 51), 12, 46, 51, 0, false, 2},
        {"52 files: right past the last beeps", 52, Repeat(Right, 52), 12, 46, 51, 1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A directory for each case, as files left from a longer case would lengthen the list.
        scratch::Directory own;
        scratch::ChangeWorkingDirectory(own.path);
        for (int k = 0; k < c.count; ++k) {
            own.WriteFile(FileName(k));
        }
        StartScripted();
        Scripted.recordFrames = true;
        QueueKeys(c.keys);
        // Esc ends the call, and the frame recorded for it shows the state after the last key
        // under test.
        QueueKey(KeyEsc);
        SelectFile(TestScreen(), TestSession(), TestHooks());
        ASSERT_EQ(KeysLeft(), 0u);
        ASSERT_EQ(Scripted.frames.size(), c.keys.size() + 1);
        const std::vector<Cell>& last = Scripted.frames.back();
        Highlight h = FindHighlight(last);
        EXPECT_EQ(h.count, 1);
        EXPECT_EQ(h.line, c.line);
        EXPECT_EQ(h.slotColumn, c.slotColumn);
        // The highlighted run must equal the 7-character name, so it may not spread over the rest
        // of the 12-cell slot.
        EXPECT_EQ(h.name, FileName(c.entry));
        EXPECT_EQ(CountSounds(Sound::Tone), c.tones);
        EXPECT_EQ(MarkerShown(last), c.marker);
        for (int line = 1; line <= 12; ++line) {
            EXPECT_EQ(FrameText(last, 5 + line, 12, 68), ExpectedLine(c.count, c.topRow, line))
                << "line " << line;
            // A scroll moves the names only: the margins and the frame's sides stay.
            EXPECT_EQ(FrameText(last, 5 + line, 10, 11), "\xB3 ") << "line " << line;
            EXPECT_EQ(FrameText(last, 5 + line, 69, 71), "  \xB3") << "line " << line;
            EXPECT_EQ(FrameAttr(last, 5 + line, 69), ListAttr) << "line " << line;
            EXPECT_EQ(FrameAttr(last, 5 + line, 70), ListAttr) << "line " << line;
            EXPECT_EQ(FrameAttr(last, 5 + line, 71), FrameColour) << "line " << line;
        }
        if (c.count <= 48) {
            // Without a marker the frame's bottom edge is whole.
            EXPECT_EQ(FrameText(last, 18, 11, 70), std::string(60, '\xC4'));
        }
    }
}

TEST_F(FileChooserTest, ListWindowLayout) {
    MakeFiles(3);
    QueueKey(KeyEsc);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    const std::vector<Cell>& frame = Scripted.frames.at(0);
    EXPECT_EQ(FrameText(frame, 5, 30, 51), " Select Document File ");
    EXPECT_EQ(FrameText(frame, 5, 10, 10), "\xDA");
    EXPECT_EQ(FrameText(frame, 18, 71, 71), "\xD9");
    EXPECT_EQ(FrameAttr(frame, 5, 10), FrameColour);
    EXPECT_EQ(FrameAttr(frame, 6, 11), ListAttr);
    EXPECT_EQ(FrameAttr(frame, 17, 70), ListAttr);
    EXPECT_EQ(FrameText(frame, 6, 12, 56), "f00.txt        f01.txt        f02.txt        ");
    EXPECT_EQ(FrameAttr(frame, 6, 12), ListSelectAttr);
    EXPECT_EQ(FrameAttr(frame, 6, 27), ListAttr);
}

TEST_F(FileChooserTest, EnterOpensTheHighlightedFileAndNamesItOnTheStatusLine) {
    MakeFiles(6);
    const std::vector<Cell> before = Snapshot();
    // From f00 Right goes to f01, and Down adds four, to f05.
    QueueExtended(Scan::Right);
    QueueExtended(Scan::Down);
    QueueKey(KeyEnter);
    SelectFile(TestScreen(), TestSession(), TestHooks());

    const std::string path = dir.Join("f05.txt");
    EXPECT_TRUE(TestSession().FileSelected);
    EXPECT_EQ(TestSession().FileSpec, path);
    EXPECT_EQ(TestSession().DocumentPath, path);
    EXPECT_EQ(TestSession().FileMask, "f05.txt");
    EXPECT_EQ(TestSession().PathDir, dir.path + "/");
    EXPECT_TRUE(TextFileIsOpen(TestSession().SampleFile));
    EXPECT_EQ(ReadTextByte(TestSession().SampleFile), 'S');
    // The label fills 15 cells from column 7, so the path ends at column 21 plus its length.
    EXPECT_EQ(TextAt(24, 7, 21 + static_cast<int>(path.size())), "Current File : " + path);
    EXPECT_EQ(AttrAt(24, 7), 0x1E);
    std::vector<Cell> after = Snapshot();
    for (int row = 1; row <= 25; ++row) {
        // Row 24 is the status line, which now names the document; the other rows must be put back
        // cell for cell.
        if (row == 24) {
            continue;
        }
        for (int column = 1; column <= 80; ++column) {
            size_t i = static_cast<size_t>((row - 1) * 80 + column - 1);
            ASSERT_EQ(after[i], before[i]) << row << "," << column;
        }
    }
}

TEST_F(FileChooserTest, EscLeavesTheChoiceAsItWas) {
    MakeFiles(4);
    const std::vector<Cell> before = Snapshot();
    QueueExtended(Scan::Right);
    QueueKey(KeyEsc);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    EXPECT_FALSE(TestSession().FileSelected);
    EXPECT_FALSE(TextFileIsOpen(TestSession().SampleFile));
    EXPECT_EQ(TestSession().FileSpec, dir.path + "/*.*");
    EXPECT_EQ(TestSession().FileMask, "*.*");
    EXPECT_EQ(Snapshot(), before);

    // With a document chosen, Esc keeps it and the status line names it again.
    QueueKey(KeyEnter);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    QueueExtended(Scan::Right);
    QueueKey(KeyEsc);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    EXPECT_TRUE(TestSession().FileSelected);
    EXPECT_TRUE(TextFileIsOpen(TestSession().SampleFile));
    // The highlight was on f01 when Esc came, yet the fields still name f00. A search that lists
    // nothing, tested further down, leaves the *.* mask there instead.
    EXPECT_EQ(TestSession().FileSpec, dir.Join("f00.txt"));
    EXPECT_EQ(TestSession().DocumentPath, dir.Join("f00.txt"));
    EXPECT_EQ(TestSession().FileMask, "f00.txt");
    EXPECT_NE(RowText(24).find("Current File : " + dir.Join("f00.txt")), std::string::npos);
}

TEST_F(FileChooserTest, OtherKeysBeepAndHelpOpensFromTheList) {
    MakeFiles(2);
    QueueKey('x');
    QueueKey(9);
    QueueExtended(Scan::PgDn);
    QueueExtended(Scan::Home);
    QueueExtended(Scan::F1);
    QueueKey(KeyEsc); // closes the help page
    QueueExtended(Scan::Right);
    QueueKey(KeyEnter);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    // The x, Tab, PgDn and Home beep once each; F1 does not, nor does the Esc that closes the
    // page.
    EXPECT_EQ(CountSounds(Sound::Tone), 4);
    EXPECT_TRUE(SomeFrameShows("Select a directory and/or file for text evalua-"));
    // This frame belongs to the Enter. One Right from f00 gives f01, so the refused keys and the
    // help page left the highlight in place.
    EXPECT_EQ(FindHighlight(Scripted.frames.back()).name, "f01.txt");
    EXPECT_EQ(TestSession().FileSpec, dir.Join("f01.txt"));
}

TEST_F(FileChooserTest, LongAndHostileNamesAreShownAsGlyphsAndOpenedByTheirBytes) {
    // The two long names share their first 11 characters and look the same in a 12-cell slot, so
    // just the file opened can tell them apart.
    dir.WriteFile("abcdefghijk-first.txt", "first");
    dir.WriteFile("abcdefghijk-second.txt", "second");
    dir.WriteFile("\x1b[2J\x07.txt", "bell");
    QueueKey(KeyEsc);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    const std::vector<Cell>& frame = Scripted.frames.at(0);
    // The escape byte sorts ahead of the letters, which puts this name in the first slot.
    EXPECT_EQ(FrameText(frame, 6, 12, 23), "?[2J?.txt   ");
    EXPECT_EQ(FrameText(frame, 6, 27, 38), "abcdefghijk~");
    EXPECT_EQ(FrameText(frame, 6, 42, 53), "abcdefghijk~");

    QueueExtended(Scan::Right);
    QueueExtended(Scan::Right);
    QueueKey(KeyEnter);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    EXPECT_EQ(TestSession().FileSpec, dir.Join("abcdefghijk-second.txt"));
    EXPECT_EQ(ReadTextByte(TestSession().SampleFile), 's');

    // The new list starts at its first entry again, not at the last choice, so Enter alone takes
    // the name with the escape byte.
    QueueKey(KeyEnter);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    EXPECT_EQ(TestSession().FileSpec, dir.Join("\x1b[2J\x07.txt"));
    EXPECT_TRUE(TestSession().FileSelected);
    EXPECT_NE(RowText(24).find("/?[2J?.txt"), std::string::npos);
    // A terminal would act on these bytes instead of drawing them, so no cell of the screen may
    // hold one.
    for (const Cell& cell : Snapshot()) {
        ASSERT_NE(cell.ch, 0x1B);
        ASSERT_NE(cell.ch, 0x07);
    }
}

TEST_F(FileChooserTest, ALongPathIsOpenedWholeAndShownByItsEnd) {
    std::string deep = "one-long-directory-name/two-long-directory-name/three-long-name";
    dir.MakeDirectory(deep);
    dir.WriteFile(deep + "/the-document.txt", "text");
    scratch::ChangeWorkingDirectory(dir.Join(deep));
    StartScripted();
    QueueKey(KeyEnter);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    const std::string path = dir.Join(deep + "/the-document.txt");
    EXPECT_TRUE(TestSession().FileSelected);
    EXPECT_EQ(TestSession().FileSpec, path);
    std::string status = TextAt(24, 7, 79);
    EXPECT_EQ(status.substr(0, 18), "Current File : ...");
    EXPECT_EQ(status.substr(status.size() - 17), "/the-document.txt");
    EXPECT_EQ(TextAt(24, 80, 80), "\xB3");
}

TEST_F(FileChooserTest, AFileThatCannotBeOpenedIsReportedAndNotSelected) {
    struct Case {
        const char* what;
        // Runs between listing and choosing, to alter f01.txt once its name is already in the
        // list.
        void (*spoil)(const scratch::Directory&);
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {"vanished",
              [](const scratch::Directory& d) { std::remove(d.Join("f01.txt").c_str()); },
              "File f01.txt Not Found!"},
             {"became a directory",
              [](const scratch::Directory& d) {
                  // The file must go first, since a directory cannot take a name in use.
                  std::remove(d.Join("f01.txt").c_str());
                  d.MakeDirectory("f01.txt");
              },
              "Access denied to File f01.txt"},
             // Opening a socket fails as no other file does (ENXIO).
             {"became a socket",
              [](const scratch::Directory& d) {
                  std::remove(d.Join("f01.txt").c_str());
                  ASSERT_TRUE(d.MakeSocket("f01.txt"));
              },
              "Access denied to File f01.txt"},
         }) {
        SCOPED_TRACE(c.what);
        scratch::Directory own;
        own.WriteFile("f00.txt");
        own.WriteFile("f01.txt");
        scratch::ChangeWorkingDirectory(own.path);
        StartScripted();
        Scripted.recordFrames = true;
        // The steps are called one by one in place of SelectFile, to leave a gap for spoil.
        // Sorting makes f01.txt the second entry, which the Right key below relies on.
        FileListing list;
        PrepareSearch(TestSession(), list);
        FindFiles(TestSession(), list);
        SortFiles(list);
        ASSERT_EQ(list.Count, 2);
        c.spoil(own);
        QueueExtended(Scan::Right);
        QueueKey(KeyEnter);
        ChooseFromList(TestScreen(), TestSession(), list, TestHooks());
        EXPECT_TRUE(SomeFrameShows(c.message));
        EXPECT_FALSE(TestSession().FileSelected);
        EXPECT_FALSE(TextFileIsOpen(TestSession().SampleFile));
        // FileSpec and the path name the file that failed, so they do not show by themselves that
        // a document is chosen; FileSelected does.
        EXPECT_EQ(TestSession().FileSpec, own.Join("f01.txt"));
        EXPECT_EQ(TestSession().SampleFile.path, own.Join("f01.txt"));
    }
}

TEST_F(FileChooserTest, ChoosingAgainClosesTheFirstDocument) {
    MakeFiles(2);
    // Linux lists the process's open descriptors here. The iterator's own descriptor is in both
    // counts, so they match when the second choice has closed the first file.
    auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    QueueKey(KeyEnter);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    auto withOne = openFiles();
    QueueExtended(Scan::Right);
    QueueKey(KeyEnter);
    SelectFile(TestScreen(), TestSession(), TestHooks());
    EXPECT_EQ(openFiles(), withOne);
    EXPECT_EQ(TestSession().SampleFile.path, dir.Join("f01.txt"));
    EXPECT_TRUE(TextFileIsOpen(TestSession().SampleFile));
}

TEST_F(FileChooserTest, NothingToListShowsWhy) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::string message;
        bool errorBox; // the file-error box has a double frame
    };
    for (const Case& c : std::vector<Case>{
             {"empty directory", {}, "No files found on current drive or directory!", true},
             {"only excluded files", {"RUN.EXE", "pack.zip"}, "No text files found!", false},
         }) {
        SCOPED_TRACE(c.what);
        scratch::Directory own;
        for (const std::string& name : c.files) {
            own.WriteFile(name);
        }
        scratch::ChangeWorkingDirectory(own.path);
        StartScripted();
        // A document chosen elsewhere stays chosen; the line then shows the mask.
        TestSession().FileSelected = true;
        TestSession().FileMask = "old.txt";
        Scripted.recordFrames = true;
        const std::vector<Cell> before = Snapshot();
        SelectFile(TestScreen(), TestSession(), TestHooks());
        ASSERT_EQ(Scripted.frames.size(), 1u);
        EXPECT_TRUE(SomeFrameShows(c.message));
        // 0xC9 is the corner of a double frame, which sets the file-error box apart from the plain
        // message.
        EXPECT_EQ(FrameShows(Scripted.frames[0], "\xC9"), c.errorBox);
        EXPECT_FALSE(SomeFrameShows("Select Document File"));
        EXPECT_EQ(TestSession().FileSpec, own.path + "/*.*");
        EXPECT_EQ(TestSession().FileMask, "*.*");
        EXPECT_NE(RowText(24).find("Current File : " + own.path + "/*.*"), std::string::npos);
        // The box must be cleared away again. Row 24 is left out because it now shows the new
        // search path.
        for (int row = 2; row <= 23; ++row) {
            EXPECT_EQ(RowText(row), FrameText(before, row, 1, 80)) << row;
        }
    }
}

} // namespace
