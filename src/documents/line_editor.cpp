#include "documents/line_editor.h"

#include <algorithm>
#include <vector>

#include "engine/utf8.h"
#include "present/display_text.h"
#include "screen/frames.h"
#include "screen/help.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace {

// "..." in the field's first cells while the start of the text is scrolled away.
const std::string HiddenStart = "...";
constexpr int LeadWidth = 3;

struct Field {
    std::string& text;
    int width, x, y, limit;
    // The furthest cell of the field the cursor may stand in, counted from 0.
    // A field that never scrolls lets it stand just after a full text.
    int maxCursor;
    std::vector<size_t> starts; // byte offset of each cell of the text
    int pos = 0;                // cursor, in cells
    int first = 0;              // first cell of the text shown
};

int Cells(const Field& f) {
    return static_cast<int>(f.starts.size());
}

size_t ByteOf(const Field& f, int cell) {
    return cell < Cells(f) ? f.starts[static_cast<size_t>(cell)] : f.text.size();
}

void SplitCells(Field& f) {
    f.starts.clear();
    for (size_t at = 0; at < f.text.size();) {
        f.starts.push_back(at);
        char32_t codePoint = 0;
        size_t length =
            static_cast<unsigned char>(f.text[at]) >= 0x80 ? DecodeUtf8(f.text, at, codePoint) : 0;
        at += length > 0 ? length : 1;
    }
}

// The cell that now begins at or after a byte offset, so that the cursor
// stays between the same bytes after an edit.
int CellAtByte(const Field& f, size_t offset) {
    return static_cast<int>(std::lower_bound(f.starts.begin(), f.starts.end(), offset) -
                            f.starts.begin());
}

int Lead(const Field& f) {
    return f.first > 0 ? LeadWidth : 0;
}

int ColumnOf(const Field& f, int cell) {
    return f.x + Lead(f) + cell - f.first;
}

int LastColumn(const Field& f) {
    return f.x + f.width - 1;
}

// The glyphs of the cells from `from` on, as many as fit before the field ends.
std::string Shown(const Field& f, int from) {
    from = std::max(from, f.first);
    int room = LastColumn(f) - ColumnOf(f, from) + 1;
    int to = std::min(Cells(f), from + std::max(room, 0));
    if (to <= from) {
        return std::string();
    }
    return DisplayText(f.text.substr(ByteOf(f, from), ByteOf(f, to) - ByteOf(f, from)));
}

void WriteCellsFrom(Screen& screen, const Field& f, int from) {
    std::string shown = Shown(f, from);
    if (!shown.empty()) {
        WriteAt(screen.model, f.y, ColumnOf(f, std::max(from, f.first)), FieldAttr, shown);
    }
}

// One shade just after the text, when that cell is part of the field.
void ShadeAfterText(Screen& screen, const Field& f) {
    int column = ColumnOf(f, Cells(f));
    if (column <= LastColumn(f)) {
        WriteAt(screen.model, f.y, column, FieldAttr, std::string(1, static_cast<char>(ShadeChar)));
    }
}

void DrawWhole(Screen& screen, const Field& f) {
    FillArea(screen.model, f.y, f.x, 1, f.width, FieldAttr, ShadeChar);
    if (f.first > 0) {
        WriteAt(screen.model, f.y, f.x, FieldAttr, HiddenStart);
    }
    WriteCellsFrom(screen, f, f.first);
}

// Scrolls so that the cursor is in the field and no room is wasted after the
// end of a scrolled text; true when the view moved.
bool KeepCursorInView(Field& f) {
    int old = f.first;
    int n = Cells(f);
    if (f.first > 0 && LeadWidth + n - f.first < f.maxCursor) {
        f.first = n - (f.maxCursor - LeadWidth);
    }
    if (f.pos < f.first) {
        f.first = f.pos;
    }
    if (Lead(f) + f.pos - f.first > f.maxCursor) {
        f.first = f.pos - (f.maxCursor - LeadWidth);
    }
    // Up to three hidden cells take no more room than "..." itself.
    if (f.first <= LeadWidth) {
        f.first = 0;
    }
    return f.first != old;
}

// Replaces the bytes of cells [from, to) with `bytes` and keeps the text
// within its limit; returns false when neighbouring bytes joined into a new
// cell, so the caller must redraw all of it.
bool ReplaceCells(Field& f, int from, int to, const std::string& bytes, size_t& cursorByte) {
    int before = Cells(f);
    size_t begin = ByteOf(f, from);
    f.text.replace(begin, ByteOf(f, to) - begin, bytes);
    cursorByte = begin;
    SplitCells(f);
    bool regular = Cells(f) == before - (to - from) + static_cast<int>(bytes.size());
    if (Cells(f) > f.limit) {
        // A text that would grow past its limit loses its last cell.
        f.text.resize(f.starts.back());
        SplitCells(f);
    }
    return regular;
}

