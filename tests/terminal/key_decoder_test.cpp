// Decoding what curses reads into the program's key codes.
#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "screen/keys.h"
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
const KeyEvent Unknown{true, KeyCodeOf(Key::Unknown)};

// Feeds the input the way the backend does: whatever the decoder leaves
// unread starts the next key.
std::vector<KeyEvent> Decode(std::vector<int> input) {
    std::deque<int> waiting(input.begin(), input.end());
    auto next = [&](Follow) {
        if (waiting.empty()) {
            return -1;
        }
        int c = waiting.front();
        waiting.pop_front();
        return c;
    };
    std::vector<KeyEvent> keys;
    while (!waiting.empty()) {
        int first = next(Follow::IfWaiting);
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
        {"stray continuation bytes", {0xA0, 0xBF, 'Y'}, {Unknown, Unknown, Plain('Y')}},
        {"Latin-1 byte then Esc", {0xFF, 27}, {Unknown, Plain(27)}},
        {"sequence cut by Esc", {27, '[', '1', 27}, {Unknown, Plain(27)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(c.input), c.keys) << c.what;
    }
}

std::vector<int> Bytes(const std::string& text) {
    return std::vector<int>(text.begin(), text.end());
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const std::vector<int>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Every sequence of the ECMA-48 grammar is read whole as one unknown key,
// whatever it holds, in its 7-bit and its 8-bit form: each ends in "y",
// which must not reach the quit question, and the "n" after it is intact.
TEST(KeyDecoder, SequencesAreReadWholeWhateverTheyHold) {
    const std::vector<int> csiParameters = Join({{27, '['}, Bytes(std::string(80, '1')), {'y'}});
    const Case cases[] = {
        {"OSC ended by BEL", Join({Bytes("\x1b]0;y"), {7}, {'n'}}), {Unknown, Plain('n')}},
        {"OSC ended by ESC \\", Bytes("\x1b]2;title y\x1b\\n"), {Unknown, Plain('n')}},
        {"DCS", Bytes("\x1bPy\x1b\\n"), {Unknown, Plain('n')}},
        {"APC", Bytes("\x1b_y\x1b\\n"), {Unknown, Plain('n')}},
        {"SOS", Bytes("\x1bXy\x1b\\n"), {Unknown, Plain('n')}},
        {"PM", Bytes("\x1b^y\x1b\\n"), {Unknown, Plain('n')}},
        {"SS3 with parameters", Bytes("\x1bO1;2yn"), {Unknown, Plain('n')}},
        {"SS2", Bytes("\x1bNyn"), {Unknown, Plain('n')}},
        {"CSI with 80 parameter bytes", Join({csiParameters, {'n'}}), {Unknown, Plain('n')}},
        {"CSI with intermediates", Bytes("\x1b[1 $yn"), {Unknown, Plain('n')}},
        {"CSI with DEL inside", Join({{27, '[', '1', 127, 'y'}, {'n'}}), {Unknown, Plain('n')}},
        {"escape with intermediates", Bytes("\x1b(yn"), {Unknown, Plain('n')}},
        {"8-bit CSI", {0x9B, 'y', 'n'}, {Unknown, Plain('n')}},
        {"8-bit CSI with parameters", {0x9B, '1', ';', '2', 'y', 'n'}, {Unknown, Plain('n')}},
        {"8-bit OSC ended by 8-bit ST", {0x9D, '0', ';', 'y', 0x9C, 'n'}, {Unknown, Plain('n')}},
        {"8-bit DCS ended by BEL", {0x90, 'y', 7, 'n'}, {Unknown, Plain('n')}},
        {"8-bit SS3", {0x8F, 'y', 'n'}, {Unknown, Plain('n')}},
        {"C1 CSI as UTF-8", {0xC2, 0x9B, 'y', 'n'}, {Unknown, Plain('n')}},
        {"C1 OSC as UTF-8 ended by ST as UTF-8",
         {0xC2, 0x9D, 'y', 0xC2, 0x9C, 'n'},
         {Unknown, Plain('n')}},
        {"other C1 controls, one key each", {0x84, 0x85, 'n'}, {Unknown, Unknown, Plain('n')}},
        // A continuation byte 0x9C inside a character is not ST.
        {"OSC holding a character with 0x9C in it",
         {27, ']', 0xC4, 0x9C, 'y', 7, 'n'},
         {Unknown, Plain('n')}},
        {"OSC cut short by another sequence", Bytes("\x1b]0;y\x1b[yn"), {Unknown, Plain('n')}},
        {"OSC cut short by a sequence curses knows",
         {27, ']', '0', ';', 'y', KEY_UP, 'n'},
         {Unknown, Plain('n')}},
        {"OSC cut short by the end of the input", Bytes("\x1b]0;y"), {Unknown}},
        {"ESC before an 8-bit CSI", {27, 0x9B, 'y', 'n'}, {Unknown, Plain('n')}},
        // A control character cannot be part of a control sequence: it is a
        // key of its own, and so is Esc.
        {"CSI cut by Enter", {27, '[', '1', 13}, {Unknown, Plain(13)}},
        {"8-bit CSI cut by Esc", {0x9B, '1', 27}, {Unknown, Plain(27)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(c.input), c.keys) << c.what;
    }
}

// Keypad Enter in keypad mode is Enter, whether terminfo names it (kent, as
// in xterm) or not (tmux, screen, the Linux console: SS3 M as it comes).
TEST(KeyDecoder, KeypadEnterIsEnter) {
    const Case cases[] = {
        {"kent decoded by curses", {KEY_ENTER}, {Plain(13)}},
        {"ESC O M", {27, 'O', 'M'}, {Plain(13)}},
        {"8-bit SS3 M", {0x8F, 'M'}, {Plain(13)}},
        {"ESC O M then a letter", {27, 'O', 'M', 'y'}, {Plain(13), Plain('y')}},
        {"SS3 M with a modifier is another key", Bytes("\x1bO2M"), {Unknown}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(c.input), c.keys) << c.what;
    }
}

} // namespace
