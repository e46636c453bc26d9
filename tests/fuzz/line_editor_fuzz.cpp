// Arbitrary key sequences through the line editor, on arbitrary starting
// texts (any bytes, UTF-8 or not) in the fields it is used with. At every key
// it waits for, it checks that:
// - nothing outside the field has changed (help puts back what it covers);
// - the cursor stands in the field, on the cell it edits;
// - the field shows the text: from its start, or "..." and a later part of it
//   when the start is scrolled away, then shades;
// - the text never grows past its limit, and a valid UTF-8 text stays valid;
// - for an ASCII text, the text and the cursor are what the key table makes
//   of them (a plain model of insert, delete and the moves).
// At the end Enter or Esc has ended editing with the console attribute put back.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/program.h"
#include "documents/line_editor.h"
#include "engine/utf8.h"
#include "present/display_text.h"
#include "screen/console.h"
#include "screen/keyboard.h"
#include "screen/scripted_backend.h"
#include "screen/text_screen.h"
#include "support/screen_rows.h"

namespace {
// The program the fuzzer drives, and the hooks it hands to the commands.
App& FuzzApp() {
    static App app;
    return app;
}

Screen& FuzzScreen() {
    return FuzzApp().screen;
}

const ScreenHooks& FuzzHooks() {
    static const ScreenHooks hooks = HooksFor(FuzzApp());
    return hooks;
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "line editor fuzz: %s\n", what.c_str());
    std::abort();
}

void Check(bool holds, const char* what) {
    if (!holds) {
        Fail(what);
    }
}

struct Shape {
    int width, x, y, limit;
};

// The directory box's field with its long limit, the plain 60-cell field,
// and a short field with and without room to scroll.
const Shape Shapes[] = {{60, 11, 14, 4095}, {60, 11, 14, 60}, {12, 30, 14, 48}, {12, 30, 14, 12}};

// The cells of a text as the editor counts them: a valid UTF-8 sequence is
// one cell, every other byte is one.
int CellCount(const std::string& text) {
    int cells = 0;
    for (size_t at = 0; at < text.size(); ++cells) {
        char32_t codePoint = 0;
        size_t length =
            static_cast<unsigned char>(text[at]) >= 0x80 ? DecodeUtf8(text, at, codePoint) : 0;
        at += length > 0 ? length : 1;
    }
    return cells;
}

