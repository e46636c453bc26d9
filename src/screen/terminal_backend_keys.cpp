// Turns what curses reads into the PC key codes the program compares against.
#include <algorithm>
#include <vector>

#include "engine/utf8.h"
#include "screen/keys.h"
#include "screen/terminal_backend.h"

namespace {

constexpr int Esc = 27;

std::vector<int> ctrlEndCodes;

struct CursesKey {
    int code;
    Key key;
};

// The keypad's corner keys stand for Home, PgUp, End and PgDn as on the PC's
// numeric pad; Find and Select are what some terminals call Home and End.
constexpr CursesKey CursesKeys[] = {
    {KEY_F(1), Key::F1},   {KEY_HOME, Key::Home},      {KEY_A1, Key::Home},
    {KEY_FIND, Key::Home}, {KEY_UP, Key::Up},          {KEY_PPAGE, Key::PageUp},
    {KEY_A3, Key::PageUp}, {KEY_LEFT, Key::Left},      {KEY_RIGHT, Key::Right},
    {KEY_END, Key::End},   {KEY_C1, Key::End},         {KEY_SELECT, Key::End},
    {KEY_DOWN, Key::Down}, {KEY_NPAGE, Key::PageDown}, {KEY_C3, Key::PageDown},
    {KEY_DC, Key::Delete},
};

// What the keyboard reports for a key of the program.
KeyEvent Reported(Key key) {
    return KeyEvent{IsExtended(key), KeyCodeOf(key)};
}
KeyEvent Plain(int code) {
    return KeyEvent{false, static_cast<uint8_t>(code)};
}
KeyEvent Unknown() {
    return Reported(Key::Unknown);
}

using NextInput = std::function<int(Follow)>;

constexpr int Bell = 7, StringTerminator = 0x9C;
// The C1 controls that open something longer than themselves.
constexpr int SingleShift2 = 0x8E, SingleShift3 = 0x8F, DeviceControlString = 0x90,
              StartOfString = 0x98, ControlSequenceIntroducer = 0x9B, OperatingSystemCommand = 0x9D,
              PrivacyMessage = 0x9E, ApplicationProgramCommand = 0x9F;

bool IsContinuationByte(int c) {
    return c >= 0x80 && c <= 0xBF;
}
bool IsC1(int c) {
    return c >= 0x80 && c <= 0x9F;
}

// The length a UTF-8 lead byte announces; 0 for a byte that cannot start a
// character above ASCII (and for what is no byte at all).
int Utf8Length(int lead) {
    return lead >= 0 && lead < 256
               ? static_cast<int>(Utf8SequenceLength(static_cast<unsigned char>(lead)))
               : 0;
}

// The rest of a character after its lead byte. A byte that cannot continue
// it is left unread; -1 when the character is whole or cut short by the end
// of the input.
int SkipCharacterRest(int lead, const NextInput& next) {
    for (int i = 1; i < Utf8Length(lead); ++i) {
        int c = next(Follow::Expected);
        if (c < 0 || !IsContinuationByte(c)) {
            return c;
        }
    }
    return -1;
}

// After CSI: parameter bytes (0x30 to 0x3F), intermediate bytes (0x20 to
// 0x2F), then one final byte (0x40 to 0x7E). DEL is ignored inside, as
// terminals do; any other byte ends the sequence and is a key of its own.
void SkipControlSequence(const NextInput& next, int& unread) {
    for (bool first = true;; first = false) {
        int c = next(Follow::Expected);
        if (c < 0) {
            return;
        }
        if (first && c == '[') {
            continue; // the Linux console's function keys: ESC [ [ letter
        }
        if (c >= 0x40 && c <= 0x7E) {
            return;
        }
        if (c < 0x20 || c > 0x7F) {
            unread = c;
            return;
        }
    }
}

bool SkipEscapeBody(int c, const NextInput& next, int& unread);

// After OSC, DCS, SOS, PM or APC: everything up to the string terminator
// (ESC \ or ST, also as the UTF-8 character U+009C) or BEL. Characters in
// the string are skipped whole, so that none of their bytes is taken for
// ST. ESC followed by anything else ends the string and begins a sequence
// that belongs to the same key.
void SkipControlString(const NextInput& next, int& unread) {
    int held = -1;
    for (;;) {
        int c = held >= 0 ? held : next(Follow::Expected);
        held = -1;
        if (c < 0 || c == Bell || c == StringTerminator) {
            return;
        }
        if (c > 0xFF) {
            // Curses decoded an escape sequence inside the string; the ESC
            // that began it ended the string, as below.
            return;
        }
        if (c == Esc) {
            int after = next(Follow::Expected);
            if (after >= 0 && after != '\\') {
                SkipEscapeBody(after, next, unread);
            }
            return;
        }
        if (c == 0xC2) {
            int after = next(Follow::Expected);
            if (after == StringTerminator) {
                return;
            }
            held = IsContinuationByte(after) ? -1 : after;
        } else if (Utf8Length(c) > 0) {
            held = SkipCharacterRest(c, next);
        }
    }
}

// After SS2 or SS3: parameter bytes, then the one character they shift.
// True for the keypad's Enter as terminals in keypad mode send it (SS3 M).
bool SkipSingleShift(const NextInput& next, int& unread, bool third) {
    bool parameters = false;
    for (;;) {
        int c = next(Follow::Expected);
        if (c < 0) {
            return false;
        }
        if (c >= 0x30 && c <= 0x3F) {
            parameters = true;
            continue;
        }
        if (c >= 0x20 && c <= 0x7E) {
            return third && !parameters && c == 'M';
        }
        unread = c;
        return false;
    }
}

// The rest of a sequence opened by a C1 control; true for keypad Enter.
bool SkipAfterC1(int control, const NextInput& next, int& unread) {
    switch (control) {
    case ControlSequenceIntroducer:
        SkipControlSequence(next, unread);
        return false;
    case OperatingSystemCommand:
    case DeviceControlString:
    case StartOfString:
    case PrivacyMessage:
    case ApplicationProgramCommand:
        SkipControlString(next, unread);
        return false;
    case SingleShift2:
    case SingleShift3:
        return SkipSingleShift(next, unread, control == SingleShift3);
    default:
        return false; // a control of its own
    }
}

// A byte above ASCII: a C1 control (also in its UTF-8 form), a character,
// or a byte that is neither and a key of its own.
KeyEvent DecodeHighByte(int first, const NextInput& next, int& unread) {
    if (IsC1(first)) {
        return SkipAfterC1(first, next, unread) ? Reported(Key::Enter) : Unknown();
    }
    if (first == 0xC2) {
        int c = next(Follow::Expected);
        if (IsC1(c)) {
            return SkipAfterC1(c, next, unread) ? Reported(Key::Enter) : Unknown();
        }
        unread = IsContinuationByte(c) ? -1 : c;
        return Unknown();
    }
    if (Utf8Length(first) > 0) {
        unread = SkipCharacterRest(first, next);
    }
    return Unknown();
}

// What follows ESC once it is known not to be the Esc key alone: the 7-bit
// form of a C1 control (ESC and 0x40 to 0x5F), an escape sequence with
// intermediate bytes (0x20 to 0x2F, then a final byte), or a single
// character (Alt with a key, among others). True for keypad Enter.
bool SkipEscapeBody(int c, const NextInput& next, int& unread) {
    if (c >= 0x40 && c <= 0x5F) {
        return SkipAfterC1(c + 0x40, next, unread);
    }
    if (c >= 0x20 && c <= 0x2F) {
        do {
            c = next(Follow::Expected);
        } while (c >= 0x20 && c <= 0x2F);
        if (c < 0x30 || c > 0x7E) {
            unread = c;
        }
    } else if (c >= 0x80) {
        DecodeHighByte(c, next, unread);
    }
    return false;
}

// ESC has arrived and curses found no key it knows. Whatever follows at once
// is the rest of an unknown sequence (or Meta with a character); ESC on its
// own is the Esc key. So is ESC before a whole key curses has decoded: keys
// typed while the program was busy arrive together, and Esc and the key
// after it must both count.
KeyEvent DecodeEscape(const NextInput& next, int& unread) {
    int c = next(Follow::IfWaiting);
    if (c < 0) {
        return Plain(Esc);
    }
    if (c == Esc || c > 0xFF) {
        unread = c;
        return Plain(Esc);
    }
    // Keypad Enter comes as SS3 M in keypad mode, which terminfo does not
    // name for tmux, screen or the Linux console (they have no kent).
    return SkipEscapeBody(c, next, unread) ? Reported(Key::Enter) : Unknown();
}

KeyEvent DecodeKeyCode(int key) {
    if (std::find(ctrlEndCodes.begin(), ctrlEndCodes.end(), key) != ctrlEndCodes.end()) {
        return Reported(Key::CtrlEnd);
    }
    for (const CursesKey& entry : CursesKeys) {
        if (entry.code == key) {
            return Reported(entry.key);
        }
    }
    switch (key) {
    case KEY_BACKSPACE:
        return Reported(Key::Backspace);
    case KEY_ENTER:
        return Reported(Key::Enter);
    case KEY_SUSPEND:
        // Ctrl-Z, which the console's line discipline took for itself.
        return Plain(26);
    default:
        return Unknown();
    }
}

} // namespace

void RegisterCtrlEndCode(int code) {
    if (std::find(ctrlEndCodes.begin(), ctrlEndCodes.end(), code) == ctrlEndCodes.end()) {
        ctrlEndCodes.push_back(code);
    }
}

KeyEvent DecodeInput(int first, const NextInput& next, int& unread) {
    unread = -1;
    if (first > 0xFF) {
        return DecodeKeyCode(first);
    }
    if (first == Esc) {
        return DecodeEscape(next, unread);
    }
    if (first == 127) {
        return Reported(Key::Backspace);
    }
    // A plain 0 would read as the lead-in of an extended key.
    if (first <= 0) {
        return Unknown();
    }
    if (first >= 0x80) {
        return DecodeHighByte(first, next, unread);
    }
    return Plain(first);
}
