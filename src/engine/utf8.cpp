/*
 * Converts between code points and UTF-8 bytes. Decoding takes the sequence length from the lead
 * byte, then checks the bytes behind it and the value they form; a result of 0 means no valid
 * sequence.
 */
#include "engine/utf8.h"

// C0 and C1 could only start overlong forms and F5 upward would pass 0x10FFFF, so they give 0, as
// ASCII and continuation bytes do.
size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

size_t DecodeUtf8(const unsigned char* bytes, size_t available, char32_t& codePoint) {
    size_t length = available > 0 ? Utf8SequenceLength(bytes[0]) : 0;
    if (length == 0 || length > available) {
        return 0;
    }
    char32_t value = bytes[0] & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) {
            return 0;
        }
        // E2 82 AC grows from 0x2 to 0x82, then to 0x20AC.
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    // Two-byte forms need no test: the lowest lead, C2, already gives at least 0x80.
    bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF) {
        return 0;
    }
    codePoint = value;
    return length;
}

size_t DecodeUtf8(const std::string& raw, size_t pos, char32_t& codePoint) {
    // Past the end, raw.size() - pos would wrap to a huge count.
    if (pos >= raw.size()) {
        return 0;
    }
    return DecodeUtf8(reinterpret_cast<const unsigned char*>(raw.data()) + pos, raw.size() - pos,
                      codePoint);
}

std::string EncodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // 0x20AC splits into 0x2, 0x02 and 0x2C, giving E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}
