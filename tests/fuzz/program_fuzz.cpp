// Arbitrary key sequences through the whole program, in a directory of its
// own holding texts enough for the file list to scroll, a subdirectory, an
// unreadable file and a named pipe. Besides what the sanitizers catch, it
// checks at every key the program waits for:
// - the screen model is still 80 x 25 with the cursor on it;
// - no failed read is left with the document for some later check to show;
// - the working directory, the directory the next search reads, and the
//   document (by the file it has open, not only by its name) all lie inside
//   the directory;
// after every round of the menu bar, that the panels are as the main screen
// drew them (every dialog put back what it covered); and at the end of each
// input, that Esc alone reached the quit question and that nothing in the
// directory was changed.
//
// Why checking at every key read is enough to know that nothing outside was
// read: the program reads only by listing the directory of CurrentDir and by
// opening and reading SampleFile, and every such step is followed by a key
// read (the list, a report, a viewer, an error box or the menu) before any of
// those three can change again.
//
// A user may of course type a path outside. So that such a request is never
// taken for a fault, a key that would end the directory editor (Enter or Esc)
// while its text names an existing place outside is preceded by Ctrl-End,
// which empties the field; the program is only ever given key sequences a
// user could type, and typed text may hold "/", "." and "~" (HOME is the
// directory itself).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/menus.h"
#include "app/program.h"
#include "files/directory.h"
#include "screen/io_check.h"
#include "screen/keyboard.h"
#include "screen/scripted_backend.h"
#include "screen/text_screen.h"
#include "support/screen_rows.h"

namespace {
// The program the fuzzer drives.
App& FuzzApp() {
    static App app;
    return app;
}

const TextScreenRecord& FuzzModel() {
    return FuzzApp().screen.model;
}

std::string Root;     // the directory of texts, without a final "/"
std::string Launched; // where the fuzzer was started, for its relative paths
std::set<std::pair<dev_t, ino_t>> RootFiles;

// Back where the fuzzer was started, where it writes what it found.
void RemoveTexts() {
    if (Root.empty() || chdir(Launched.empty() ? "/" : Launched.c_str()) != 0) {
        return;
    }
    chmod((Root + "/locked.txt").c_str(), 0600);
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
}

// The directory goes too: an abort skips the exit handlers.
void Fail(const std::string& what) {
    std::fprintf(stderr, "program fuzz: %s\n", what.c_str());
    RemoveTexts();
    std::abort();
}

void Check(bool holds, const char* what) {
    if (!holds) {
        Fail(what);
    }
}

void WriteFile(const std::string& name, const std::string& bytes) {
    int fd = open((Root + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        Fail("cannot write " + name);
    }
    close(fd);
}

std::string Words(const char* sentence, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += sentence;
        text += i % 3 == 2 ? "\n" : " ";
    }
    return text;
}

void MakeTexts() {
    WriteFile("garden.txt",
              Words("The garden was quiet in the early morning and we sat by the wall.", 12));
    WriteFile("notes.txt", "Buy bread. Call the plumber before Friday.\r\n");
    WriteFile("list.doc", "apples pears plums cherries\n");
    WriteFile("program.exe", std::string("\x7f"
                                         "ELF\2\1\1\0\0\0",
                                         10));
    WriteFile(".hidden.txt", "Hidden. Never listed.\n");
    WriteFile("locked.txt", "Nobody may read this. It has no read permission.\n");
    chmod((Root + "/locked.txt").c_str(), 0);
    Check(mkfifo((Root + "/pipe.txt").c_str(), 0644) == 0, "cannot make the named pipe");
    Check(mkdir((Root + "/sub").c_str(), 0755) == 0, "cannot make the subdirectory");
    WriteFile("sub/memo.txt", Words("A memo in the subdirectory says very little.", 4));
    Check(mkdir((Root + "/sub/deeper").c_str(), 0755) == 0, "cannot make the subdirectory");
    WriteFile("sub/deeper/last.txt", "The end. Of the tree.\n");
    // Enough names for the list to scroll, and one that is an escape sequence.
    for (int i = 0; i < 53; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "n%02d.txt", i);
        WriteFile(name, "Number " + std::to_string(i) + ". A short text.\n");
    }
    WriteFile("\x1b[2J\x1b[31modd name.txt",
              Words("An odd name does not make an odd text, said the clerk.", 10));
}

// Everything about the tree that a write would change: names, kinds,
// permissions, sizes, modification times, and the change time, which every
// write and every change of permissions moves on and nothing can set back.
std::map<std::string, std::string> TreeState() {
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root)) {
        struct stat info;
        std::string path = entry.path().string();
        if (lstat(path.c_str(), &info) != 0) {
            Fail("cannot stat " + path);
        }
        state[path] = std::to_string(info.st_ino) + " " + std::to_string(info.st_mode) + " " +
                      std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_sec) +
                      "." + std::to_string(info.st_mtim.tv_nsec) + " " +
                      std::to_string(info.st_ctim.tv_sec) + "." +
                      std::to_string(info.st_ctim.tv_nsec);
    }
    return state;
}

