// Documents that are not what a rater expects, taken through the whole
// program as a user would: Select File, View File, Evaluate. Every one ends
// in a clear message or a report, reads no more than it needs, and leaves
// the main screen as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/app.h"
#include "screen/scripted_backend.h"
#include "support/descriptors.h"
#include "support/program_session.h"
#include "support/repeat.h"
#include "support/sample_file.h"
#include "support/screen_test.h"
#include "support/unprivileged.h"

namespace {

const std::string TooFew = "File sampleless than 100 words!  Cannot Evaluate.";
const std::string NotEnglish = "Not an English Text File or no Punctuation!   Cannot Evaluate.";

std::string HighBytes() {
    std::string bytes;
    for (int b = 128; b <= 255; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

// The main screen's panels as they stand: the bar (its highlight follows the
// menu last used) and the status line (it names the file) are left out.
std::vector<std::string> Panels() {
    std::vector<std::string> rows;
    for (int row = 3; row <= 25; ++row) {
        if (row != 24) {
            std::string cells;
            for (int column = 1; column <= 80; ++column) {
                cells += static_cast<char>(CellAt(TestScreen().model, row, column).ch);
                cells += static_cast<char>(CellAt(TestScreen().model, row, column).attr);
            }
            rows.push_back(cells);
        }
    }
    return rows;
}

struct ContentCase {
    const char* what;
    std::string name;
    std::string bytes;
    // The viewer's first two lines (columns 3 to 78, trailing blanks dropped).
    std::string firstLine, secondLine;
    // The refusal, or empty when a report must be shown.
    std::string refusal;
};

std::string ViewerLine(const std::vector<Cell>& frame, int row) {
    std::string text = FrameText(frame, row, 3, 78);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(BadInputTest, EveryKindOfContentIsShownAndRatedOrRefused) {
    std::string elf = std::string("\x7f"
                                  "ELF\x02\x01\x01\x00",
                                  8) +
                      std::string(300, '\0') + "\x90\xff\x01\x02 .text .data";
    const std::vector<ContentCase> cases = {
        // The NULs are kept as one long word: far past 31 letters.
        {"a binary file", "a.out", elf,
         "\x7f"
         "ELF",
         "", NotEnglish},
        {"a 0-byte file", "empty.txt", "", "", "", TooFew},
        {"one word", "word.txt", "Hello\n", "Hello", "", NotEnglish},
        {"10 MB on one line, no punctuation", "huge.txt",
         RepeatToSize("lorem ipsum dolor sit amet ", 10 * 1024 * 1024),
         "lorem ipsum dolor sit amet lorem ipsum dolor sit amet lorem ipsum dolor sit",
         "amet lorem ipsum dolor sit amet lorem ipsum dolor sit amet lorem ipsum dolor",
         NotEnglish},
        // Every mark ends a sentence of no words at all.
        {"only punctuation", "marks.txt", "...!!!???;;;:::---,,,'\"()\n",
         "...!!!???;;;:::---,,,'\"()", "", TooFew},
        // Read with bit 7 cleared, they are the control characters and the
        // ASCII range; the viewer drops them all.
        {"bytes 128 to 255", "high.txt", HighBytes(), "", "", NotEnglish},
        {"CR-only line ends", "mac.txt", RepeatToSize("The cat sat on the mat.\r", 24 * 40),
         "The cat sat on the mat.", "The cat sat on the mat.", ""},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramSession session;
        session.dir.WriteFile(c.name, c.bytes);
        ASSERT_TRUE(session.ChooseFirst());
        ASSERT_TRUE(TestSession().FileSelected);
        const std::vector<std::string> before = Panels();

        ASSERT_TRUE(session.FileCommand(2, {KeyEsc}));
        ASSERT_EQ(session.Screens(), 1u);
        const std::vector<Cell>& viewer = session.Screen();
        EXPECT_EQ(ViewerLine(viewer, 5), "Evaluation Sample of " + session.dir.Join(c.name));
        EXPECT_EQ(ViewerLine(viewer, 6), c.firstLine);
        EXPECT_EQ(ViewerLine(viewer, 7), c.secondLine);
        EXPECT_LT(BytesConsumed(TestSession().SampleFile), 16 * 1024u) << "the viewer read on";

        ASSERT_TRUE(session.EvaluateCommand(0, {KeyEsc}));
        ASSERT_EQ(session.Screens(), 1u);
        const std::vector<Cell>& outcome = session.Screen();
        if (c.refusal.empty()) {
            EXPECT_EQ(FrameText(outcome, 6, 29, 28 + static_cast<int>(c.name.size())), c.name);
            EXPECT_EQ(FrameText(outcome, 2, 52, 65), " ESC=CONTINUE ");
        } else {
            EXPECT_NE(FrameText(outcome, 13, 1, 80).find(c.refusal), std::string::npos)
                << FrameText(outcome, 13, 1, 80);
        }
        EXPECT_LT(BytesConsumed(TestSession().SampleFile), 16 * 1024u) << "the reader read on";
        EXPECT_EQ(Panels(), before);
    }
}

struct ChangeCase {
    const char* what;
    std::string name;
    // What happens to the chosen file before View File and Evaluate.
    std::function<void(const scratch::Directory&, const std::string&)> change;
    std::string message;
    // Whether only a user without root's rights sees the change.
    bool permission = false;
};

TEST(BadInputTest, AChosenFileThatChangedIsReportedByViewAndEvaluate) {
    const std::vector<ChangeCase> cases = {
        {"removed", "gone.txt",
         [](const scratch::Directory& dir, const std::string& name) {
             ASSERT_EQ(unlink(dir.Join(name).c_str()), 0);
         },
         "File gone.txt Not Found!"},
        {"read permission removed", "locked.txt",
         [](const scratch::Directory& dir, const std::string& name) {
             ASSERT_EQ(chmod(dir.Join(name).c_str(), 0200), 0);
         },
         "Access denied to File locked.txt", true},
        {"replaced by a directory", "folder.txt",
         [](const scratch::Directory& dir, const std::string& name) {
             ASSERT_EQ(unlink(dir.Join(name).c_str()), 0);
             dir.MakeDirectory(name);
         },
         "Access denied to File folder.txt"},
        // Opening a pipe nobody writes to would wait for ever.
        {"replaced by a named pipe", "pipe.txt",
         [](const scratch::Directory& dir, const std::string& name) {
             ASSERT_EQ(unlink(dir.Join(name).c_str()), 0);
             dir.MakeFifo(name);
         },
         "Access denied to File pipe.txt"},
        {"replaced by a link to itself", "loop.txt",
         [](const scratch::Directory& dir, const std::string& name) {
             ASSERT_EQ(unlink(dir.Join(name).c_str()), 0);
             dir.MakeLink(name, name);
         },
         "Invalid Path!"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramSession session;
        session.dir.WriteFile(c.name, "The cat sat on the mat. It was a sunny day.\n");
        ASSERT_TRUE(session.ChooseFirst());
        ASSERT_TRUE(TestSession().FileSelected);
        c.change(session.dir, c.name);
        auto checks = [&] {
            const std::vector<std::string> before = Panels();
            for (int round = 0; round < 2; ++round) {
                bool took = round == 0 ? session.FileCommand(2, {KeyEsc})
                                       : session.EvaluateCommand(0, {KeyEsc});
                ASSERT_TRUE(took) << (round == 0 ? "View File" : "Evaluate");
                ASSERT_EQ(session.Screens(), 1u);
                EXPECT_NE(FrameText(session.Screen(), 13, 1, 80).find(c.message), std::string::npos)
                    << FrameText(session.Screen(), 13, 1, 80);
                EXPECT_EQ(Panels(), before);
            }
        };
        if (c.permission) {
            scratch::AsUnprivilegedUser({session.dir.path}, checks);
        } else {
            checks();
        }
    }
}

} // namespace

namespace {

using scratch::OpenDescriptors;

// Each View File and Evaluate reopens the chosen document; a reopen that
// kept the old descriptor would leak one per command until opens fail.
TEST(BadInputTest, RepeatedViewsAndEvaluationsKeepOneDescriptor) {
    ProgramSession session;
    session.dir.WriteFile("essay.txt", RepeatToSize("The cat sat on the mat. ", 1200));
    ASSERT_TRUE(session.ChooseFirst());
    const int afterChoice = OpenDescriptors();
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(session.FileCommand(2, {KeyEsc}));
        for (int scale = 0; scale < 3; ++scale) {
            ASSERT_TRUE(session.EvaluateCommand(scale, {KeyEsc}));
        }
        ASSERT_TRUE(session.ChooseFirst());
    }
    EXPECT_EQ(OpenDescriptors(), afterChoice);
}

} // namespace
