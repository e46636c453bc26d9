/*
 * Runs ViewFile on small documents and checks the recorded screen, the place where reading stopped
 * and the screen left behind. Choose() writes a document and makes it the session's current one,
 * and View() then queues the Esc, runs the viewer and returns the sample lines. Since View()
 * expects exactly one recorded frame, a test that views several documents has to restart the
 * script before each. NextBytes() reads on from the session's file, so it makes sense only after a
 * view.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "app/app.h"
#include "app/main_screen.h"
#include "documents/document_steps.h"
#include "documents/view_file.h"
#include "files/text_file.h"
#include "screen/io_check.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace {

constexpr uint8_t LabelColour = 0x1F, ValueColour = 0x1B, PanelColour = 0x1E;

// A panel row of a recorded screen without its trailing blanks.
std::string PanelLine(const std::vector<Cell>& frame, int row) {
    std::string text = FrameText(frame, row, 3, 78);
    // A blank row gives npos, and npos + 1 wraps to 0, which erases the row entirely.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The sample lines the viewer showed (rows 6 to 21), without the blank ones at the end.
std::vector<std::string> ShownLines(const std::vector<Cell>& frame) {
    std::vector<std::string> lines;
    for (int row = 6; row <= 21; ++row) {
        lines.push_back(PanelLine(frame, row));
    }
    // Only blank rows at the end are removed; an empty line between two others stays, and the
    // line-end cases rely on that.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::string Words(int first, int count) {
    std::string text;
    for (int i = first; i < first + count; ++i) {
        // Numbered words show which part of a text was read: Words(1, 3) gives "w1 w2 w3".
        text += (i == first ? "w" : " w") + std::to_string(i);
    }
    return text;
}

class ViewFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartScripted();
        Scripted.recordFrames = true;
    }
    // Resets the session before dir, which holds its document, is destroyed.
    void TearDown() override { ResetTestApp(); }

    // Makes a document of these bytes the chosen one, as Select File leaves it.
    void Choose(const std::string& bytes, const std::string& name = "doc.txt") {
        dir.WriteFile(name, bytes);
        Session& state = TestSession();
        state.DocumentPath = dir.Join(name);
        state.FileSpec = state.DocumentPath;
        // Has to follow the assignment of DocumentPath, which it uses.
        AssignTextFile(state.SampleFile, state.DocumentPath);
        state.FileSelected = true;
    }

    // Views the chosen document and leaves the prompt with Esc; the lines shown.
    std::vector<std::string> View() {
        QueueKey(KeyEsc);
        ViewFile(TestScreen(), TestSession(), TestHooks());
        EXPECT_EQ(Scripted.frames.size(), 1u);
        // The check above does not end the function, so a missing frame must be handled here.
        return Scripted.frames.empty() ? std::vector<std::string>{}
                                       : ShownLines(Scripted.frames.back());
    }

    std::string NextBytes(int count) {
        std::string bytes;
        for (int i = 0; i < count; ++i) {
            // Uses the session's own file variable, so the bytes continue exactly where the viewer
            // stopped.
            bytes += static_cast<char>(ReadTextByte(TestSession().SampleFile));
        }
        return bytes;
    }

    scratch::Directory dir;
};

TEST_F(ViewFileTest, TheLineHoldingThe100thWordIsTheLastOneRead) {
    for (const std::string ending : {"\n", "\r\n"}) {
        SCOPED_TRACE(ending == "\n" ? "LF" : "CR LF");
        StartScripted();
        Scripted.recordFrames = true;
        std::string text;
        for (int line = 0; line < 12; ++line) {
            text += Words(10 * line + 1, 10) + ending;
        }
        Choose(text);
        std::vector<std::string> lines = View();
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[0], Words(1, 10));
        // A CR closes a line by itself, so with CR LF the LF is still waiting and the next bytes
        // are "\nw10".
        EXPECT_EQ(lines[9], Words(91, 10));
        // The file stands right after the line end that closed line 10.
        EXPECT_EQ(NextBytes(4), ending == "\n" ? "w101" : "\nw10");
    }
}

TEST_F(ViewFileTest, SixteenLinesAtMostAndNothingReadAfterThem) {
    std::string text;
    // Thirty one-word lines stay far below 100 words, so here the 16 rows are what ends the
    // reading.
    for (int line = 1; line <= 30; ++line) {
        text += "l" + std::to_string(line) + "\n";
    }
    Choose(text);
    std::vector<std::string> lines = View();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[15], "l16");
    EXPECT_EQ(NextBytes(3), "l17");
    // The panel's bottom border is intact, so the sixteenth line did not scroll or overrun the
    // panel.
    EXPECT_EQ(FrameText(Scripted.frames[0], 22, 1, 2), "\xC0\xC4");
}

TEST_F(ViewFileTest, LineEndsAsTheyCome) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    // A CR LF pair counts as one line end, while an LF before a CR LF gives an empty line. 100
    // characters split into 76 and 24. In the last case the tab, 0x01 and the bytes from 0x80 up
    // drop out without leaving a blank, but 0x7F is kept. The Ctrl-Z literal is split because
    // "def" would otherwise be read as hex digits.
    for (const Case& c : std::vector<Case>{
             {"CR LF", "a b\r\nc d\r\n", {"a b", "c d"}},
             {"LF only, words not joined", "one\ntwo\nthree", {"one", "two", "three"}},
             {"CR only", "a b\rc d", {"a b", "c d"}},
             {"empty lines with LF", "a\n\nb", {"a", "", "b"}},
             {"empty lines with CR LF", "a\r\n\r\nb", {"a", "", "b"}},
             {"LF then CR LF", "a\n\r\nb", {"a", "", "b"}},
             {"long lines in pieces of 76",
              std::string(100, 'x'),
              {std::string(76, 'x'), std::string(24, 'x')}},
             {"Ctrl-Z ends the text",
              "abc\x1a"
              "def\n",
              {"abc"}},
             {"tabs, controls and high bytes drop out",
              "one\ttwo caf\xE9 x\x01y\x7f end\xFF\xFE!\n",
              {"onetwo caf xy\x7f end!"}},
         }) {
        SCOPED_TRACE(c.what);
        StartScripted();
        Scripted.recordFrames = true;
        Choose(c.text);
        EXPECT_EQ(View(), c.lines);
    }
}

TEST_F(ViewFileTest, ATabJoinsTwoWordsIntoOne) {
    // Ten lines of ten words, two of them joined by a tab: they hold 99, so
    // one more line is read for the 100th.
    std::string text = "a\tb c d e f g h i j\n";
    for (int line = 2; line <= 10; ++line) {
        text += "a b c d e f g h i j\n";
    }
    Choose(text + "last\nafter\n");
    std::vector<std::string> lines = View();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "ab c d e f g h i j");
    EXPECT_EQ(lines[10], "last");
}

TEST_F(ViewFileTest, AnEmptyDocumentShowsOnlyTheTitle) {
    Choose("");
    EXPECT_TRUE(View().empty());
    const std::vector<Cell>& frame = Scripted.frames[0];
    EXPECT_EQ(PanelLine(frame, 5), "Evaluation Sample of " + dir.Join("doc.txt"));
    EXPECT_EQ(FrameText(frame, 2, 52, 65), " ESC=CONTINUE ");
}

TEST_F(ViewFileTest, LayoutAndAttributes) {
    Choose("Some text here.\n");
    View();
    const std::vector<Cell>& frame = Scripted.frames[0];
    EXPECT_EQ(FrameText(frame, 5, 3, 23), "Evaluation Sample of ");
    EXPECT_EQ(FrameAttr(frame, 5, 3), LabelColour);
    EXPECT_EQ(FrameText(frame, 6, 3, 17), "Some text here.");
    EXPECT_EQ(FrameAttr(frame, 6, 3), ValueColour);
    // Columns 2 and 79 lie just outside the 76 text columns, 3 to 78, and keep the panel's own
    // colour.
    EXPECT_EQ(FrameAttr(frame, 6, 2), PanelColour);
    EXPECT_EQ(FrameAttr(frame, 21, 79), PanelColour);
    EXPECT_EQ(FrameAttr(frame, 2, 52), PanelColour);
}

TEST_F(ViewFileTest, TheTitleNamesTheDocumentByTheEndOfItsPath) {
    const std::string deep = "a-long-directory-name/another-long-directory-name/more";
    dir.MakeDirectory(deep);
    Choose("text\n", deep + "/\x1b]0;title\x07.txt");
    // After a change of directory FileSpec holds only the mask.
    TestSession().FileSpec = dir.path + "/*.*";
    View();
    std::string title = PanelLine(Scripted.frames[0], 5);
    // The title fills the row exactly: 21 characters of label, three dots and the last 52 of the
    // path.
    EXPECT_EQ(title.size(), 76u);
    EXPECT_EQ(title.substr(0, 24), "Evaluation Sample of ...");
    // The escape and bell bytes in the file name appear as "?", so they cannot act as control
    // codes on the screen.
    EXPECT_EQ(title.substr(title.size() - 15), "/?]0;title?.txt");
    EXPECT_EQ(title.find("*.*"), std::string::npos);
}

TEST_F(ViewFileTest, EscAtThePromptRestoresTheScreenWithTheQuitLabel) {
    Choose("Some text.\n");
    // The saved screen holds the CONTINUE label, so the QUIT label found later must have been
    // written by the viewer after restoring it.
    WriteAt(TestScreen().model, 2, 52, PanelColour, " ESC=CONTINUE ");
    const std::vector<Cell> before = Snapshot();
    View();
    std::vector<Cell> after = Snapshot();
    // The trailing blanks cover the four extra letters of the longer label.
    EXPECT_EQ(TextAt(2, 52, 65), " ESC=QUIT     ");
    for (size_t i = 0; i < after.size(); ++i) {
        // Turns a cell index into a position counted from 1: index 131 is row 2, column 52, where
        // the label starts.
        int row = static_cast<int>(i / 80) + 1, column = static_cast<int>(i % 80) + 1;
        if (row == 2 && column >= 52 && column <= 65) {
            EXPECT_EQ(after[i].attr, PanelColour);
            continue;
        }
        ASSERT_EQ(after[i], before[i]) << row << "," << column;
    }
    // The viewer leaves the file open, and NextBytes() depends on that.
    EXPECT_TRUE(TextFileIsOpen(TestSession().SampleFile));
}

TEST_F(ViewFileTest, EscWhileReadingReturnsAtOnceWithTheScreenAsItWas) {
    // The Esc is tried both ready at once and delayed by some polls, so that it can also arrive
    // while lines are being read.
    for (int polls : {0, 20}) {
        SCOPED_TRACE(polls);
        StartScripted();
        Scripted.recordFrames = true;
        std::string text;
        for (int line = 0; line < 40; ++line) {
            text += "ab\n";
        }
        Choose(text);
        const std::vector<Cell> before = Snapshot();
        QueueTypeAhead(KeyEsc);
        Scripted.pollsBeforeKey = polls;
        ViewFile(TestScreen(), TestSession(), TestHooks());
        // No frame means the viewer returned without waiting at its prompt.
        EXPECT_TRUE(Scripted.frames.empty());
        // The Esc must be used up here, or it would also answer whatever asks for a key next.
        EXPECT_EQ(KeysLeft(), 0u);
        // Unlike Esc at the prompt, this leaves the label alone too, so the whole screen is
        // compared.
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(ViewFileTest, F1AtThePromptShowsHelpThenBeeps) {
    Choose("Words.\n");
    QueueExtended(Scan::F1);
    QueueKey(KeyEsc); // closes the help page
    QueueKey('x');
    QueueKey(KeyEsc);
    ViewFile(TestScreen(), TestSession(), TestHooks());
    EXPECT_TRUE(SomeFrameShows("Lexoma reads and evaluates the first 100 words"));
    // One tone follows the help page and the other comes from "x"; neither key ends the prompt.
    EXPECT_EQ(CountSounds(Sound::Tone), 2);
    EXPECT_EQ(KeysLeft(), 0u);
    EXPECT_EQ(TextAt(2, 52, 61), " ESC=QUIT ");
}

TEST_F(ViewFileTest, NoViewerWithoutADocumentThatOpens) {
    struct Case {
        const char* what;
        bool choose;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {"nothing chosen yet", false, "File *.* Not Assigned."},
             {"the document has gone", true, "File doc.txt Not Found!"},
         }) {
        SCOPED_TRACE(c.what);
        StartScripted();
        Scripted.recordFrames = true;
        if (c.choose) {
            Choose("text");
            // The session still names the document, so its absence is noticed only when the viewer
            // tries to open it.
            std::remove(dir.Join("doc.txt").c_str());
        }
        const std::vector<Cell> before = Snapshot();
        ViewFile(TestScreen(), TestSession(), TestHooks());
        // The single frame is the wait at the error message, so the viewer's own prompt was not
        // reached.
        ASSERT_EQ(Scripted.frames.size(), 1u);
        EXPECT_TRUE(SomeFrameShows(c.message));
        EXPECT_FALSE(SomeFrameShows("Evaluation Sample of"));
        // The message box must also put back what it covered.
        EXPECT_EQ(Snapshot(), before);
    }
}

} // namespace
