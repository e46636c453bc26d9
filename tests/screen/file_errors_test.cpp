/*
 * Follows a failed file operation from errno to a DOS-style code, from the code to its message,
 * and on to the error box. The code waits in the global PendingIoResult until CheckIoFailed shows
 * it and clears it. The messages also draw on the file mask, drive and directory in ProgramState,
 * so these have to be set before a message is built.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "app/state.h"
#include "screen/file_errors.h"
#include "support/screen_test.h"

namespace {

// The codes and ProgramState are globals that outlive a test, so they are set to known values
// before each one.
class FileErrorsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartScripted();
        PendingIoResult = 0;
        SearchError = 0;
        ProgramState.FileMask = "SAMPLE.TXT";
        ProgramState.DriveSpec = "";
    }
};

TEST_F(FileErrorsTest, MessagesByCode) {
    struct Case {
        int code;
        std::string message;
    };
    ProgramState.PathDir = std::string(40, 'd');
    // Codes without a text of their own print the number right-aligned in four places, as 7, 1000
    // and -5 show. Code 241 is built from PathDir, here 40 characters long. With an empty
    // DriveSpec the drive messages simply start or end without a drive.
    for (const Case& c : std::vector<Case>{
             {2, "File SAMPLE.TXT Not Found!"},
             {3, "Invalid Path!"},
             {4, "File SAMPLE.TXT Not Open!"},
             {5, "Access denied to File SAMPLE.TXT"},
             {6, "SAMPLE.TXT is an Invalid File Handle"},
             {18, "No files found on current drive or directory!"},
             {100, "Drive Disk Read Error!"},
             {102, "File SAMPLE.TXT Not Assigned."},
             {103, "File SAMPLE.TXT Not Open."},
             {152, "Drive NOT Ready!   Please insert a disk."},
             {157, "General Error Reading Disk in Drive !"},
             {162, "General Error Reading Disk in Drive !"},
             {7, "Unknown DOS Error Number :    7"},
             {1000, "Unknown DOS Error Number : 1000"},
             {-5, "Unknown DOS Error Number :   -5"},
             {241, std::string(40, 'd') + " Directory"},
         }) {
        EXPECT_EQ(IoMessage(c.code), c.message) << c.code;
    }
}

TEST_F(FileErrorsTest, DriveAndMaskArePlacedWithoutBlanks) {
    ProgramState.DriveSpec = "A:";
    EXPECT_EQ(IoMessage(152), "A:Drive NOT Ready!   Please insert a disk.");
    ProgramState.FileMask = "*.*";
    EXPECT_EQ(IoMessage(2), "File *.* Not Found!");
}

TEST_F(FileErrorsTest, LongOrHostileNamesKeepTheMessageReadable) {
    // The 64-character mask must shrink for the message to stay within 50. The cut falls in the
    // name, marked by '~', so the words that tell what went wrong survive.
    ProgramState.FileMask = std::string(60, 'n') + ".txt";
    std::string message = IoMessage(2);
    EXPECT_LE(message.size(), 50u);
    EXPECT_EQ(message.substr(message.size() - 12), "~ Not Found!");
    ProgramState.FileMask = "evil\x1b[2J.txt";
    // The escape byte is shown as '?', so it cannot act as a terminal control sequence.
    EXPECT_EQ(IoMessage(5), "Access denied to File evil?[2J.txt");
}

TEST_F(FileErrorsTest, ErrnoMapping) {
    struct Case {
        int err, code;
    };
    // Several errno values share one code, as ENOTDIR, ELOOP and ENAMETOOLONG all give 3.
    for (const Case& c : std::vector<Case>{{ENOENT, 2},
                                           {ENOTDIR, 3},
                                           {ELOOP, 3},
                                           {ENAMETOOLONG, 3},
                                           {EMFILE, 4},
                                           {ENFILE, 4},
                                           {EACCES, 5},
                                           {EPERM, 5},
                                           {EISDIR, 5},
                                           {ENXIO, 5},
                                           {ENODEV, 5},
                                           {EBADF, 6},
                                           {ENOMEM, 8},
                                           {EIO, 100},
                                           {ENOSPC, 101},
                                           {EROFS, 150},
                                           {ENOMEDIUM, 152}}) {
        EXPECT_EQ(IoCodeFromErrno(c.err), c.code) << c.err;
    }
    // An unmapped errno whose number is also a table code is not taken for it.
    ASSERT_EQ(EXDEV, 18);
    // Code 18 already means that no files were found, so EXDEV must come back as a different code.
    // That code still carries the errno, since the message prints 18.
    int code = IoCodeFromErrno(EXDEV);
    EXPECT_NE(code, 18);
    EXPECT_EQ(IoMessage(code), "Unknown DOS Error Number :   18");
}

TEST_F(FileErrorsTest, CheckIoShowsOnceAndClears) {
    EXPECT_FALSE(CheckIoFailed());
    EXPECT_FALSE(ProgramState.IoFailed);
    EXPECT_TRUE(Scripted.sounds.empty());

    // A leftover search error is planted to show that the check clears it together with the
    // pending result. The code itself stays readable in LastIoCode afterwards.
    SearchError = 18;
    std::vector<Cell> before = Snapshot();
    Scripted.recordFrames = true;
    SetIoResult(2);
    QueueTypeAhead('k'); // typed ahead: discarded, not read by the box
    QueueKey(27);
    EXPECT_TRUE(CheckIoFailed());
    EXPECT_EQ(LastIoCode, 2);
    EXPECT_TRUE(ProgramState.IoFailed);
    EXPECT_EQ(SearchError, 0);
    EXPECT_EQ(PendingIoResult, 0);
    EXPECT_EQ(CountSounds(Sound::Bell), 1);
    EXPECT_EQ(CountSounds(Sound::Tone), 0);
    EXPECT_EQ(Snapshot(), before);
    // The box is gone by now, so its look comes from the recorded frame. The 26 characters plus 6
    // make 32 columns, starting at 40 - 16 = 24 with the text three further in.
    const std::vector<Cell>& shown = Scripted.frames.at(0);
    EXPECT_EQ(FrameText(shown, 13, 27, 52), "File SAMPLE.TXT Not Found!");
    EXPECT_EQ(FrameText(shown, 11, 24, 24), "\xC9"); // double frame
    EXPECT_EQ(FrameAttr(shown, 11, 24), 0x40);
    EXPECT_EQ(FrameAttr(shown, 13, 27), 0x4F);

    EXPECT_FALSE(CheckIoFailed()); // a second check finds nothing
}

// Here the extra key comes after the Esc, so the flush on opening is not enough: the queue has to
// be emptied again after closing, or 'k' would reach whatever reads keys next.
TEST_F(FileErrorsTest, AKeyTypedWhileTheBoxClosesIsDiscarded) {
    SetIoResult(2);
    QueueKey(27);
    QueueTypeAhead('k'); // waiting when the box has gone
    EXPECT_TRUE(CheckIoFailed());
    EXPECT_EQ(KeysLeft(), 0u);
}

} // namespace
