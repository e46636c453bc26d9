// The screen's character set: code page 437 and its Unicode glyphs.
#pragma once

extern const char32_t Cp437ToUnicode[256];

// The code page 437 code of a Unicode character in the upper half of the
// table or printable ASCII; -1 when it has none.
int UnicodeToCp437(char32_t codePoint);
