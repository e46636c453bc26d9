// The ncursesw backend: the screen model on a real terminal, its keys,
// sounds and the way back to the shell.
#include "screen/terminal_backend.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include "present/cp437.h"
#include "screen/enlarge_request.h"
#include "screen/terminal_checks.h"
#include "screen/terminal_frames.h"
#include "screen/terminal_signals.h"
#include "screen/terminal_sounds.h"
#include "screen/text_screen.h"

namespace {

struct TerminalState {
    bool started = false;
    bool utf8 = false;
    ColourMode colourMode = ColourMode::Mono;
    int inputFd = STDIN_FILENO;
    // Too small for the 80 x 25 screen: only the request to enlarge shows.
    bool tooSmall = false;
    // What the terminal was last sent, to send only rows that changed.
    Cell shown[ScreenCells];
    bool rowShown[ScreenRows] = {};
    int cursorVisible = -1;
    // Frames drawn by the backend itself rather than by curses.
    bool ownFrames = false;
    FrameCodes codes;
    FrameState frame;
    std::string frameBytes;
    // Where a hidden cursor rests: a redraw of the whole screen puts it back.
    CursorPlace rest;
    // Input read ahead by the key decoder.
    int unread = -1;
    bool resizePending = false;
    // Reads that found nothing after the input said it was readable.
    int emptyReads = 0;
    timespec lastPoll{};
};

TerminalState terminal;

// Not a curses key: curses hands out codes to user-defined keys from
// KEY_MAX upwards, and its key tables hold 16-bit codes.
constexpr int PrivateCtrlEndCode = 0x7E00;

// Where a hidden cursor is parked between updates.
constexpr int HiddenCursorRow = 2;

// Looking at the input costs a system call; the sample reader polls before
// every character, so one look per interval is plenty.
constexpr long PollIntervalNanoseconds = 250'000;

void AtExit() {
    if (terminal.started && !isendwin()) {
        endwin();
    }
}

[[noreturn]] void EndAfterLostInput() {
    // Standard input ended or the terminal went away without a hangup signal:
    // leave as a hangup would, with whatever can still be put back.
    EndBySignal(SIGHUP);
}

void ActOnPendingSignal() {
    if (int signal = PendingEndSignal(); signal != 0) {
        EndBySignal(signal);
    }
}

void SetUpColours() {
    const char* noColour = std::getenv("NO_COLOR");
    bool noColourSet = noColour != nullptr && noColour[0] != '\0';
    if (!noColourSet && has_colors()) {
        start_color();
    }
    terminal.colourMode = ChooseColourMode(noColourSet, has_colors(), COLORS, COLOR_PAIRS);
    if (terminal.colourMode == ColourMode::Colour16) {
        // Every cell is drawn in a pair of its own, so pair 0 can stay the
        // terminal's own colours: curses then ends each update with a plain
        // reset instead of also setting white on black, ten bytes less for
        // every key.
        use_default_colors();
    } else if (terminal.colourMode == ColourMode::Colour8) {
        // White on black is pair 0 here.
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    }
    for (short pair = 1; pair <= LastPairOf(terminal.colourMode); ++pair) {
        PairColours colours = ColoursOfPair(pair, terminal.colourMode);
        init_pair(pair, colours.foreground, colours.background);
    }
}

void DefineKeyIfUnknown(const char* sequence, int code) {
    if (key_defined(sequence) == 0) {
        define_key(sequence, code);
    }
}

void SetUpKeys() {
    int ctrlEnd = 0;
    const char* kend5 = tigetstr("kEND5");
    if (kend5 != nullptr && kend5 != reinterpret_cast<const char*>(-1)) {
        ctrlEnd = key_defined(kend5);
    }
    if (ctrlEnd <= 0) {
        ctrlEnd = PrivateCtrlEndCode;
    }
    RegisterCtrlEndCode(ctrlEnd);
    // Terminals send Ctrl-End in several ways, whatever their description says.
    for (const char* sequence : {"\033[1;5F", "\033[8^", "\033[4;5~", "\033[1;5~"}) {
        int known = key_defined(sequence);
        if (known > KEY_MAX) {
            RegisterCtrlEndCode(known);
        }
        DefineKeyIfUnknown(sequence, ctrlEnd);
    }
    // The other forms of the keys we use, for terminals that send the cursor
    // and editing keys in the mode their description does not expect.
    struct Alternate {
        const char* sequence;
        int key;
    };
    static constexpr Alternate Alternates[] = {
        {"\033[A", KEY_UP},    {"\033OA", KEY_UP},     {"\033[B", KEY_DOWN},
        {"\033OB", KEY_DOWN},  {"\033[C", KEY_RIGHT},  {"\033OC", KEY_RIGHT},
        {"\033[D", KEY_LEFT},  {"\033OD", KEY_LEFT},   {"\033[H", KEY_HOME},
        {"\033OH", KEY_HOME},  {"\033[1~", KEY_HOME},  {"\033[7~", KEY_HOME},
        {"\033[F", KEY_END},   {"\033OF", KEY_END},    {"\033[4~", KEY_END},
        {"\033[8~", KEY_END},  {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
        {"\033[3~", KEY_DC},   {"\033OP", KEY_F(1)},   {"\033[11~", KEY_F(1)},
        {"\033[[A", KEY_F(1)}, {"\033OM", KEY_ENTER},
    };
    for (const Alternate& alternate : Alternates) {
        DefineKeyIfUnknown(alternate.sequence, alternate.key);
    }
}

// The strings that take the terminal out of full-screen mode, for the crash
// handler, which cannot ask curses.
std::string RestoreBytes() {
    return FlashEndBytes() + TerminalString("sgr0") + TerminalString("cnorm") +
           TerminalString("rmkx") + TerminalString("rmcup");
}

void InvalidateRows() {
    std::fill(std::begin(terminal.rowShown), std::end(terminal.rowShown), false);
}

void ShowEnlargeRequest(int lines, int columns) {
    mvaddnstr(0, 0, EnlargeRequest(lines, columns).c_str(), columns);
}

void TakeTerminalSize() {
    int lines = 0, columns = 0;
    getmaxyx(stdscr, lines, columns);
    terminal.tooSmall = lines < ScreenRows || columns < ScreenColumns;
    werase(stdscr);
    if (terminal.tooSmall) {
        ShowEnlargeRequest(lines, columns);
    }
    InvalidateRows();
    terminal.cursorVisible = -1;
    if (terminal.ownFrames) {
        // Curses clears the screen (and shows the request); its window then
        // stays untouched, so that reading a key never redraws it.
        clearok(curscr, TRUE);
        wnoutrefresh(stdscr);
        doupdate();
        terminal.frame = FrameState{};
    }
}

void DrawWideRow(const TextScreenRecord& model, int row) {
    cchar_t line[ScreenColumns];
    const Cell* cells = model.Cells + row * ScreenColumns;
    for (int column = 0; column < ScreenColumns; ++column) {
        wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode[cells[column].ch]), L'\0'};
        CellLook look = LookOf(cells[column].attr, terminal.colourMode);
        setcchar(&line[column], glyph, look.attrs, look.pair, nullptr);
    }
    mvadd_wchnstr(row, 0, line, ScreenColumns);
}