void TypeChar(Screen& screen, Field& f, uint8_t key) {
    if (f.pos >= f.limit) {
        return;
    }
    size_t cursorByte = 0;
    bool regular =
        ReplaceCells(f, f.pos, f.pos, std::string(1, static_cast<char>(key)), cursorByte);
    if (f.pos < f.limit - 1) {
        WriteCellsFrom(screen, f, f.pos);
        f.pos = CellAtByte(f, cursorByte + 1);
    } else {
        // On the last cell the text can take: the character lands there and
        // the cursor stays.
        WriteAt(screen.model, f.y, ColumnOf(f, f.pos), FieldAttr,
                std::string(1, static_cast<char>(key)));
        Beep();
    }
    if (!regular) {
        DrawWhole(screen, f);
    }
}

void DeleteLeft(Screen& screen, Field& f) {
    if (f.pos == 0) {
        Beep();
        return;
    }
    size_t cursorByte = 0;
    bool regular = ReplaceCells(f, f.pos - 1, f.pos, std::string(), cursorByte);
    f.pos = CellAtByte(f, cursorByte);
    WriteCellsFrom(screen, f, f.pos);
    // The cell the text gave up is shaded here, the last one of the field too.
    ShadeAfterText(screen, f);
    if (!regular) {
        DrawWhole(screen, f);
    }
}

void DeleteUnder(Screen& screen, Field& f) {
    bool regular = true;
    if (f.pos < Cells(f)) {
        size_t cursorByte = 0;
        regular = ReplaceCells(f, f.pos, f.pos + 1, std::string(), cursorByte);
        f.pos = CellAtByte(f, cursorByte);
    }
    WriteCellsFrom(screen, f, f.pos);
    ShadeAfterText(screen, f);
    if (!regular) {
        DrawWhole(screen, f);
    }
}

void ClearField(Screen& screen, Field& f) {
    f.text.clear();
    SplitCells(f);
    f.pos = 0;
    f.first = 0;
    FillArea(screen.model, f.y, f.x, 1, f.width, 0x07, ShadeChar);
}

// Shades the field after the text up to its second-to-last cell and puts
// the cursor in place.
void PrepareForKey(Screen& screen, const Field& f) {
    int column = ColumnOf(f, Cells(f));
    int count = LastColumn(f) - column;
    if (count >= 1) {
        WriteAt(screen.model, f.y, column, FieldAttr,
                RepeatChar(static_cast<char>(ShadeChar), count));
    }
    SetCursorPos(screen.model, f.y, ColumnOf(f, f.pos));
    SetWritePos(screen.model, f.y, ColumnOf(f, f.pos));
}

// Acts on an extended key; false for one without a meaning here.
bool ActOnExtendedKey(Screen& screen, Field& f, Key key, const ScreenHooks& hooks) {
    switch (key) {
    case Key::Delete:
        DeleteUnder(screen, f);
        return true;
    case Key::Left:
        if (f.pos > 0) {
            --f.pos;
        } else {
            Beep();
        }
        return true;
    case Key::Right:
        // Right stops on the last character; End goes past it.
        if (f.pos < Cells(f) - 1) {
            ++f.pos;
        } else {
            Beep();
        }
        return true;
    case Key::Home:
        f.pos = 0;
        return true;
    case Key::End:
        f.pos = Cells(f);
        return true;
    case Key::CtrlEnd:
        ClearField(screen, f);
        return true;
    case Key::F1:
        SetCursorVisibility(screen.model, CursorHidden);
        ShowHelp(screen, DirectoryHelp, hooks);
        SetCursorVisibility(screen.model, CursorShown);
        return true;
    default:
        return false;
    }
}
} // namespace

std::string RepeatChar(char ch, int count) {
    return count < 1 ? std::string() : std::string(static_cast<size_t>(std::min(count, 60)), ch);
}

Key EditLine(Screen& screen, std::string& text, int width, int x, int y, int limit,
             const ScreenHooks& hooks) {
    Field f{text, width, x, y, limit, limit > width ? width - 1 : width, {}, 0, 0};
    const uint16_t rememberedAttr = screen.console.attr;
    SetCursorPos(screen.model, y, x);
    SplitCells(f);
    f.pos = Cells(f);
    KeepCursorInView(f);
    DrawWhole(screen, f);
    while (true) {
        PrepareForKey(screen, f);
        Key key = ReadKey(screen.model);
        const uint8_t code = KeyCodeOf(key);
        if (IsExtended(key)) {
            if (!ActOnExtendedKey(screen, f, key, hooks)) {
                Beep();
            }
        } else if (code >= 32 && code <= 126) {
            TypeChar(screen, f, code);
        } else if (key == Key::Backspace) {
            DeleteLeft(screen, f);
        } else if (key == Key::Enter) {
            screen.console.attr = rememberedAttr;
            int column = ColumnOf(f, Cells(f));
            if (column <= LastColumn(f)) {
                FillArea(screen.model, y, column, 1, LastColumn(f) - column + 1,
                         screen.console.attr, ' ');
            }
            return key;
        } else if (key == Key::Escape) {
            screen.console.attr = rememberedAttr;
            return key;
        } else {
            Beep();
        }
        if (KeepCursorInView(f)) {
            DrawWhole(screen, f);
        }
    }
}
