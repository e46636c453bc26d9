// The one-line insert-mode editor over a shaded entry field.
#pragma once

#include <cstdint>
#include <string>

#include "screen/keys.h"
#include "screen/screen_hooks.h"

struct Screen;

constexpr uint8_t FieldAttr = 0x70;
constexpr uint8_t ShadeChar = 0xB0;

// Edits text in place in the field of width cells at row y, columns x to
// x + width - 1, until Enter or Esc, and returns the key that ended it.
// The text may grow to limit cells. With a limit above the width the field
// scrolls sideways to keep the cursor in it, and "..." in its first cells
// stands for the hidden start. A valid UTF-8 sequence is one cell; every
// other byte is a cell of its own.
// F1 opens the help page of the directory box, with the hooks.
Key EditLine(Screen& screen, std::string& text, int width, int x, int y, int limit,
             const ScreenHooks& hooks);

// count copies of ch; empty for a count below 1, at most 60 characters.
std::string RepeatChar(char ch, int count);