bool ValidUtf8(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        size_t length = DecodeUtf8(text, at, codePoint);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

bool Ascii(const std::string& text) {
    for (unsigned char ch : text) {
        if (ch >= 0x80) {
            return false;
        }
    }
    return true;
}

// The key table, for ASCII texts, where each byte is a cell.
struct Model {
    bool active = false;
    std::string text;
    int pos = 0;
    int limit = 0;

    void Apply(const KeyEvent& key) {
        int n = static_cast<int>(text.size());
        if (!key.extended) {
            if (key.code >= 32 && key.code <= 126 && pos < limit) {
                text.insert(static_cast<size_t>(pos), 1, static_cast<char>(key.code));
                if (static_cast<int>(text.size()) > limit) {
                    text.pop_back();
                }
                if (pos < limit - 1) {
                    ++pos;
                }
            } else if (key.code == 8 && pos > 0) {
                text.erase(static_cast<size_t>(--pos), 1);
            }
            return;
        }
        switch (key.code) {
        case Scan::Del:
            if (pos < n) {
                text.erase(static_cast<size_t>(pos), 1);
            }
            break;
        case Scan::Left:
            pos -= pos > 0 ? 1 : 0;
            break;
        case Scan::Right:
            pos += pos < n - 1 ? 1 : 0;
            break;
        case Scan::Home:
            pos = 0;
            break;
        case Scan::End:
            pos = n;
            break;
        case Scan::CtrlEnd:
            text.clear();
            pos = 0;
            break;
        default:
            break;
        }
    }
};

Shape Field;
std::string* Edited = nullptr;
std::vector<Cell> Before;
bool StartedValid = false;
Model Reference;
// What each scripted key is for: the editor, the help page's Esc, or the end.
enum class Role { Edit, LeaveHelp, End };
std::vector<Role> Roles;
size_t Applied = 0; // scripted keys the model has taken

// Brings the model up to the keys the editor has read.
void CatchUp() {
    for (; Applied < Scripted.next; ++Applied) {
        if (Roles[Applied] == Role::Edit) {
            Reference.Apply(Scripted.keys[Applied].key);
        }
    }
}

uint8_t CellChar(int row, int column) {
    return CellAt(FuzzScreen().model, row, column).ch;
}

// Whether the field reads as the text shown from cell `first` on, after
// "..." when first > 0, then shades.
bool FieldShows(const std::string& shown, int first) {
    std::string expected;
    if (first > 0) {
        expected = "...";
    }
    if (first < static_cast<int>(shown.size())) {
        expected += shown.substr(static_cast<size_t>(first));
    }
    for (int i = 0; i < Field.width; ++i) {
        uint8_t ch = CellChar(Field.y, Field.x + i);
        uint8_t wanted = i < static_cast<int>(expected.size())
                             ? static_cast<uint8_t>(expected[static_cast<size_t>(i)])
                             : ShadeChar;
        if (ch != wanted) {
            return false;
        }
    }
    return true;
}

void CheckField() {
    const TextScreenRecord& model = FuzzScreen().model;
    const std::string& text = *Edited;
    Check(CellCount(text) <= Field.limit, "the text grew past its limit");
    Check(!StartedValid || ValidUtf8(text), "a valid UTF-8 text was broken");
    // Everything before the field and everything after it.
    size_t fieldStart = static_cast<size_t>((Field.y - 1) * ScreenColumns + Field.x - 1);
    size_t fieldEnd = fieldStart + static_cast<size_t>(Field.width);
    static_assert(sizeof(Cell) == 2, "cells compare byte by byte");
    if (std::memcmp(model.Cells, Before.data(), fieldStart * sizeof(Cell)) != 0 ||
        std::memcmp(model.Cells + fieldEnd, Before.data() + fieldEnd,
                    (ScreenCells - fieldEnd) * sizeof(Cell)) != 0) {
        Fail("a cell outside the field changed");
    }
    // A field that never scrolls puts the cursor just after a full text,
    // one column past its end; every other cursor stands in the field.
    int lastCursorColumn = Field.x + Field.width - (Field.limit > Field.width ? 1 : 0);
    Check(model.CursorRow == Field.y && model.CursorColumn >= Field.x &&
              model.CursorColumn <= lastCursorColumn,
          "the cursor left the field");

    std::string shown = DisplayText(text);
    int cells = static_cast<int>(shown.size());
    // Which part of the text is shown is the editor's choice; some choice
    // must explain the field, and the cursor must stand on a cell of it.
    // Repeated characters can make more than one choice fit.
    std::vector<int> cursorCells;
    for (int first = 0; first <= cells; ++first) {
        if (first > 0 && first <= 3) {
            continue; // three hidden cells or fewer are shown, not replaced by "..."
        }
        int lead = first > 0 ? 3 : 0;
        int cell = first + model.CursorColumn - Field.x - lead;
        if (model.CursorColumn - Field.x >= lead && cell <= cells && FieldShows(shown, first)) {
            cursorCells.push_back(cell);
        }
    }
    if (cursorCells.empty()) {
        Fail("the field does not show the text \"" + shown + "\": \"" +
             ScreenRowText(model, Field.y, Field.x, Field.width) + "\"");
    }
    if (Reference.active) {
        CatchUp();
        if (text != Reference.text) {
            Fail("the text is \"" + text + "\", the key table gives \"" + Reference.text + "\"");
        }
        if (std::find(cursorCells.begin(), cursorCells.end(), Reference.pos) == cursorCells.end()) {
            Fail("the cursor is on cell " + std::to_string(cursorCells.front()) +
                 ", the key table gives " + std::to_string(Reference.pos));
        }
    }
}

// At each blocking read the editor is either waiting in its field or, after
// F1, on the help page with the cursor hidden.
void BeforeRead() {
    bool inHelp = Scripted.next < Roles.size() && Roles[Scripted.next] == Role::LeaveHelp;
    Check(CursorIsVisible(FuzzScreen().model) != inHelp,
          inHelp ? "the cursor shows on the help page" : "the cursor is hidden in the field");
    if (!inHelp) {
        CheckField();
    }
}

const KeyEvent Keys[16] = {
    {false, 8},
    {true, Scan::Del},
    {true, Scan::Left},
    {true, Scan::Right},
    {true, Scan::Home},
    {true, Scan::End},
    {true, Scan::CtrlEnd},
    {true, Scan::F1},
    {true, Scan::Left},
    {true, Scan::Right},
    {false, 8},
    {true, Scan::Up},
    {true, Scan::Unknown},
    {false, 9},
    {false, 200},
    {true, Scan::Del},
};

void Give(const KeyEvent& key) {
    Scripted.keys.push_back({key, false});
    Roles.push_back(Role::Edit);
    if (key.extended && key.code == Scan::F1) {
        // The help page takes keys until Esc; it goes back to the field.
        Scripted.keys.push_back({KeyEvent{false, 27}, false});
        Roles.push_back(Role::LeaveHelp);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ResetScripted();
    StartUp(FuzzApp());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    ResetScripted();
    FlushKeys();
    StartUp(FuzzApp());
    Field = Shapes[data[0] % 4];
    bool endWithEnter = (data[0] & 4) != 0;
    size_t textBytes = std::min<size_t>(data[1], size - 2);
    std::string text(reinterpret_cast<const char*>(data + 2), textBytes);
    // A starting text already within the limit, as every caller gives it.
    while (CellCount(text) > Field.limit) {
        text.pop_back();
    }
    StartedValid = ValidUtf8(text);
    Reference = Model{};
    Reference.active = Ascii(text);
    Reference.text = text;
    Reference.pos = static_cast<int>(text.size());
    Reference.limit = Field.limit;
    Roles.clear();
    Applied = 0;

    for (size_t i = 2 + textBytes; i < size; ++i) {
        uint8_t byte = data[i];
        if (byte >= 32 && byte <= 126) {
            Give(KeyEvent{false, byte});
        } else if (byte < 32) {
            Give(Keys[byte % 16]);
        } else {
            // Enter and Esc end editing, so they come only last; here the
            // high bytes are plain keys the field does not take.
            uint8_t code = byte == 13 + 128 || byte == 27 + 128 ? uint8_t{0xFF} : byte;
            Give(KeyEvent{false, code});
        }
    }
    Scripted.keys.push_back({KeyEvent{false, endWithEnter ? uint8_t{13} : uint8_t{27}}, false});
    Roles.push_back(Role::End);
    Scripted.afterScript = {KeyEvent{false, 27}};

    const TextScreenRecord& model = FuzzScreen().model;
    Before = std::vector<Cell>(model.Cells, model.Cells + ScreenCells);
    Edited = &text;
    FuzzScreen().console.attr = 0x1E;
    SetCursorVisibility(FuzzScreen().model, CursorShown);
    Scripted.beforeRead = BeforeRead;
    Key ending =
        EditLine(FuzzScreen(), text, Field.width, Field.x, Field.y, Field.limit, FuzzHooks());
    Scripted.beforeRead = nullptr;

    Check(Scripted.exhaustedReads == 0, "the editor read past its keys");
    Check(ending == (endWithEnter ? Key::Enter : Key::Escape), "the wrong key ended editing");
    Check(FuzzScreen().console.attr == 0x1E, "the console attribute was not put back");
    Check(CellCount(text) <= Field.limit, "the text grew past its limit");
    Check(!StartedValid || ValidUtf8(text), "a valid UTF-8 text was broken");
    if (Reference.active) {
        CatchUp();
        Check(text == Reference.text, "the final text differs from the key table's");
    }
    SetCursorVisibility(FuzzScreen().model, CursorHidden);
    return 0;
}