std::map<std::string, std::string> InitialTree;

void CollectFiles() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root)) {
        struct stat info;
        if (lstat(entry.path().c_str(), &info) == 0) {
            RootFiles.insert({info.st_dev, info.st_ino});
        }
    }
}

// Whether a path, taken as the program takes it (home expanded, relative to
// the working directory), names nothing or something inside Root.
bool InsideRoot(const std::string& path) {
    std::string expanded = ExpandHomePath(path);
    if (expanded.empty()) {
        return true;
    }
    char* resolved = realpath(expanded.c_str(), nullptr);
    if (resolved == nullptr) {
        return true;
    }
    std::string real(resolved);
    std::free(resolved);
    return real == Root || real.compare(0, Root.size() + 1, Root + "/") == 0;
}

std::string WorkingDirectory() {
    char* path = getcwd(nullptr, 0);
    std::string result = path != nullptr ? path : "";
    std::free(path);
    return result;
}

// The directory editor is the only place the cursor shows.
bool EditingDirectory() {
    return CursorIsVisible(FuzzModel());
}

// The directory box is on the screen (perhaps under the help page, which
// leaves its corners showing): CurrentDir is the text being edited.
bool DirectoryBoxShown() {
    const TextScreenRecord& model = FuzzModel();
    return CellAt(model, 9, 7).ch == 0xC9 && CellAt(model, 17, 74).ch == 0xBC &&
           CellAt(model, 13, 9).ch == 0xDA && CellAt(model, 15, 72).ch == 0xD9;
}

void CheckState() {
    const TextScreenRecord& model = FuzzModel();
    Check(model.Columns == 80 && model.Rows == 25, "the screen is no longer 80 x 25");
    Check(model.CursorRow >= 1 && model.CursorRow <= 25 && model.CursorColumn >= 1 &&
              model.CursorColumn <= 80,
          "the cursor is off the screen");
    Check(model.WritePos >= 0 && model.WritePos <= ScreenCells,
          "the write position is off the screen");
    Check(!FuzzApp().session.SampleFile.failure.Failed(), "a failed read was never shown");
    std::string cwd = WorkingDirectory();
    if (cwd != Root && cwd.compare(0, Root.size() + 1, Root + "/") != 0) {
        Fail("the working directory left the texts: " + cwd);
    }
    if (!DirectoryBoxShown() && !InsideRoot(FuzzApp().session.CurrentDir)) {
        Fail("the next search would read outside: " + FuzzApp().session.CurrentDir);
    }
    const TextFile& file = FuzzApp().session.SampleFile;
    if (file.bound && !InsideRoot(file.path)) {
        Fail("the document lies outside: " + file.path);
    }
    if (TextFileIsOpen(file)) {
        struct stat info;
        if (fstat(file.fd, &info) != 0 || RootFiles.count({info.st_dev, info.st_ino}) != 1) {
            Fail("the open document is not one of the texts: " + file.path);
        }
    }
}

// Keys: the bytes below 32 and from 127 up pick a key of this table; the
// printable ones type themselves.
enum Special : uint8_t { TypedAheadEsc = 200, AnyPlain = 201, AnyExtended = 202 };

const KeyEvent Keys[32] = {
    {false, 27},          {false, 13},           {true, Scan::Up},
    {true, Scan::Down},   {true, Scan::Left},    {true, Scan::Right},
    {true, Scan::F1},     {true, Scan::Home},    {false, 8},
    {true, Scan::End},    {true, Scan::Del},     {true, Scan::CtrlEnd},
    {true, Scan::PgUp},   {true, Scan::PgDn},    {false, 'y'},
    {false, 'n'},         {true, Scan::Unknown}, {false, TypedAheadEsc},
    {false, AnyExtended}, {false, 13},           {false, 27},
    {true, Scan::Down},   {true, Scan::Right},   {false, AnyPlain},
    {false, 27},          {false, 13},           {true, Scan::Down},
    {true, Scan::Up},     {true, Scan::Left},    {true, Scan::Right},
    {false, 'Y'},         {false, 'N'},
};

const uint8_t* Input = nullptr;
size_t InputSize = 0;
size_t InputPos = 0;

bool NextByte(uint8_t& byte) {
    if (InputPos >= InputSize) {
        return false;
    }
    byte = Input[InputPos++];
    return true;
}

bool EndsEditing(const KeyEvent& key) {
    return !key.extended && (key.code == 13 || key.code == 27);
}

