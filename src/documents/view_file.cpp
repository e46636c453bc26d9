#include "documents/view_file.h"

#include "engine/sample_reader.h"
#include "files/text_file.h"
#include "present/display_text.h"
#include "screen/frames.h"
#include "screen/help.h"
#include "screen/io_check.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {
constexpr uint8_t CarriageReturn = 13, LineFeed = 10;
constexpr int LineLength = 76, ShownLines = 16;
const std::string TitleLabel = "Evaluation Sample of ";

struct SampleReading {
    Screen& screen;
    Session& session;
    int line = 0;
    int words = 0;
    uint8_t previous = 0; // the character read before, across line ends
    bool stopped = false; // Esc or a read error ended the reading early
};

// The end test reads ahead, so it may meet a read error as well.
bool AtEnd(SampleReading& reading) {
    bool atEnd = TextFileAtEnd(reading.session.SampleFile);
    if (ShowIoFailure(reading.screen, TakeFailure(reading.session.SampleFile), reading.session)) {
        reading.stopped = true;
        return true;
    }
    return atEnd;
}

// Reads one screen line: up to 76 characters read, a CR, an LF that does not
// directly follow a CR, or the end of the file.
std::string ReadScreenLine(SampleReading& reading) {
    TextFile& file = reading.session.SampleFile;
    std::string buffer;
    for (int count = 1;; ++count) {
        if (PollKey(reading.screen.model) == Key::Escape) {
            reading.stopped = true;
            return buffer;
        }
        uint8_t ch = ReadTextByte(file);
        if (ShowIoFailure(reading.screen, TakeFailure(file), reading.session)) {
            reading.stopped = true;
            return buffer;
        }
        bool endsLine =
            ch == CarriageReturn || (ch == LineFeed && reading.previous != CarriageReturn);
        reading.previous = ch;
        // Control characters and bytes above ASCII are read but not shown.
        if (ch >= 32 && ch < 128) {
            buffer += static_cast<char>(ch);
        }
        if (count >= LineLength || endsLine) {
            return buffer;
        }
        if (AtEnd(reading)) {
            return buffer;
        }
    }
}

// Reads and shows the screen lines; false when Esc or a read error ended
// the reading early.
bool ShowLines(Screen& screen, Session& session) {
    SampleReading reading{screen, session};
    bool done = false;
    while (!done) {
        ++reading.line;
        std::string buffer = ReadScreenLine(reading);
        if (reading.stopped) {
            return false;
        }
        reading.words += lexoma::engine::WordCount(buffer);
        WriteAt(screen.model, reading.line + 5, 3, screen.colors.ValueAttr, buffer);
        // Nothing after the sixteenth line is shown, so nothing more is read.
        done = reading.line >= ShownLines || reading.words >= lexoma::engine::SampleWords ||
               AtEnd(reading);
    }
    return !reading.stopped;
}

} // namespace

void ShowSample(Screen& screen, Session& session, const ScreenHooks& hooks) {
    const ColorSchemeRecord& cs = screen.colors;
    ScreenBuffer covered;
    SaveArea(screen.model, 2, 1, 24, 80, covered);
    FillArea(screen.model, 5, 2, 17, 78, cs.PanelAttr, ' ');
    WriteAt(screen.model, 5, 3, cs.LabelAttr,
            TitleLabel + FitDisplayTail(session.DocumentPath, LineLength - TitleLabel.size()));
    if (!ShowLines(screen, session)) {
        RestoreArea(screen.model, 2, 1, 24, 80, covered);
        return;
    }
    RunHook(hooks.promptOpened);
    WaitForEscape(screen, EvaluationHelp, hooks);
    RestoreArea(screen.model, 2, 1, 24, 80, covered);
    RunHook(hooks.promptClosed);
}

void ViewFile(Screen& screen, Session& session, const ScreenHooks& hooks) {
    if (ShowIoFailure(screen, ResetTextFile(session.SampleFile), session)) {
        return;
    }
    ShowSample(screen, session, hooks);
}
