// Decoding what curses reads into the program's key codes.
#include <deque>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "screen/terminal_backend.h"

bool operator==(const KeyEvent& a, const KeyEvent& b) {
    return a.extended == b.extended && a.code == b.code;
}
void PrintTo(const KeyEvent& key, std::ostream* out) {
    *out << (key.extended ? "scan " : "char ") << int(key.code);
}

namespace {

constexpr int CtrlEndTestCode = 0x7E01;

KeyEvent Plain(uint8_t code) {
    return {false, code};
}
KeyEvent Scan(uint8_t code) {
    return {true, code};
}
const KeyEvent Unknown{true, UnknownScanCode};

// Feeds the input the way the backend does: whatever the decoder leaves
// unread starts the next key.
std::vector<KeyEvent> Decode(std::vector<int> input) {
    std::deque<int> waiting(input.begin(), input.end());
    auto next = [&]() {
        if (waiting.empty()) {
            return -1;
        }
        int c = waiting.front();
        waiting.pop_front();
        return c;
    };
    std::vector<KeyEvent> keys;
    while (!waiting.empty()) {
        int first = next();
        int unread = -1;
        keys.push_back(DecodeInput(first, next, unread));
        if (unread >= 0) {
            waiting.push_front(unread);
        }
    }
    return keys;
}

struct Case {
    const char* what;
    std::vector<int> input;
    std::vector<KeyEvent> keys;
};

TEST(KeyDecoder, KeysBecomePcCodes) {
    RegisterCtrlEndCode(CtrlEndTestCode);
    const Case cases[] = {
        {"letter", {'y'}, {Plain('y')}},
        {"Ctrl-C in raw mode", {3}, {Plain(3)}},
        {"Enter", {13}, {Plain(13)}},
        {"keypad Enter", {KEY_ENTER}, {Plain(13)}},
        {"Backspace as DEL", {127}, {Plain(8)}},
        {"Backspace as Ctrl-H", {8}, {Plain(8)}},
        {"Backspace key code", {KEY_BACKSPACE}, {Plain(8)}},
        {"Ctrl-Z on the console", {KEY_SUSPEND}, {Plain(26)}},
        {"Esc alone", {27}, {Plain(27)}},
        {"Esc twice", {27, 27}, {Plain(27), Plain(27)}},
        // Typed ahead; also what some terminals send for Alt-Up.
        {"Esc then Up", {27, KEY_UP}, {Plain(27), Scan(72)}},
        {"Esc then F1", {27, KEY_F(1)}, {Plain(27), Scan(59)}},
        {"F1", {KEY_F(1)}, {Scan(59)}},
        {"Home", {KEY_HOME}, {Scan(71)}},
        {"Up", {KEY_UP}, {Scan(72)}},
        {"PgUp", {KEY_PPAGE}, {Scan(73)}},
        {"Left", {KEY_LEFT}, {Scan(75)}},
        {"Right", {KEY_RIGHT}, {Scan(77)}},
        {"End", {KEY_END}, {Scan(79)}},
        {"Down", {KEY_DOWN}, {Scan(80)}},
        {"PgDn", {KEY_NPAGE}, {Scan(81)}},
        {"Del", {KEY_DC}, {Scan(83)}},
        {"Ctrl-End", {CtrlEndTestCode}, {Scan(117)}},
        {"keypad corners", {KEY_A1, KEY_C3}, {Scan(71), Scan(81)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(c.input), c.keys) << c.what;
    }
}

// Nothing the decoder does not know may pass for Esc, Y or any other key the
// program acts on: it is one unknown key, and what follows it is intact.
TEST(KeyDecoder, UnknownInputIsOneUnknownKey) {
    const Case cases[] = {
        {"F2", {KEY_F(2)}, {Unknown}},
        {"NUL, which would read as an extended key", {0}, {Unknown}},
        {"bracketed paste start", {27, '[', '2', '0', '0', '~'}, {Unknown}},
        {"unknown CSI then a letter", {27, '[', '1', ';', '3', 'Q', 'n'}, {Unknown, Plain('n')}},
        {"console function key", {27, '[', '[', 'E'}, {Unknown}},
        {"SS3 key", {27, 'O', 'x'}, {Unknown}},
        {"Alt-y", {27, 'y'}, {Unknown}},
        {"Alt with a non-ASCII character", {27, 0xC3, 0xA9}, {Unknown}},
        {"UTF-8 e acute then a letter", {0xC3, 0xA9, 'a'}, {Unknown, Plain('a')}},
        {"two euro signs", {0xE2, 0x82, 0xAC, 0xE2, 0x82, 0xAC}, {Unknown, Unknown}},
        {"stray continuation bytes", {0x80, 0x81, 'Y'}, {Unknown, Plain('Y')}},
        {"Latin-1 byte then Esc", {0xFF, 27}, {Unknown, Plain(27)}},
        {"sequence cut by Esc", {27, '[', '1', 27}, {Unknown, Plain(27)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(c.input), c.keys) << c.what;
    }
}

} // namespace
