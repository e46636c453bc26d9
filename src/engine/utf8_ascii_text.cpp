/*
 * Looks a code point up by binary search, which needs the table to stay sorted by code point.
 */
#include <algorithm>

#include "engine/utf8_ascii_table.h"

const char* Utf8AsciiText(char32_t codePoint) {
    const Utf8AsciiEntry* end = Utf8AsciiTable + Utf8AsciiTableSize;
    const Utf8AsciiEntry* found = std::lower_bound(
        Utf8AsciiTable, end, codePoint,
        [](const Utf8AsciiEntry& entry, char32_t cp) { return entry.codePoint < cp; });
    // An unlisted code point lands on the next larger entry or on end, so equality is tested too.
    return found != end && found->codePoint == codePoint ? found->text : nullptr;
}