void Queue(const KeyEvent& key, bool typedAhead) {
    if (EditingDirectory() && EndsEditing(key) && !InsideRoot(FuzzApp().session.CurrentDir)) {
        Scripted.keys.push_back({KeyEvent{true, Scan::CtrlEnd}, false});
    }
    Scripted.keys.push_back({key, typedAhead});
}

// At each blocking read: check, then give the program its next key.
void BeforeRead() {
    CheckState();
    if (Scripted.next < Scripted.keys.size()) {
        return;
    }
    uint8_t byte = 0;
    if (!NextByte(byte)) {
        // The script is out: the next key is one of afterScript's.
        const KeyEvent& coming = Scripted.afterScript[static_cast<size_t>(Scripted.exhaustedReads) %
                                                      Scripted.afterScript.size()];
        if (EditingDirectory() && EndsEditing(coming) &&
            !InsideRoot(FuzzApp().session.CurrentDir)) {
            Scripted.keys.push_back({KeyEvent{true, Scan::CtrlEnd}, false});
        }
        return;
    }
    if (byte >= 32 && byte < 127) {
        Queue(KeyEvent{false, byte}, false);
        return;
    }
    KeyEvent key = Keys[byte % 32];
    uint8_t operand = 0;
    if (!key.extended && key.code == AnyPlain) {
        NextByte(operand);
        // A plain 0 would be the lead-in of an extended key; the terminal
        // never delivers one.
        Queue(KeyEvent{false, operand == 0 ? uint8_t{'0'} : operand}, false);
    } else if (!key.extended && key.code == AnyExtended) {
        NextByte(operand);
        Queue(KeyEvent{true, operand}, false);
    } else if (!key.extended && key.code == TypedAheadEsc) {
        // Enter now, and an Esc already waiting when the work it starts has
        // polled the keyboard a number of times.
        NextByte(operand);
        Queue(KeyEvent{false, 13}, false);
        Scripted.keys.push_back({KeyEvent{false, 27}, true});
        Scripted.pollsBeforeKey = operand * 8;
    } else {
        Queue(key, false);
    }
}

// Everything but the status line and the bar's highlight and Esc label:
// rows 3 to 23 and row 25.
bool PanelsMatch(const std::vector<Cell>& a, const std::vector<Cell>& b) {
    static_assert(sizeof(Cell) == 2, "cells compare byte by byte");
    auto rows = [&](int first, int last) {
        size_t start = static_cast<size_t>((first - 1) * ScreenColumns);
        size_t count = static_cast<size_t>((last - first + 1) * ScreenColumns);
        return std::memcmp(a.data() + start, b.data() + start, count * sizeof(Cell)) == 0;
    };
    return rows(3, 23) && rows(25, 25);
}

std::vector<Cell> Snapshot() {
    return std::vector<Cell>(FuzzModel().Cells, FuzzModel().Cells + ScreenCells);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lexoma-program-fuzz-XXXXXX").string();
    Check(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary directory");
    char* real = realpath(pattern.c_str(), nullptr);
    Check(real != nullptr, "cannot resolve the temporary directory");
    Root = real;
    std::free(real);
    Launched = WorkingDirectory();
    MakeTexts();
    CollectFiles();
    InitialTree = TreeState();
    setenv("HOME", Root.c_str(), 1);
    std::atexit(RemoveTexts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Check(chdir(Root.c_str()) == 0, "cannot enter the texts");
    Input = data;
    InputSize = size;
    InputPos = 0;
    ResetScripted();
    FlushKeys();
    FuzzApp().bar.pullDownItem = 0;
    Scripted.afterScript = {KeyEvent{false, 27}, KeyEvent{false, 'y'}};
    Scripted.beforeRead = BeforeRead;

    StartUp(FuzzApp());
    const std::vector<Cell> mainScreen = Snapshot();
    const std::string bar = ScreenRowText(FuzzModel(), 2);
    do {
        RunMenuBar(FuzzApp());
        Check(FuzzApp().bar.position <= 3 && !FuzzApp().bar.pullDownOpen,
              "the bar was left in a bad state");
        if (!FuzzApp().bar.quitRequested) {
            Check(PanelsMatch(Snapshot(), mainScreen), "a dialog did not put back the panels");
            Check(ScreenRowText(FuzzModel(), 2) == bar, "the bar does not read as at start");
        }
    } while (!FuzzApp().bar.quitRequested);
    CheckState();
    Check(Scripted.exhaustedReads < 100, "Esc did not lead to the quit question");
    Shutdown(FuzzApp());
    Check(!TextFileIsOpen(FuzzApp().session.SampleFile), "the document is left open");
    Scripted.beforeRead = nullptr;
    Check(TreeState() == InitialTree, "the directory of texts was changed");
    Check(chdir(Launched.c_str()) == 0, "cannot go back where the fuzzer started");
    return 0;
}
