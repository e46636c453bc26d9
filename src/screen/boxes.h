// The three centred boxes: a message that waits for Esc, a question with two
// or three answers, and a notice that stays up while the caller works.
#pragma once

#include <cstdint>
#include <string>

#include "screen/frames.h"

struct Screen;

void MessageBox(Screen& screen, int row, int frameAttr, int textAttr, const FrameStyle& style,
                const std::string& message);
uint8_t ChoiceBox(Screen& screen, int row, int frameAttr, int textAttr, int count, uint8_t key1,
                  uint8_t key2, uint8_t key3, const FrameStyle& style, const std::string& message);
void NoticeBox(Screen& screen, int row, int frameAttr, int textAttr, const std::string& message,
               const FrameStyle& style);
