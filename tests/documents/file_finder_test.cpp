/*
 * Fills scratch directories with files, links and pipes, runs the search as PrepareSearch,
 * FindFiles and SortFiles in that order, and compares the names left in the list. The search goes
 * by the session's CurrentDir, so the working directory is never changed. Failures come back as a
 * value that the tests turn into text with IoMessage, since the finder itself neither draws nor
 * rings. Other tests fill the list by hand to check sorting alone, and the last one draws the
 * first page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app.h"
#include "documents/document_steps.h"
#include "documents/file_finder.h"
#include "engine/excluded_extensions.h"
#include "lexoma/lexoma.h"
#include "screen/console.h"
#include "screen/io_check.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

// The list and the last failure are members, so a test can look at both after Search, which
// returns only the names.
class FileFinderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartScripted();
        Scripted.recordFrames = true;
        // The final slash is needed: the file mask is put straight after CurrentDir to form
        // FileSpec.
        TestSession().CurrentDir = dir.path + "/";
    }
    // Searches the directory as Select File does and sorts what it found.
    std::vector<std::string> Search() {
        PrepareSearch(TestSession(), list);
        failure = FindFiles(TestSession(), list);
        SortFiles(list);
        return ListedNames(list);
    }

    FileListing list;
    IoFailure failure;

    scratch::Directory dir;
};

TEST_F(FileFinderTest, EveryTableExtensionIsExcludedInEitherCase) {
    using lexoma::is_excluded_name;
    // Fixes the size of the table, so that an entry lost or added by accident is noticed even
    // though the loop below would still pass.
    ASSERT_EQ(lexoma::engine::ExcludedExtensionCount, 51);
    for (const char* listed : lexoma::engine::ExcludedExtensions) {
        std::string upper = std::string("LETTER") + listed;
        std::string lower = upper;
        // The character is taken as unsigned because tolower is undefined for negative values
        // other than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        EXPECT_TRUE(is_excluded_name(upper)) << upper;
        EXPECT_TRUE(is_excluded_name(lower)) << lower;
        // More letters after the excluded extension are cut away before the test.
        EXPECT_TRUE(is_excluded_name(upper + "X")) << upper;
    }
}

// The public call the tools and the Python module ask and the file finder
// leave out the same names: each as the table says, the finder listing the
// rest.
TEST_F(FileFinderTest, ThePublicCallAndTheFinderAgreeOnNames) {
    struct Case {
        const char* name;
        bool excluded;
    };
    // The first dot decides, and only three characters after it count. "notes.exe.txt" is
    // therefore excluded and "a.b.exe" is not, "x.cfgbackup" is judged as ".cfg", and "x.pa" is
    // too short to match ".PAS". A name without a dot, such as "EXE", is kept.
    const Case cases[] = {
        {"LETTER.EXE", true},  {"letter.exe", true},    {"setup.Exec", true},
        {"x.cfgbackup", true}, {"Data.Cal", true},      {"old.PAS", true},
        {"sheet.wk1", true},   {"notes.exe.txt", true}, {"a.b.exe", false},
        {"x.pa", false},       {"report.", false},      {"README", false},
        {"story.txt", false},  {"A.EX", false},         {"caf\xc3\xa9.txt", false},
        {"EXE", false},        {"x.\xc3\xa9xe", false},
    };
    std::vector<std::string> kept;
    for (const Case& c : cases) {
        EXPECT_EQ(lexoma::is_excluded_name(c.name), c.excluded) << c.name;
        dir.WriteFile(c.name, "Some words.\n");
        if (!c.excluded) {
            kept.push_back(c.name);
        }
    }
    // Both sides are sorted the same way, so this test is about which names are listed and not
    // about their order.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> listed = Search();
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, kept);
}

// A symbolic link is judged by what it leads to and by its own name: "linked.txt" is listed,
// "linked-folder" leads to a directory, "linked.exe" has an excluded extension although its target
// is a text file, and "dangling.txt" leads nowhere.
TEST_F(FileFinderTest, OnlyOrdinaryVisibleFilesWithoutExcludedExtensionsAreListed) {
    for (const char* name : {"README", "A.EX", "story.txt", "LETTER.EXE", "letter.exe",
                             "setup.Exec", "notes.exe.txt", "a.b.exe", "Data.Cal", "x.pas", "x.pa",
                             "x.cfgbackup", "report.", ".profile", ".hidden.txt"}) {
        dir.WriteFile(name, "Some words.\n");
    }
    dir.MakeDirectory("folder.txt");
    dir.MakeFifo("pipe.txt");
    dir.MakeLink("dangling.txt", dir.Join("missing.txt"));
    dir.MakeLink("linked.txt", "story.txt");
    dir.MakeLink("linked-folder", "folder.txt");
    dir.MakeLink("linked.exe", "story.txt");

    std::vector<std::string> listed = Search();

    EXPECT_FALSE(failure.Failed());
    EXPECT_EQ(listed, (std::vector<std::string>{"A.EX", "README", "a.b.exe", "linked.txt",
                                                "report.", "story.txt", "x.pa"}));
    EXPECT_EQ(CountSounds(Sound::Bell), 0);
}

// Excluded files still count as found, so the search succeeds with an empty list. A directory
// without any visible ordinary file fails instead, as the next test shows.
TEST_F(FileFinderTest, OnlyExcludedFilesGiveAnEmptyListWithoutAMessage) {
    dir.WriteFile("PROGRAM.EXE");
    dir.WriteFile("archive.zip");
    std::vector<std::string> listed = Search();
    EXPECT_TRUE(listed.empty());
    EXPECT_FALSE(failure.Failed());
    EXPECT_EQ(CountSounds(Sound::Bell), 0);
}

TEST_F(FileFinderTest, SearchesThatFindNothingFailWithTheirMessage) {
    struct Case {
        const char* what;
        std::string currentDir;
        std::string message;
    };
    dir.MakeDirectory("empty");
    dir.MakeDirectory("no-files/sub");
    dir.WriteFile("no-files/.hidden");
    dir.MakeFifo("no-files/fifo");
    dir.WriteFile("plain.txt");
    const std::string noFiles = "No files found on current drive or directory!";
    for (const Case& c : std::vector<Case>{
             {"empty directory", dir.Join("empty/"), noFiles},
             {"only a subdirectory, a hidden file and a pipe", dir.Join("no-files/"), noFiles},
             {"directory that does not exist", dir.Join("missing/"), "Invalid Path!"},
             {"a file in place of the directory", dir.Join("plain.txt/"), "Invalid Path!"},
         }) {
        // Clears the frames of the case before, so the check for no drawing applies to this search
        // alone.
        ResetScripted();
        Scripted.recordFrames = true;
        TestSession().CurrentDir = c.currentDir;
        std::vector<std::string> listed = Search();
        EXPECT_TRUE(listed.empty()) << c.what;
        EXPECT_EQ(IoMessage(failure, "*.*", c.currentDir), c.message) << c.what;
        EXPECT_TRUE(Scripted.frames.empty()) << "the finder draws nothing";
    }
}

TEST_F(FileFinderTest, UnreadableDirectoryIsReportedAsDenied) {
    dir.MakeDirectory("locked");
    dir.WriteFile("locked/a.txt");
    // With no permission bits left even the owner cannot list the directory. The search runs
    // unprivileged because root could still read it.
    chmod(dir.Join("locked").c_str(), 0);
    TestSession().CurrentDir = dir.Join("locked/");
    TestSession().FileMask = "*.*";
    scratch::AsUnprivilegedUser({dir.path}, [&] {
        EXPECT_TRUE(Search().empty());
        EXPECT_EQ(IoMessage(failure, "*.*", TestSession().CurrentDir), "Access denied to File *.*");
    });
}

// 600 documents compete for 512 places, so doc512.txt to doc599.txt must drop out. Keeping simply
// the first 512 the directory yields would fail here, because the files are made in shuffled
// order. The fixed seed makes that order the same on each run with a given library.
TEST_F(FileFinderTest, MoreThan512DocumentsKeepThe512ThatSortFirst) {
    std::vector<int> order(600);
    for (int i = 0; i < 600; ++i) {
        order[static_cast<size_t>(i)] = i;
    }
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (int i : order) {
        char name[16];
        std::snprintf(name, sizeof name, "doc%03d.txt", i);
        dir.WriteFile(name);
    }
    // An excluded file must not use up one of the 512 places.
    dir.WriteFile("skip.exe");

    std::vector<std::string> listed = Search();

    ASSERT_EQ(listed.size(), 512u);
    EXPECT_EQ(list.Count, 512);
    for (int i = 0; i < 512; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "doc%03d.txt", i);
        ASSERT_EQ(listed[static_cast<size_t>(i)], name);
    }
    EXPECT_EQ(CountSounds(Sound::Bell), 0);
}

// Bytes compare as unsigned values: "A.TXT" precedes "A1.TXT" because 0x2E is below 0x31, "_x"
// falls between "Z" and "a.txt", and the name starting with 0xC3 comes last. As signed characters
// that name would come first. A name that is the start of another, like "B" and "B.DOC", goes
// before it.
TEST_F(FileFinderTest, NamesSortByTheirBytes) {
    for (const char* name :
         {"b", "B.DOC", "a.txt", "A1.TXT", "Z", "A.TXT", "B", "\xC3\xA9t\xC3\xA9.txt", "_x", "0"}) {
        dir.WriteFile(name);
    }
    EXPECT_EQ(Search(), (std::vector<std::string>{"0", "A.TXT", "A1.TXT", "B", "B.DOC", "Z", "_x",
                                                  "a.txt", "b", "\xC3\xA9t\xC3\xA9.txt"}));
}

// Checks the sorting itself against std::sort with the same comparison. Whether that comparison is
// the right one is left to the test above.
TEST_F(FileFinderTest, SortRangeAgreesWithAnOrdinarySortOnAnyOrder) {
    std::mt19937 random(42);
    for (int round = 0; round < 20; ++round) {
        // The slots are overwritten below, so the entries of the round before are given up first.
        FreeFileList(list);
        // From one entry to a full list of 512, so short lists are tried as well as the longest.
        int count = 1 + static_cast<int>(random() % 512);
        for (int k = 0; k < count; ++k) {
            std::string name;
            int length = 1 + static_cast<int>(random() % 6);
            for (int i = 0; i < length; ++i) {
                // Seven characters, indexes 0 to 6, so the terminating zero is never picked. The
                // small set and short lengths make equal names likely. Their relative order cannot
                // matter, because only names are compared afterwards.
                name += static_cast<char>("aAb.B1\xC3"[random() % 7]);
            }
            list.Entries[k] = new FileEntry{0, 0, 0, name};
        }
        list.Count = static_cast<int16_t>(count);
        std::vector<std::string> expected = ListedNames(list);
        std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
            return NameBefore(FileEntry{0, 0, 0, a}, FileEntry{0, 0, 0, b});
        });
        // PrepareSearch is not called in this test, so the comparison is set by hand.
        list.Order = NameBefore;
        SortFiles(list);
        ASSERT_EQ(ListedNames(list), expected) << "round " << round;
    }
}

// A null Order tells SortFiles to leave the entries alone. The names are put in unsorted, so any
// sorting would show.
TEST_F(FileFinderTest, WithoutAnOrderTheListStaysAsFound) {
    for (const char* name : {"c", "a", "b"}) {
        list.Entries[list.Count++] = new FileEntry{0, 0, 0, name};
    }
    list.Order = nullptr;
    SortFiles(list);
    EXPECT_EQ(ListedNames(list), (std::vector<std::string>{"c", "a", "b"}));
}

// The three directory names take 69 characters together, more than the 60 cells of the path field.
// Search must use CurrentDir uncut, and FileSpec must hold it whole.
TEST_F(FileFinderTest, TheWholePathOfADeepDirectoryIsSearched) {
    std::string deep = "a-rather-long-directory-name/another-long-directory-name/and-one-more";
    dir.MakeDirectory(deep);
    dir.WriteFile(deep + "/deep.txt");
    TestSession().CurrentDir = dir.Join(deep + "/");
    ASSERT_GT(TestSession().CurrentDir.size(), 60u);
    EXPECT_EQ(Search(), std::vector<std::string>{"deep.txt"});
    EXPECT_EQ(TestSession().FileSpec, dir.Join(deep + "/*.*"));
}

// The 49 numbered files and the one with an escape sequence make 50 entries, two more than a page
// holds. One name is too long for its 12 cells, and one has a control character that must be drawn
// as "?".
TEST_F(FileFinderTest, FirstPageShowsFortyEightNamesCutToTwelveCells) {
    for (int k = 0; k < 49; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "n%02d%s", k, k == 5 ? "-a-very-long-name.txt" : ".txt");
        dir.WriteFile(name);
    }
    dir.WriteFile("n06\x1b[2J.txt");
    Search();
    ASSERT_EQ(list.Count, 50);
    FillArea(TestScreen().model, 6, 11, 12, 60, 0x71, ' ');
    TestScreen().console.attr = 0x71;
    // Rows 6 to 17 give 12 lines of four names, which makes the 48 of a page. The whole screen is
    // set as the window again after drawing.
    SetConsoleWindow(TestScreen(), 6, 12, 17, 70);
    ListFirstPage(TestScreen(), list);
    SetConsoleWindow(TestScreen(), 1, 1, 25, 80);

    // Sorted by bytes, the escape (0x1B) puts its name before "n06.txt".
    auto expectedName = [](int k) -> std::string {
        // From position 7 on, the extra escape name shifts the numbers by one: position 7 is
        // n06.txt and position 48 is n47.txt. Position 5 is cut to 11 characters and a "~".
        char name[32];
        std::snprintf(name, sizeof name, "n%02d.txt", k < 7 ? k : k - 1);
        return k == 5 ? "n05-a-very-~" : k == 6 ? "n06?[2J.txt" : name;
    };
    for (int k = 0; k < 48; ++k) {
        std::string shown = expectedName(k);
        // Names run across before they run down, 15 columns apart: entry 5 stands at row 7, column
        // 27, and entry 47 at row 17, column 57.
        int row = 6 + k / 4, column = 12 + 15 * (k % 4);
        EXPECT_EQ(TextAt(row, column, column + static_cast<int>(shown.size()) - 1), shown) << k;
        EXPECT_EQ(AttrAt(row, column), 0x71);
    }
    // Entries 48 and 49 wait below the window, which did not scroll.
    EXPECT_EQ(RowText(17).find(expectedName(48)), std::string::npos);
    EXPECT_EQ(RowText(17).find("n48.txt"), std::string::npos);
}

} // namespace