void DrawNarrowRow(const TextScreenRecord& model, int row) {
    chtype line[ScreenColumns];
    const Cell* cells = model.Cells + row * ScreenColumns;
    for (int column = 0; column < ScreenColumns; ++column) {
        CellLook look = LookOf(cells[column].attr, terminal.colourMode);
        line[column] = NarrowGlyph(cells[column].ch) | look.attrs | COLOR_PAIR(look.pair);
    }
    mvaddchnstr(row, 0, line, ScreenColumns);
}

void DrawChangedRows(const TextScreenRecord& model) {
    for (int row = 0; row < ScreenRows; ++row) {
        const Cell* cells = model.Cells + row * ScreenColumns;
        Cell* shown = terminal.shown + row * ScreenColumns;
        if (terminal.rowShown[row] && std::equal(cells, cells + ScreenColumns, shown)) {
            continue;
        }
        if (terminal.utf8) {
            DrawWideRow(model, row);
        } else {
            DrawNarrowRow(model, row);
        }
        std::copy(cells, cells + ScreenColumns, shown);
        terminal.rowShown[row] = true;
    }
}

void ShowCursor(bool visible) {
    if (terminal.cursorVisible != static_cast<int>(visible)) {
        curs_set(visible ? 1 : 0);
        terminal.cursorVisible = visible;
    }
}

void WriteFrameBytes(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return; // the terminal is gone: the input side ends the program
        }
        done += static_cast<size_t>(put);
    }
}

int DiscardOutput(int) {
    return 0;
}

// Curses resets the attributes when it leaves or draws again: it has to know
// what the terminal is in.
void TellCursesTheLook() {
    if (terminal.frame.look >= 0) {
        CellLook look = LookOf(static_cast<uint8_t>(terminal.frame.look), terminal.colourMode);
        vid_puts(look.attrs, look.pair, nullptr, DiscardOutput);
    }
}

