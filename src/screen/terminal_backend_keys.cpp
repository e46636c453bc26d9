// Turns what curses reads into the PC key codes the program compares against.
#include <algorithm>
#include <vector>

#include "screen/terminal_backend.h"

namespace {

constexpr int Esc = 27;

std::vector<int> ctrlEndCodes;

struct ScanCodeOf {
    int key;
    uint8_t scanCode;
};

// The keypad's corner keys stand for Home, PgUp, End and PgDn as on the PC's
// numeric pad; Find and Select are what some terminals call Home and End.
constexpr ScanCodeOf ScanCodes[] = {
    {KEY_F(1), 59},  {KEY_HOME, 71},  {KEY_A1, 71}, {KEY_FIND, 71},
    {KEY_UP, 72},    {KEY_PPAGE, 73}, {KEY_A3, 73}, {KEY_LEFT, 75},
    {KEY_RIGHT, 77}, {KEY_END, 79},   {KEY_C1, 79}, {KEY_SELECT, 79},
    {KEY_DOWN, 80},  {KEY_NPAGE, 81}, {KEY_C3, 81}, {KEY_DC, 83},
};

KeyEvent Plain(int code) {
    return KeyEvent{false, static_cast<uint8_t>(code)};
}
KeyEvent Extended(uint8_t scanCode) {
    return KeyEvent{true, scanCode};
}
KeyEvent Unknown() {
    return Extended(UnknownScanCode);
}

bool IsContinuationByte(int c) {
    return c >= 0x80 && c <= 0xBF;
}

// The rest of a multi-byte character (or of a run of stray continuation
// bytes) belongs to the same key.
void SkipContinuationBytes(const std::function<int()>& next, int& unread) {
    for (int i = 0; i < 8; ++i) {
        int c = next();
        if (c < 0) {
            return;
        }
        if (!IsContinuationByte(c)) {
            unread = c;
            return;
        }
    }
}

// After ESC '[': parameter and intermediate bytes, then one final byte.
void SkipControlSequence(const std::function<int()>& next, int& unread) {
    for (int i = 0; i < 64; ++i) {
        int c = next();
        if (c < 0) {
            return;
        }
        if (i == 0 && c == '[') {
            continue; // the Linux console's function keys: ESC [ [ letter
        }
        if (c >= 0x40 && c <= 0x7E) {
            return;
        }
        if (c < 0x20 || c > 0x3F) {
            unread = c; // not part of a sequence: a key of its own
            return;
        }
    }
}

// ESC has arrived and curses found no key it knows. Whatever follows at once
// is the rest of an unknown sequence (or Meta with a character); ESC on its
// own is the Esc key. So is ESC before a whole key curses has decoded: keys
// typed while the program was busy arrive together, and Esc and the key
// after it must both count.
KeyEvent DecodeEscape(const std::function<int()>& next, int& unread) {
    int c = next();
    if (c < 0) {
        return Plain(Esc);
    }
    if (c == Esc || c > 0xFF) {
        unread = c;
        return Plain(Esc);
    }
    if (c == '[') {
        SkipControlSequence(next, unread);
    } else if (c == 'O') {
        next();
    } else if (c >= 0x80 && c <= 0xFF) {
        SkipContinuationBytes(next, unread);
    }
    return Unknown();
}

KeyEvent DecodeKeyCode(int key) {
    if (std::find(ctrlEndCodes.begin(), ctrlEndCodes.end(), key) != ctrlEndCodes.end()) {
        return Extended(117);
    }
    for (const ScanCodeOf& entry : ScanCodes) {
        if (entry.key == key) {
            return Extended(entry.scanCode);
        }
    }
    switch (key) {
    case KEY_BACKSPACE:
        return Plain(8);
    case KEY_ENTER:
        return Plain(13);
    case KEY_SUSPEND:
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

KeyEvent DecodeInput(int first, const std::function<int()>& next, int& unread) {
    unread = -1;
    if (first > 0xFF) {
        return DecodeKeyCode(first);
    }
    if (first == Esc) {
        return DecodeEscape(next, unread);
    }
    if (first == 127) {
        return Plain(8);
    }
    // A plain 0 would read as the lead-in of an extended key.
    if (first <= 0) {
        return Unknown();
    }
    if (first >= 0x80) {
        SkipContinuationBytes(next, unread);
        return Unknown();
    }
    return Plain(first);
}
