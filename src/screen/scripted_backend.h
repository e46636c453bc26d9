// The scripted backend: keys come from a queue the test fills, sounds are
// recorded, and the screen is only the in-memory model.
#pragma once

#include <string>
#include <vector>

#include "screen/backend.h"
#include "screen/keys.h"
#include "screen/text_screen.h"

enum class Sound { Bell, Tone };

// A key of the script. Ordinary keys are typed while the program waits for
// one, so only blocking reads receive them; typed-ahead keys are already
// waiting, so polls see them and FlushKeys discards them.
struct ScriptedKey {
    KeyEvent key;
    bool typedAhead = false;
};

struct ScriptedState {
    std::vector<ScriptedKey> keys;
    size_t next = 0;
    std::vector<Sound> sounds;
    bool colour = true;
    int presents = 0;
    bool shutDown = false;
    // Counts blocking reads made after the script ran out; they return the
    // keys of afterScript in turn (Esc unless a test says otherwise).
    int exhaustedReads = 0;
    std::vector<KeyEvent> afterScript{KeyEvent{false, 27}};
    // With pollsBeforeKey > 0 the next polls report no key that many times,
    // so a typed-ahead Esc can arrive in the middle of some work.
    int pollsBeforeKey = 0;
    int polls = 0;
    int flushes = 0;
    // With recordFrames set, the screen as it stood at each blocking read.
    bool recordFrames = false;
    std::vector<std::vector<Cell>> frames;
    // Called at each blocking read before a key is taken: a harness can
    // check the program's state there and queue the next key for it.
    void (*beforeRead)() = nullptr;
};

extern ScriptedState Scripted;

void ResetScripted(bool colour = true);
void QueueKey(uint8_t code);
void QueueExtended(uint8_t scanCode);
void QueueTypeAhead(uint8_t code);
void QueueTypeAheadExtended(uint8_t scanCode);
// Queues plain keys for each character of text.
void QueueText(const std::string& text);
size_t KeysLeft();
int CountSounds(Sound sound);

// The scan codes and character codes of the keys the tests type.
namespace Scan {
constexpr uint8_t F1 = KeyCodeOf(Key::F1), Home = KeyCodeOf(Key::Home), Up = KeyCodeOf(Key::Up),
                  PgUp = KeyCodeOf(Key::PageUp), Left = KeyCodeOf(Key::Left),
                  Right = KeyCodeOf(Key::Right), End = KeyCodeOf(Key::End),
                  Down = KeyCodeOf(Key::Down), PgDn = KeyCodeOf(Key::PageDown),
                  Del = KeyCodeOf(Key::Delete), CtrlEnd = KeyCodeOf(Key::CtrlEnd),
                  Unknown = KeyCodeOf(Key::Unknown);
} // namespace Scan
constexpr uint8_t KeyEsc = KeyCodeOf(Key::Escape), KeyEnter = KeyCodeOf(Key::Enter),
                  KeyBackspace = KeyCodeOf(Key::Backspace);
