#include "score_escape.h"

namespace {
const char HexDigits[] = "0123456789abcdef";

// The length of the valid UTF-8 sequence at pos (shortest form, no
// surrogates, at most U+10FFFF) with its code point, or 0.
size_t DecodeUtf8(const std::string& raw, size_t pos, char32_t& cp) {
    unsigned char lead = static_cast<unsigned char>(raw[pos]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || pos + length > raw.size()) {
        return 0;
    }
    char32_t value = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(raw[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        value = value << 6 | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return 0;
    }
    cp = value;
    return length;
}

// The bidirectional and format controls: they reorder or hide what a line
// shows without being seen themselves.
bool IsInvisibleControl(char32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

// Characters that act on a terminal or on the order of a line.
bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || IsInvisibleControl(cp);
}

// The length of the valid UTF-8 character at pos that may be shown as it is,
// or 0 when the byte there is a control, part of one, or not UTF-8.
size_t HarmlessCharacter(const std::string& raw, size_t pos) {
    unsigned char byte = static_cast<unsigned char>(raw[pos]);
    if (byte < 0x80) {
        return IsControl(byte) ? 0 : 1;
    }
    char32_t cp = 0;
    size_t length = DecodeUtf8(raw, pos, cp);
    return length > 0 && !IsControl(cp) ? length : 0;
}

void AppendHexByte(std::string& out, const char* prefix, unsigned char byte) {
    out += prefix;
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0x0F];
}
} // namespace

std::string TerminalSafeText(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t pos = 0; pos < raw.size();) {
        size_t length = HarmlessCharacter(raw, pos);
        if (length > 0) {
            out.append(raw, pos, length);
            pos += length;
            continue;
        }
        // A control that is valid UTF-8 is one "?", as one character.
        char32_t cp = 0;
        size_t whole = static_cast<unsigned char>(raw[pos]) >= 0x80 ? DecodeUtf8(raw, pos, cp) : 0;
        out += '?';
        pos += whole > 0 ? whole : 1;
    }
    return out;
}

void AppendTsvField(std::string& out, const std::string& text) {
    for (size_t pos = 0; pos < text.size();) {
        size_t length = HarmlessCharacter(text, pos);
        char ch = text[pos];
        if (length == 1 && (ch == '\\' || ch == '"')) {
            out += '\\';
            out += ch;
            ++pos;
        } else if (length > 0) {
            out.append(text, pos, length);
            pos += length;
        } else if (ch == '\t' || ch == '\n' || ch == '\r') {
            out += ch == '\t' ? "\\t" : ch == '\n' ? "\\n" : "\\r";
            ++pos;
        } else {
            // Every byte of a control that is valid UTF-8, or the one stray byte.
            char32_t cp = 0;
            size_t whole = static_cast<unsigned char>(ch) >= 0x80 ? DecodeUtf8(text, pos, cp) : 0;
            for (size_t end = pos + (whole > 0 ? whole : 1); pos < end; ++pos) {
                AppendHexByte(out, "\\x", static_cast<unsigned char>(text[pos]));
            }
        }
    }
}
