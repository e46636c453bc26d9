// The keys the program knows, decoded once from what the keyboard reports: a
// plain key is its character code, an extended key (a function or cursor
// key) its PC scan code above every character code.
#pragma once

#include <cstdint>

inline constexpr uint16_t ExtendedKeyFlag = 0x100;

enum class Key : uint16_t {
    Backspace = 8,
    Enter = 13,
    Escape = 27,
    F1 = ExtendedKeyFlag | 59,
    Home = ExtendedKeyFlag | 71,
    Up = ExtendedKeyFlag | 72,
    PageUp = ExtendedKeyFlag | 73,
    Left = ExtendedKeyFlag | 75,
    Right = ExtendedKeyFlag | 77,
    End = ExtendedKeyFlag | 79,
    Down = ExtendedKeyFlag | 80,
    PageDown = ExtendedKeyFlag | 81,
    Delete = ExtendedKeyFlag | 83,
    CtrlEnd = ExtendedKeyFlag | 117,
    // Any sequence the terminal's decoder does not know; no key loop looks
    // for it, so it only ever beeps.
    Unknown = ExtendedKeyFlag | 254,
    // What a poll finds when no key is waiting.
    None = 0xFFFF,
};

constexpr Key CharacterKey(uint8_t code) {
    return static_cast<Key>(code);
}

constexpr Key ScanCodeKey(uint8_t scanCode) {
    return static_cast<Key>(ExtendedKeyFlag | scanCode);
}

constexpr bool IsExtended(Key key) {
    return key != Key::None && (static_cast<uint16_t>(key) & ExtendedKeyFlag) != 0;
}

// The one-byte code of a key: a plain key's character code, an extended
// key's scan code. The message and choice boxes and the help page compare
// keys by it, so there a plain key and an extended key of the same number
// are one key: "I" is PgUp, ";" is F1.
constexpr uint8_t KeyCodeOf(Key key) {
    return static_cast<uint8_t>(static_cast<uint16_t>(key) & 0xFF);
}