void PresentOwnFrame(const TextScreenRecord& model) {
    bool visible = !terminal.tooSmall && CursorIsVisible(model);
    if (!visible) {
        ShowCursor(false);
    }
    if (terminal.tooSmall) {
        wnoutrefresh(stdscr);
        doupdate();
    } else {
        bool redraw = std::find(std::begin(terminal.rowShown), std::end(terminal.rowShown),
                                false) != std::end(terminal.rowShown);
        CursorPlace place;
        if (visible) {
            place.row = std::clamp(model.CursorRow, 1, ScreenRows) - 1;
            place.column = std::clamp(model.CursorColumn, 1, ScreenColumns) - 1;
        } else if (redraw) {
            place = terminal.rest;
        }
        terminal.frameBytes.clear();
        AppendFrame(terminal.frameBytes, terminal.codes, terminal.colourMode, terminal.shown,
                    terminal.rowShown, model, place, terminal.frame);
        terminal.rest = {terminal.frame.row, terminal.frame.column, terminal.frame.waitsToWrap};
        std::copy(model.Cells, model.Cells + ScreenCells, terminal.shown);
        std::fill(std::begin(terminal.rowShown), std::end(terminal.rowShown), true);
        WriteFrameBytes(terminal.frameBytes);
        TellCursesTheLook();
    }
    if (visible) {
        ShowCursor(true);
    }
}

void Present(const TextScreenRecord& model) {
    if (terminal.ownFrames) {
        PresentOwnFrame(model);
        return;
    }
    bool visible = !terminal.tooSmall && CursorIsVisible(model);
    if (!visible) {
        ShowCursor(false);
    }
    if (!terminal.tooSmall) {
        DrawChangedRows(model);
        // A hidden cursor waits at the start of the menu bar's row: most keys
        // change that row or the pull-downs under it, so it gets there with a
        // carriage return and on to the next change with a short move.
        int row = visible ? std::clamp(model.CursorRow, 1, ScreenRows) : HiddenCursorRow;
        int column = visible ? std::clamp(model.CursorColumn, 1, ScreenColumns) : 1;
        wmove(stdscr, row - 1, column - 1);
    }
    wnoutrefresh(stdscr);
    doupdate();
    if (visible) {
        ShowCursor(true);
    }
}

// True when input arrives within the time a terminal may take between the
// bytes of one sequence (a slow link can split them).
bool InputArrivesSoon() {
    constexpr int SequenceGapMilliseconds = 100;
    if (PendingEndSignal() != 0) {
        return false;
    }
    pollfd input = {terminal.inputFd, POLLIN, 0};
    return poll(&input, 1, SequenceGapMilliseconds) > 0 && (input.revents & POLLIN);
}

// The next input curses has without waiting (after ESC it waits the short
// escape delay), or when the rest of a sequence is expected, once it comes:
// a byte, a KEY_ code, or -1.
int NextInput(Follow follow) {
    if (terminal.unread >= 0) {
        int c = terminal.unread;
        terminal.unread = -1;
        return c;
    }
    int c = wgetch(stdscr);
    if (c == ERR && follow == Follow::Expected && InputArrivesSoon()) {
        c = wgetch(stdscr);
    }
    if (c == KEY_RESIZE) {
        terminal.resizePending = true;
        return -1;
    }
    return c == ERR ? -1 : c;
}

// Nothing of the program can be reached from a terminal that stays too
// small; Esc and Ctrl-C there end it.
bool LeavesAtEnlargeRequest(const KeyEvent& key) {
    constexpr uint8_t Esc = 27, CtrlC = 3;
    return !key.extended && (key.code == Esc || key.code == CtrlC);
}

[[noreturn]] void LeaveFromEnlargeRequest() {
    EndFlashIfDue(true);
    endwin();
    std::fprintf(stderr, "lexoma: the terminal is smaller than 80 x 25\n");
    std::exit(1);
}

// Decodes one key if input is waiting. Keys typed while the terminal is too
// small are dropped with the tone of a key without meaning: the user cannot
// see what they would do.
bool ReadWaitingKey(const TextScreenRecord& model, KeyEvent& key, bool& gotInput) {
    gotInput = false;
    bool typedWhileSmall = terminal.tooSmall;
    int first = NextInput(Follow::IfWaiting);
    if (first >= 0) {
        gotInput = true;
        terminal.emptyReads = 0;
        key = DecodeInput(first, NextInput, terminal.unread);
    }
    if (terminal.resizePending) {
        terminal.resizePending = false;
        TakeTerminalSize();
        // The terminal may have cut or moved what it showed: send it all.
        if (!terminal.ownFrames) {
            clearok(curscr, TRUE);
        }
        Present(model);
    }
    if (first >= 0 && typedWhileSmall) {
        if (LeavesAtEnlargeRequest(key)) {
            LeaveFromEnlargeRequest();
        }
        RequestTone();
        return false;
    }
    return first >= 0;
}

