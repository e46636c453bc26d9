/*
 * Lets the user pick one name from a found list with the arrow keys and opens it. ChooseFromList
 * reads a key, ActOnKey hands it to a move function that repaints the old name plain and updates
 * the ChooserRecord, and AfterKey highlights the new one. Current, SlotColumn and Line must move
 * together: Current modulo 4 is the slot, and Line is where its list row stands in the window.
 * Scrolling shifts the text and fills in the one row that appears.
 */
#include "documents/file_chooser.h"

#include "documents/file_finder.h"
#include "files/directory.h"
#include "files/text_file.h"
#include "screen/frames.h"
#include "screen/help.h"
#include "screen/io_check.h"
#include "screen/keyboard.h"
#include "screen/screen.h"
#include "screen/scroll_window.h"

const std::string MoreMarker = " \x19 [MORE] \x19 ";

namespace {
constexpr int16_t LastLine = 12, LastSlotColumn = 46;

// Turns the column into a slot number 0 to 3, for example (31 - 1) / 15 = 2.
int16_t Slot(const ChooserRecord& ch) {
    return static_cast<int16_t>((ch.SlotColumn - 1) / 15);
}

int16_t Count(const ChooserRecord& ch) {
    return ch.List->Count;
}

void WriteName(Screen& screen, const ChooserRecord& ch, int index, int line, int slotColumn,
               int attr) {
    WriteAt(screen.model, 5 + line, 11 + slotColumn, attr, ListName(*ch.List->Entries[index]));
}

void Unhighlight(Screen& screen, const ChooserRecord& ch, int line) {
    WriteName(screen, ch, ch.Current, line, ch.SlotColumn, screen.colors.ListAttr);
}

// A whole list row on one window line, each name padded to its slot.
void WriteListRow(Screen& screen, const ChooserRecord& ch, int line, int first, int last) {
    for (int index = first; index <= last; ++index) {
        int slot = index - first;
        std::string name = ListName(*ch.List->Entries[index]);
        // A name must be at most 12 bytes long, as the subtraction is unsigned. The last slot is
        // padded to 12 only: 3 * 15 + 12 = 57, the width that ScrollList moves.
        name.append((slot < 3 ? 15 : 12) - name.size(), ' ');
        WriteAt(screen.model, 5 + line, 12 + 15 * slot, screen.colors.ListAttr, name);
    }
}

void ScrollList(Screen& screen, char direction) {
    ScrollWindow(screen.model, direction, 12, 6, 57, 12, 1, screen.colors.ListAttr);
}

// The list row above the highlighted one, on window line 1.
void DrawRowAbove(Screen& screen, const ChooserRecord& ch) {
    // Needs Current and SlotColumn from before the move: at entry 9 in slot 1 the row starts at 9
    // - 1 - 4 = 4. A row above another is full, so four names are written.
    int first = ch.Current - Slot(ch) - 4;
    WriteListRow(screen, ch, 1, first, first + 3);
}

// The list row below the highlighted one, on window line 12.
void DrawRowBelow(Screen& screen, const ChooserRecord& ch) {
    int first = ch.Current - Slot(ch) + 4;
    // The last row may be short: with 50 entries and first = 48, more is 1 and entries 48 and 49
    // are written.
    int more = Count(ch) - first > 3 ? 3 : Count(ch) - first - 1;
    WriteListRow(screen, ch, LastLine, first, first + more);
}

void MoveUp(Screen& screen, ChooserRecord& ch) {
    if (ch.Line == 1 && ch.Current > 3) {
        // Repainted before the scroll, while the name still stands on ch.Line.
        Unhighlight(screen, ch, ch.Line);
        ScrollList(screen, 'D');
        DrawRowAbove(screen, ch);
        ch.Current -= 4;
    } else if (ch.Line > 1) {
        Unhighlight(screen, ch, ch.Line);
        --ch.Line;
        ch.Current -= 4;
    } else {
        Beep();
    }
}

void MoveDown(Screen& screen, ChooserRecord& ch) {
    int16_t s = Slot(ch);
    if (ch.Line == LastLine && ch.Current + 4 <= Count(ch) - 1) {
        Unhighlight(screen, ch, ch.Line);
        ScrollList(screen, 'U');
        DrawRowBelow(screen, ch);
        ch.Current += 4;
    } else if (ch.Line == LastLine && s > 0 && ch.Current - s + 4 <= Count(ch) - 1) {
        // The next row is shorter: its first entry is taken.
        Unhighlight(screen, ch, ch.Line);
        ScrollList(screen, 'U');
        DrawRowBelow(screen, ch);
        // With 50 entries and Current 47 in slot 3, entry 51 does not exist, so the move goes to
        // 47 - 3 + 4 = 48 in the first slot.
        ch.Current = static_cast<int16_t>(ch.Current - s + 4);
        ch.SlotColumn = 1;
    } else if (ch.Line < LastLine && ch.Current + 4 <= Count(ch) - 1) {
        Unhighlight(screen, ch, ch.Line);
        ++ch.Line;
        ch.Current += 4;
    } else {
        Beep();
    }
}

void MoveRight(Screen& screen, ChooserRecord& ch) {
    if (ch.Current >= Count(ch) - 1) {
        Beep();
        return;
    }
    bool scrolled = ch.Line == LastLine && ch.SlotColumn == LastSlotColumn;
    if (scrolled) {
        ScrollList(screen, 'U');
        DrawRowBelow(screen, ch);
    }
    // After the scroll the name stands one line higher.
    Unhighlight(screen, ch, scrolled ? ch.Line - 1 : ch.Line);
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

void MoveLeft(Screen& screen, ChooserRecord& ch) {
    if (ch.Current == 0) {
        Beep();
        return;
    }
    Unhighlight(screen, ch, ch.Line);
    if (ch.Line == 1 && ch.SlotColumn == 1) {
        // Current is not 0 here, so a row above exists; its last name takes the highlight on the
        // same line.
        ScrollList(screen, 'D');
        DrawRowAbove(screen, ch);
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
void AfterKey(Screen& screen, ChooserRecord& ch) {
    if (Count(ch) > 48) {
        int n = ch.Current / 4 + 1;
        if (ch.Line == LastLine && n == ch.ListRowTotal) {
            FillArea(screen.model, 18, 30, 1, 20, screen.colors.FrameAttr, 0xC4);
        } else if (ch.Line == 1 && ch.ListRowTotal - n > 11) {
            WriteCentered(screen.model, 18, 1, 80, screen.colors.FrameAttr, MoreMarker);
        }
    }
    WriteName(screen, ch, ch.Current, ch.Line, ch.SlotColumn, screen.colors.ListSelectAttr);
}

// Enter is acted on by the caller once the highlight is drawn.
void ActOnKey(Screen& screen, ChooserRecord& ch, Key key, const ScreenHooks& hooks) {
    switch (key) {
    case Key::Enter:
        break;
    case Key::F1:
        ShowHelp(screen, MenuHelp, hooks);
        break;
    case Key::Up:
        MoveUp(screen, ch);
        break;
    case Key::Down:
        MoveDown(screen, ch);
        break;
    case Key::Right:
        MoveRight(screen, ch);
        break;
    case Key::Left:
        MoveLeft(screen, ch);
        break;
    default:
        Beep();
        break;
    }
}
} // namespace

void OpenChosenFile(Screen& screen, Session& state, const std::string& name) {
    // CurrentDir must already end in "/", as the name is added directly.
    state.FileSpec = state.CurrentDir + name;
    if (TextFileIsOpen(state.SampleFile)) {
        CloseTextFile(state.SampleFile);
    }
    state.DocumentPath = ExpandHomePath(state.FileSpec);
    AssignTextFile(state.SampleFile, state.DocumentPath);
    state.FileSelected = !ShowIoFailure(screen, ResetTextFile(state.SampleFile), state);
}

// The list must hold at least one entry, since entry 0 is drawn at once, and its first page must
// already be on the screen.
void ChooseFromList(Screen& screen, Session& state, const FileListing& list,
                    const ScreenHooks& hooks) {
    ChooserRecord ch;
    ch.List = &list;
    ch.ListRowTotal = static_cast<int16_t>((list.Count + 2) / 4);
    WriteName(screen, ch, 0, 1, 1, screen.colors.ListSelectAttr);
    while (true) {
        Key key = ReadKey(screen.model);
        if (key == Key::Escape) {
            // Esc leaves the file opened earlier as it is and only sets FileSpec back to the mask.
            state.FileSpec = state.CurrentDir + state.FileMask;
            return;
        }
        ActOnKey(screen, ch, key, hooks);
        AfterKey(screen, ch);
        if (key == Key::Enter) {
            OpenChosenFile(screen, state, list.Entries[ch.Current]->Name);
            return;
        }
    }
}
