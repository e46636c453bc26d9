// The failures of file and directory operations: the message of each code,
// the names it places, the mapping of errno, and the error box that shows it.
#include <gtest/gtest.h>

#include <cerrno>

#include "files/io_failure.h"
#include "files/session.h"
#include "screen/io_check.h"
#include "support/screen_test.h"

namespace {

// The message of a failure that names no document, with the file mask the
// session holds.
std::string MessageOf(int code, const std::string& directory = std::string()) {
    // The cast lets a plain number through, so the tests can ask for codes the table does not
    // know, such as 7 or -5.
    return IoMessage(IoFailure{static_cast<IoResult>(code), {}}, "SAMPLE.TXT", directory);
}

// Each test gets a new fixture and so a new session, while Scripted lives outside it and is
// started again before every test. The mask set here is the name that messages and the error box
// fall back on when a failure carries no document.
class FileErrorsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartScripted();
        session.FileMask = "SAMPLE.TXT";
    }

    Session session;
};

TEST_F(FileErrorsTest, MessagesByCode) {
    struct Case {
        int code;
        std::string message;
    };
    // No drive is known here, so its place stays empty: 152 begins with "Drive" and 157 ends in
    // "Drive !". An unknown code is padded to four places, which gives three blanks before 7 and
    // none before 1000.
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
        // Every row passes the directory of 40 letters, but only 241 places it, and uncut.
        EXPECT_EQ(MessageOf(c.code, std::string(40, 'd')), c.message) << c.code;
    }
}

TEST_F(FileErrorsTest, DriveMaskAndDocumentArePlacedWithoutBlanks) {
    IoMessageNames names;
    names.drive = "A:";
    EXPECT_EQ(IoMessageFor(IoResult::DriveNotReady, names),
              "A:Drive NOT Ready!   Please insert a disk.");
    EXPECT_EQ(IoMessage(IoFailure{IoResult::FileNotFound, {}}, "*.*", ""), "File *.* Not Found!");
    // A failure that names its document is named by it, not by the mask.
    EXPECT_EQ(IoMessage(FailureOfFile("/some/where/essay.txt", IoResult::FileNotFound), "*.*", ""),
              "File essay.txt Not Found!");
}

TEST_F(FileErrorsTest, LongOrHostileNamesKeepTheMessageReadable) {
    const IoFailure notFound{IoResult::FileNotFound, {}};
    // Uncut, the message would have 80 characters: 5 for "File ", 64 for the name and 11 for " Not
    // Found!". The limit of 50 leaves the name at most 34, its closing "~" included, so the cut
    // falls on the name and the reason stays whole.
    std::string message = IoMessage(notFound, std::string(60, 'n') + ".txt", "");
    EXPECT_LE(message.size(), 50u);
    EXPECT_EQ(message.substr(message.size() - 12), "~ Not Found!");
    // The escape byte would start a control sequence on a terminal. It alone turns into "?", and
    // the printable rest stays.
    EXPECT_EQ(IoMessage(IoFailure{IoResult::AccessDenied, {}}, "evil\x1b[2J.txt", ""),
              "Access denied to File evil?[2J.txt");
}

TEST_F(FileErrorsTest, ErrnoMapping) {
    struct Case {
        int err, code;
    };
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
        EXPECT_EQ(static_cast<int>(IoCodeFromErrno(c.err)), c.code) << c.err;
    }
    // An unmapped errno whose number is also a table code is not taken for it.
    ASSERT_EQ(EXDEV, 18);
    // The result differs from NoMoreFiles and yet its message shows 18, so the code has to keep
    // the errno recognizable as one outside the table.
    IoResult code = IoCodeFromErrno(EXDEV);
    EXPECT_NE(code, IoResult::NoMoreFiles);
    EXPECT_EQ(MessageOf(static_cast<int>(code)), "Unknown DOS Error Number :   18");
}

TEST_F(FileErrorsTest, AFailureIsShownInTheErrorBox) {
    // A default failure means success: no box, no sound, and no wait for a key, since none is
    // queued.
    EXPECT_FALSE(ShowIoFailure(TestScreen(), IoFailure(), session));
    EXPECT_TRUE(Scripted.sounds.empty());

    std::vector<Cell> before = Snapshot();
    // The box is gone when the call returns, so its look can only be checked in the recorded
    // frames; the live screen must equal the snapshot again.
    Scripted.recordFrames = true;
    QueueTypeAhead('k'); // typed ahead: discarded, not read by the box
    QueueKey(KeyEsc);
    EXPECT_TRUE(ShowIoFailure(TestScreen(), IoFailure{IoResult::FileNotFound, {}}, session));
    EXPECT_EQ(CountSounds(Sound::Bell), 1);
    EXPECT_EQ(CountSounds(Sound::Tone), 0);
    EXPECT_EQ(Snapshot(), before);
    const std::vector<Cell>& shown = Scripted.frames.at(0);
    // The message fills columns 27 to 52 exactly, 26 characters; the frame's corner lies two rows
    // above and three columns to the left.
    EXPECT_EQ(FrameText(shown, 13, 27, 52), "File SAMPLE.TXT Not Found!");
    EXPECT_EQ(FrameText(shown, 11, 24, 24), "\xC9"); // double frame
    EXPECT_EQ(FrameAttr(shown, 11, 24), 0x40);
    EXPECT_EQ(FrameAttr(shown, 13, 27), 0x4F);
}

TEST_F(FileErrorsTest, AKeyTypedWhileTheBoxClosesIsDiscarded) {
    QueueKey(KeyEsc);
    // Queued behind Esc, this key is not what closes the box. Left waiting, it would answer
    // whatever asks for a key next.
    QueueTypeAhead('k'); // waiting when the box has gone
    EXPECT_TRUE(ShowIoFailure(TestScreen(), IoFailure{IoResult::FileNotFound, {}}, session));
    EXPECT_EQ(KeysLeft(), 0u);
}

} // namespace
