// VIEW FILE shows UTF-8 text as the ASCII that an evaluation reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "documents/view_file.h"
#include "files/text_file.h"
#include "screen/io_check.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace {

class Utf8ViewTest : public ::testing::Test {
  protected:
    // Runs before dir is destroyed, so the session is reset while its document still exists.
    void TearDown() override { ResetTestApp(); }

    // The sample lines the viewer shows for a document of these bytes.
    std::vector<std::string> ViewLines(const std::string& bytes);

    scratch::Directory dir;
};

std::vector<std::string> Utf8ViewTest::ViewLines(const std::string& bytes) {
    StartScripted();
    Scripted.recordFrames = true;
    dir.WriteFile("doc.txt", bytes);
    Session& state = TestSession();
    state.DocumentPath = state.FileSpec = dir.Join("doc.txt");
    // The session is put into the state of a chosen document by hand, without going through Select
    // File.
    AssignTextFile(state.SampleFile, state.DocumentPath);
    state.FileSelected = true;
    QueueKey(KeyEsc);
    ViewFile(TestScreen(), TestSession(), TestHooks());
    std::vector<std::string> lines;
    // One frame means one wait for a key. The early return also protects the access to frames[0]
    // below.
    if (Scripted.frames.size() != 1) {
        ADD_FAILURE() << "the viewer did not wait once at its prompt";
        return lines;
    }
    for (int row = 6; row <= 21; ++row) {
        std::string text = FrameText(Scripted.frames[0], row, 3, 78);
        // On a blank row the search gives npos, and npos + 1 is 0, so the whole row is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        lines.push_back(text);
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

TEST_F(Utf8ViewTest, ShowsTheAsciiTheTextStandsFor) {
    std::vector<std::string> lines =
        ViewLines("\xEF\xBB\xBF“She doesn’t like the café,” he said—twice…\n"
                  "Ζ 中 😀 stay out; caf\xE9 keeps none of its 8-bit byte.\n");
    ASSERT_EQ(lines.size(), 2u);
    // The byte order mark vanishes, curly quotes become straight ones, and the dash gains a space
    // on either side.
    EXPECT_EQ(lines[0], "\"She doesn't like the cafe,\" he said -- twice...");
    // The three characters without an ASCII form drop out, but the space after each remains, hence
    // three leading blanks. The lone 0xE9 is not valid UTF-8 and drops out as well.
    EXPECT_EQ(lines[1], "   stay out; caf keeps none of its 8-bit byte.");
}

TEST_F(Utf8ViewTest, TheLineLimitCountsDeliveredCharacters) {
    // The em dash becomes four characters; the 76th ends the screen line.
    std::vector<std::string> lines = ViewLines(std::string(74, 'a') + "—b\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(74, 'a') + " -");
    EXPECT_EQ(lines[1], "- b");
}

} // namespace
