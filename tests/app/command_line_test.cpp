// lexoma's command line: what each kind of argument prints, the exit status
// it ends with, and where the program would start and with which document.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "documents/select_file.h"
#include "lexoma_version.h"
#include "support/program_session.h"
#include "support/repeat.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

// The command-line tests check only names, places and messages, so the wording matters just to the
// last test, which evaluates this text.
const std::string Prose = Repeat("The cat sat on the mat and looked at the bird. ", 12);

// What a stream received, read back from its temporary file.
std::string Contents(std::FILE* stream) {
    // Writing left the position at the end, so without this the loop would read nothing. C also
    // requires a repositioning or a flush between writing and reading the same stream.
    std::rewind(stream);
    std::string text;
    char buffer[512];
    size_t got;
    // A short count still carries bytes, so only a count of zero ends the loop. Appending by
    // length also keeps any NUL byte in the output.
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        text.append(buffer, got);
    }
    return text;
}

// Everything one call of ReadCommandLine produced, with both streams already copied into strings
// so that the temporary files can be closed.
struct Outcome {
    StartRequest request;
    std::string out, err;
};

// Runs the real parser inside the test process. A successful start also changes the process's
// working directory, so callers hold a WorkingDirectoryGuard. The arguments are taken by value
// because the parser gets writable pointers into them.
Outcome Read(std::vector<std::string> args) {
    // The program name takes argv[0], so {"texts"} is passed with a count of 2. It has to go in
    // before the pointers are collected, because inserting moves the strings they would point to.
    args.insert(args.begin(), "lexoma");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    // As for main, the list ends in a null pointer that the count leaves out; that is why the call
    // passes args.size() and not argv.size().
    argv.push_back(nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Outcome outcome;
    outcome.request = ReadCommandLine(static_cast<int>(args.size()), argv.data(), out, err);
    // Both streams must be read before they are closed, because closing a tmpfile deletes it.
    outcome.out = Contents(out);
    outcome.err = Contents(err);
    std::fclose(out);
    std::fclose(err);
    return outcome;
}

// An empty part is found in every text, so a caller that expects no output must compare with ""
// instead.
bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The rows of the table fill these fields by position, so a new or moved field means changing
// every row.
struct ArgumentCase {
    std::vector<std::string> args;
    bool start;
    CommandLineExit exit;
    std::string out;       // a part of standard output; empty: nothing at all
    std::string err;       // a part of standard error; empty: nothing at all
    // Empty stands for the scratch directory itself.
    std::string directory; // where it starts, under the scratch directory
    std::string document;
};

// Help and the version into a full disk: the failure is said, and the exit
// status is not success.
TEST(CommandLine, HelpThatCannotBeWrittenFails) {
    for (const char* option : {"--help", "--version"}) {
        std::string name = "lexoma";
        std::string given = option;
        char* argv[] = {name.data(), given.data(), nullptr};
        // Opening /dev/full succeeds and writes to it fail with ENOSPC. Short output may wait in
        // the stream's buffer until a flush, so the parser has to notice the failure before it
        // returns; the fclose below comes too late to affect the request.
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        std::FILE* err = std::tmpfile();
        StartRequest request = ReadCommandLine(2, argv, full, err);
        std::fclose(full);
        EXPECT_FALSE(request.Start) << option;
        EXPECT_EQ(request.Exit, CommandLineExit::OutputFailed) << option;
        // Compared whole, so a second message or a usage hint would fail the test.
        EXPECT_EQ(Contents(err), "lexoma: write error: No space left on device\n") << option;
        std::fclose(err);
    }
}

TEST(CommandLine, EachKindOfArgument) {
    constexpr auto Ok = CommandLineExit::Success;
    constexpr auto Usage = CommandLineExit::UsageError;
    const std::string version = std::string("lexoma (Lexoma) ") + LexomaVersion + "\n";
    // The leading newline pins the end of the message before it: nothing may stand between "No
    // such file or directory" and the hint.
    const std::string tryHelp = "\nTry 'lexoma --help' for more information.\n";
    const std::vector<ArgumentCase> cases = {
        {{"--help"}, false, Ok, "Usage: lexoma [DIRECTORY | FILE]\n", "", "", ""},
        {{"-h"}, false, Ok, "  -V, --version  show the version and exit\n", "", "", ""},
        {{"--version"},
         false,
         Ok,
         version + "Copyright (c) 2024 The Lexoma authors.\n",
         "",
         "",
         ""},
        {{"-V"}, false, Ok, "License MIT", "", "", ""},
        {{}, true, Ok, "", "", "", ""},
        {{"texts"}, true, Ok, "", "", "texts", ""},
        {{"texts/"}, true, Ok, "", "", "texts", ""},
        {{"texts/essay.txt"}, true, Ok, "", "", "texts", "essay.txt"},
        {{"top.txt"}, true, Ok, "", "", "", "top.txt"},
        {{"--", "-dash.txt"}, true, Ok, "", "", "", "-dash.txt"},
        {{"missing.txt"},
         false,
         Usage,
         "",
         "lexoma: missing.txt: No such file or directory" + tryHelp,
         "",
         ""},
        {{"texts/essay.txt/"},
         false,
         Usage,
         "",
         "lexoma: texts/essay.txt/: Not a directory\n",
         "",
         ""},
        {{"pipe"}, false, Usage, "", "lexoma: pipe: not a directory or a regular file\n", "", ""},
        {{"texts", "top.txt"},
         false,
         Usage,
         "",
         "lexoma: extra operand 'top.txt'" + tryHelp,
         "",
         ""},
        {{"--bogus"}, false, Usage, "", "lexoma: unrecognized option '--bogus'" + tryHelp, "", ""},
        {{"-x"}, false, Usage, "", "lexoma: invalid option -- 'x'\n", "", ""},
        {{"--help=now"}, false, Usage, "", "option '--help' doesn't allow an argument\n", "", ""},
        // Whatever the terminal would make of a name, it is shown harmless.
        {{"no\x1b]2;x\x07where"}, false, Usage, "", "lexoma: no?]2;x?where: No such file", "", ""},
    };
    for (const ArgumentCase& c : cases) {
        // Each case gets its own guard and directory, because a case such as "texts" leaves the
        // process inside that directory, where the next relative name would not be found.
        scratch::WorkingDirectoryGuard guard;
        scratch::Directory dir;
        dir.MakeDirectory("texts");
        dir.WriteFile("texts/essay.txt", Prose);
        dir.WriteFile("top.txt", Prose);
        dir.WriteFile("-dash.txt", Prose);
        // A plain open of a FIFO for reading waits for a writer, so this case would hang if the
        // parser opened the name before checking its kind.
        dir.MakeFifo("pipe");
        scratch::ChangeWorkingDirectory(dir.path);

        Outcome got = Read(c.args);
        // The checks below do not stop the loop, so each failure names its arguments to show which
        // row it belongs to.
        std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(got.request.Start, c.start) << shown;
        EXPECT_EQ(got.request.Exit, c.exit) << shown;
        EXPECT_EQ(got.request.DocumentName, c.document) << shown;
        if (c.out.empty()) {
            EXPECT_EQ(got.out, "") << shown;
        } else {
            EXPECT_TRUE(Holds(got.out, c.out)) << shown << " printed: " << got.out;
        }
        if (c.err.empty()) {
            EXPECT_EQ(got.err, "") << shown;
        } else {
            EXPECT_TRUE(Holds(got.err, c.err)) << shown << " printed: " << got.err;
        }
        // Refused arguments leave the directory field empty, so this also checks that a refusal
        // does not move the process.
        std::string expected = c.directory.empty() ? dir.path : dir.Join(c.directory);
        EXPECT_EQ(scratch::WorkingDirectory(), expected) << shown;
    }
}

TEST(CommandLine, AnAbsoluteFilePathStartsInItsDirectory) {
    scratch::WorkingDirectoryGuard guard;
    scratch::Directory dir;
    dir.MakeDirectory("texts");
    dir.WriteFile("texts/essay.txt", Prose);
    // The process has not entered the scratch directory here, so only the absolute path can lead
    // to the file.
    Outcome got = Read({dir.Join("texts/essay.txt")});
    EXPECT_TRUE(got.request.Start);
    EXPECT_EQ(got.request.DocumentName, "essay.txt");
    EXPECT_EQ(scratch::WorkingDirectory(), dir.Join("texts"));
}

TEST(CommandLine, AFileThatCannotBeReadIsRefusedBeforeTheScreen) {
    scratch::WorkingDirectoryGuard guard;
    scratch::Directory dir;
    dir.WriteFile("locked.txt", Prose);
    chmod(dir.Join("locked.txt").c_str(), 0);
    scratch::ChangeWorkingDirectory(dir.path);
    // Root may read a file whatever its mode bits say, so the refusal can only be seen as an
    // ordinary user.
    scratch::AsUnprivilegedUser({dir.path}, [] {
        Outcome got = Read({"locked.txt"});
        EXPECT_FALSE(got.request.Start);
        EXPECT_EQ(got.request.Exit, CommandLineExit::UsageError);
        EXPECT_TRUE(Holds(got.err, "lexoma: locked.txt: Permission denied\n")) << got.err;
    });
}

// The document given at start is chosen as the file list would choose it:
// the status line names it and an evaluation needs no other step.
TEST(CommandLine, TheStartDocumentIsChosenAndRatedAtOnce) {
    ProgramSession session;
    session.dir.WriteFile("essay.txt", Prose);
    SelectFileByName(TestScreen(), TestSession(), "essay.txt", TestHooks());
    EXPECT_TRUE(TestSession().FileSelected);
    EXPECT_EQ(TestSession().FileMask, "essay.txt");
    EXPECT_TRUE(Holds(RowText(24), "Current File : " + session.dir.Join("essay.txt")))
        << RowText(24);
    // Evaluates straight after the selection, with no file list in between; if this fails, the
    // check of what was shown would mean nothing, so the test stops.
    ASSERT_TRUE(session.EvaluateCommand(0, {KeyEsc}));
    EXPECT_TRUE(session.Showed("essay.txt Rudolf Flesh Reading Ease"));
}

} // namespace
