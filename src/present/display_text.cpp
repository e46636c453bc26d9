/*
 * Screen text is made first, one byte per cell, and the two fitting functions then cut that
 * result, so widths count cells and a cut cannot split a UTF-8 sequence. They differ in which end
 * of the text survives.
 */
#include "present/display_text.h"

#include "engine/utf8.h"
#include "present/cp437.h"

std::string DisplayText(const std::string& raw) {
    std::string shown;
    shown.reserve(raw.size());
    for (size_t pos = 0; pos < raw.size();) {
        unsigned char byte = static_cast<unsigned char>(raw[pos]);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += static_cast<char>(byte);
            ++pos;
            continue;
        }
        char32_t codePoint = 0;
        size_t length = byte >= 0x80 ? DecodeUtf8(raw, pos, codePoint) : 0;
        if (length == 0) {
            shown += '?';
            ++pos;
            continue;
        }
        // A valid character without a glyph gives one '?' for its whole sequence, while bytes that
        // do not decode give one each.
        int code = codePoint >= 0x80 ? UnicodeToCp437(codePoint) : -1;
        shown += code > 0 ? static_cast<char>(code) : '?';
        pos += length;
    }
    return shown;
}

std::string FitDisplay(const std::string& raw, size_t width) {
    std::string shown = DisplayText(raw);
    if (shown.size() > width) {
        shown.resize(width > 0 ? width - 1 : 0);
        if (width > 0) {
            shown += '~';
        }
    }
    return shown;
}

std::string FitDisplayTail(const std::string& raw, size_t width) {
    std::string shown = DisplayText(raw);
    if (shown.size() <= width) {
        return shown;
    }
    // Three cells or fewer leave no room for text after the dots, so the bare tail is shown. At
    // width 8, "/home/user/docs" becomes ".../docs".
    if (width <= 3) {
        return shown.substr(shown.size() - width);
    }
    return "..." + shown.substr(shown.size() - (width - 3));
}
