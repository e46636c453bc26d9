#include "documents/file_chooser.h"

#include "app/state.h"
#include "documents/file_finder.h"
#include "files/directory.h"
#include "files/text_file.h"
#include "screen/color_scheme.h"
#include "screen/frames.h"
#include "screen/help.h"
#include "screen/io_check.h"
#include "screen/keyboard.h"
#include "screen/scroll_window.h"
#include "screen/text_screen.h"

const std::string MoreMarker = " \x19 [MORE] \x19 ";
ChooserRecord Chooser;

namespace {
constexpr int16_t LastLine = 12, LastSlotColumn = 46;

int16_t Slot() {
    return static_cast<int16_t>((Chooser.SlotColumn - 1) / 15);
}

void WriteName(int index, int line, int slotColumn, int attr) {
    WriteAt(5 + line, 11 + slotColumn, attr, ListName(*FileList[index]));
}

void Unhighlight(int line) {
    WriteName(Chooser.Current, line, Chooser.SlotColumn, ColorScheme.ListAttr);
}

// A whole list row on one window line, each name padded to its slot.
void WriteListRow(int line, int first, int last) {
    for (int index = first; index <= last; ++index) {
        int slot = index - first;
        std::string name = ListName(*FileList[index]);
        name.append((slot < 3 ? 15 : 12) - name.size(), ' ');
        WriteAt(5 + line, 12 + 15 * slot, ColorScheme.ListAttr, name);
    }
}

void ScrollList(char direction) {
    ScrollWindow(direction, 12, 6, 57, 12, 1, ColorScheme.ListAttr);
}

void MoveUp() {
    ChooserRecord& ch = Chooser;
    if (ch.Line == 1 && ch.Current > 3) {
        Unhighlight(ch.Line);
        ScrollList('D');
        DrawRowAbove();
        ch.Current -= 4;
    } else if (ch.Line > 1) {
        Unhighlight(ch.Line);
        --ch.Line;
        ch.Current -= 4;
    } else {
        Beep();
    }
}

void MoveDown() {
    ChooserRecord& ch = Chooser;
    int16_t s = Slot();
    if (ch.Line == LastLine && ch.Current + 4 <= FileCount - 1) {
        Unhighlight(ch.Line);
        ScrollList('U');
        DrawRowBelow();
        ch.Current += 4;
    } else if (ch.Line == LastLine && s > 0 && ch.Current - s + 4 <= FileCount - 1) {
        // The next row is shorter: its first entry is taken.
        Unhighlight(ch.Line);
        ScrollList('U');
        DrawRowBelow();
        ch.Current = static_cast<int16_t>(ch.Current - s + 4);
        ch.SlotColumn = 1;
    } else if (ch.Line < LastLine && ch.Current + 4 <= FileCount - 1) {
        Unhighlight(ch.Line);
        ++ch.Line;
        ch.Current += 4;
    } else {
        Beep();
    }
}

void MoveRight() {
    ChooserRecord& ch = Chooser;
    if (ch.Current >= FileCount - 1) {
        Beep();
        return;
    }
    bool scrolled = ch.Line == LastLine && ch.SlotColumn == LastSlotColumn;
    if (scrolled) {
        ScrollList('U');
        DrawRowBelow();
    }
    // After the scroll the name stands one line higher.
    Unhighlight(scrolled ? ch.Line - 1 : ch.Line);
    if (ch.SlotColumn < LastSlotColumn) {
        ch.SlotColumn += 15;
    } else {
        ch.SlotColumn = 1;
        if (ch.Line < LastLine) {
            ++ch.Line;
        }
    }
    ++ch.Current;
}

void MoveLeft() {
    ChooserRecord& ch = Chooser;
    if (ch.Current == 0) {
        Beep();
        return;
    }
    Unhighlight(ch.Line);
    if (ch.Line == 1 && ch.SlotColumn == 1) {
        ScrollList('D');
        DrawRowAbove();
        ch.SlotColumn = LastSlotColumn;
    } else if (ch.SlotColumn > 1) {
        ch.SlotColumn -= 15;
    } else {
        ch.SlotColumn = LastSlotColumn;
        --ch.Line;
    }
    --ch.Current;
}

// Keeps the more-marker true to what lies below the window, then highlights.
void AfterKey() {
    ChooserRecord& ch = Chooser;
    if (FileCount > 48) {
        int n = ch.Current / 4 + 1;
        if (ch.Line == LastLine && n == ch.ListRowTotal) {
            FillArea(18, 30, 1, 20, ColorScheme.FrameAttr, 0xC4);
        } else if (ch.Line == 1 && ch.ListRowTotal - n > 11) {
            WriteCentered(18, 1, 80, ColorScheme.FrameAttr, MoreMarker);
        }
    }
    WriteName(ch.Current, ch.Line, ch.SlotColumn, ColorScheme.ListSelectAttr);
}

// Enter is acted on by the caller once the highlight is drawn.
void ActOnKey(Key key) {
    switch (key) {
    case Key::Enter:
        break;
    case Key::F1:
        ShowHelp(MenuHelp);
        break;
    case Key::Up:
        MoveUp();
        break;
    case Key::Down:
        MoveDown();
        break;
    case Key::Right:
        MoveRight();
        break;
    case Key::Left:
        MoveLeft();
        break;
    default:
        Beep();
        break;
    }
}
} // namespace

void OpenChosenFile(const std::string& name) {
    ProgramStateRecord& state = ProgramState;
    state.FileSpec = state.CurrentDir + name;
    if (TextFileIsOpen(state.SampleFile)) {
        CloseTextFile(state.SampleFile);
    }
    state.DocumentPath = ExpandHomePath(state.FileSpec);
    AssignTextFile(state.SampleFile, state.DocumentPath);
    state.FileSelected = !ShowIoFailure(ResetTextFile(state.SampleFile), state);
}

void DrawRowAbove() {
    int first = Chooser.Current - Slot() - 4;
    WriteListRow(1, first, first + 3);
}

void DrawRowBelow() {
    int first = Chooser.Current - Slot() + 4;
    int more = FileCount - first > 3 ? 3 : FileCount - first - 1;
    WriteListRow(LastLine, first, first + more);
}

void ChooseFromList() {
    ProgramStateRecord& state = ProgramState;
    Chooser = ChooserRecord{0, 1, 1, static_cast<int16_t>((FileCount + 2) / 4)};
    WriteName(0, 1, 1, ColorScheme.ListSelectAttr);
    while (true) {
        Key key = ReadKey();
        if (key == Key::Escape) {
            state.FileSpec = state.CurrentDir + state.FileMask;
            return;
        }
        ActOnKey(key);
        AfterKey();
        if (key == Key::Enter) {
            OpenChosenFile(FileList[Chooser.Current]->Name);
            return;
        }
    }
}
