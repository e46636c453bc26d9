// The platform's read-key operation: a plain key gives its character code, an
// extended key gives 0 and then, on the next read, its scan code.
#pragma once

#include <cstdint>

constexpr uint8_t NoKey = 0xFF;

uint8_t ReadKey();
// Reads one KeyCode: a plain key's code, or an extended key's scan code.
uint8_t ReadKeyCode();
// Takes a waiting key byte without waiting; NoKey when none is waiting.
uint8_t TakeWaitingKey();
void DiscardWaitingKeys();
