// Frames around panels, menus and boxes, and the error tone.
#pragma once

#include <array>
#include <cstdint>

struct TextScreenRecord;

// Top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
using FrameStyle = std::array<uint8_t, 8>;

inline constexpr FrameStyle DoubleFrame{201, 205, 187, 186, 186, 200, 205, 188};
inline constexpr FrameStyle SingleFrame{218, 196, 191, 179, 179, 192, 196, 217};

// The short low tone for a key that means nothing where it is pressed.
void Beep();
void DrawFrame(TextScreenRecord& model, int row, int column, int height, int width, int attr,
               const FrameStyle& style);