// Blocks until input, a signal or a resize may have arrived.
void WaitForInput() {
    pollfd fds[2] = {{terminal.inputFd, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
    int ready = poll(fds, SignalWakeFd() >= 0 ? 2 : 1, MillisecondsUntilFlashEnds());
    if (ready < 0) {
        if (errno == EINTR) {
            return; // a resize, or a signal the key loop acts on
        }
        EndAfterLostInput();
    }
    if (ready == 0) {
        EndFlashIfDue();
        return;
    }
    if (fds[1].revents != 0) {
        DrainSignalWakeups();
        return;
    }
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
        EndAfterLostInput();
    }
    // Readable but nothing to read, again and again: the input is at its end.
    if (++terminal.emptyReads > 3) {
        EndAfterLostInput();
    }
}

bool PollIntervalPassed() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long elapsed = (now.tv_sec - terminal.lastPoll.tv_sec) * 1'000'000'000L +
                   (now.tv_nsec - terminal.lastPoll.tv_nsec);
    if (elapsed < PollIntervalNanoseconds) {
        return false;
    }
    terminal.lastPoll = now;
    return true;
}

} // namespace

void BackendInit() {
    if (terminal.started) {
        return;
    }
    RefuseUnusableTerminal();
    std::setlocale(LC_ALL, "");
    terminal.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    terminal.inputFd = STDIN_FILENO;
    InstallEndSignals(STDOUT_FILENO);
    // The size comes from the terminal itself: LINES and COLUMNS in the
    // environment are often stale. Curses is not told to ignore them
    // (use_env(FALSE)), because it then also stops asking the terminal and
    // never sees a resize; the program starts no other programs, so they can
    // simply go.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    if (newterm(nullptr, stdout, stdin) == nullptr) {
        const char* type = std::getenv("TERM");
        std::fprintf(stderr, "lexoma: cannot use the terminal type \"%s\"\n",
                     type != nullptr ? type : "");
        std::exit(1);
    }
    terminal.started = true;
    std::atexit(AtExit);
    if (std::getenv("ESCDELAY") == nullptr) {
        set_escdelay(25);
    }
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    SetUpColours();
    terminal.codes = FrameCodesOfTerminal();
    terminal.ownFrames = CanDrawOwnFrames(terminal.codes, terminal.colourMode, terminal.utf8);
    SetUpKeys();
    SetUpSounds(terminal.inputFd);
    InstallCrashRestore(RestoreBytes());
    TakeTerminalSize();
}

BackendDisplayInfo BackendDetectDisplay() {
    return BackendDisplayInfo{terminal.colourMode != ColourMode::Mono};
}

void BackendPresent(const TextScreenRecord& model) {
    ActOnPendingSignal();
    if (terminal.started) {
        EndFlashIfDue();
        Present(model);
    }
}

KeyEvent BackendWaitKey(const TextScreenRecord& model) {
    for (;;) {
        BackendPresent(model);
        KeyEvent key;
        bool gotInput = false;
        if (ReadWaitingKey(model, key, gotInput)) {
            return key;
        }
        ActOnPendingSignal();
        if (!gotInput && !terminal.resizePending) {
            // Sounds wait for the keys, never the other way round: those
            // of a burst of keys become one.
            GiveRequestedSounds();
            WaitForInput();
        }
    }
}

bool BackendPollKey(const TextScreenRecord& model, KeyEvent& key) {
    ActOnPendingSignal();
    if (!terminal.started || (terminal.unread < 0 && !PollIntervalPassed())) {
        return false;
    }
    EndFlashIfDue();
    bool gotInput = true;
    while (gotInput) {
        if (ReadWaitingKey(model, key, gotInput)) {
            return true;
        }
    }
    return false;
}

void BackendFlushKeys() {
    if (terminal.started) {
        flushinp();
    }
    terminal.unread = -1;
}

void BackendAfterInterruptedCall() {
    ActOnPendingSignal();
}

void BackendBell() {
    if (terminal.started) {
        RequestBell();
    }
}

void BackendTone() {
    if (terminal.started) {
        RequestTone();
    }
}

void BackendShutdown(const TextScreenRecord& model, int cursorRow, int cursorColumn) {
    if (!terminal.started) {
        return;
    }
    ActOnPendingSignal();
    EndFlashIfDue(true);
    endwin();
    std::string picture =
        ClosingPicture(model, terminal.colourMode, terminal.utf8, cursorRow, cursorColumn);
    std::fwrite(picture.data(), 1, picture.size(), stdout);
    std::fflush(stdout);
    terminal.started = false;
}
