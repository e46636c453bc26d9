// The escaper of JSON strings: runs of plain characters sixteen at a time,
// the rest a character at a time.
#include <bit>
#include <cstddef>

#include "engine/utf8.h"
#include "present/json_pen.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexoma::json_pen {
namespace {
void PutHex(char*& pen, std::string_view prefix, unsigned char ch) {
    static const char Hex[] = "0123456789abcdef";
    Put(pen, prefix);
    *pen++ = Hex[ch >> 4];
    *pen++ = Hex[ch & 0x0F];
}

void PutEscapedControl(char*& pen, unsigned char ch) {
    switch (ch) {
    case '\b':
        Put(pen, "\\b");
        return;
    case '\t':
        Put(pen, "\\t");
        return;
    case '\n':
        Put(pen, "\\n");
        return;
    case '\f':
        Put(pen, "\\f");
        return;
    case '\r':
        Put(pen, "\\r");
        return;
    default:
        PutHex(pen, "\\u00", ch);
    }
}

// Printable ASCII other than quote and backslash, which goes out as it is.
bool Plain(unsigned char ch) {
    return ch >= 0x20 && ch < 0x80 && ch != '"' && ch != '\\';
}

#if defined(__SSE2__)
// One bit for each of the sixteen bytes at p that is not plain.
unsigned StopsIn16(const char* p) {
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Compared as signed bytes, those above 127 are below 32 too.
    __m128i stop = _mm_or_si128(_mm_cmplt_epi8(c, _mm_set1_epi8(0x20)),
                                _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8('"')),
                                             _mm_cmpeq_epi8(c, _mm_set1_epi8('\\'))));
    return static_cast<unsigned>(_mm_movemask_epi8(stop));
}
#endif

// How many characters from p on (at most size) are plain; sixteen are looked
// at in one step where the processor can. `before` bytes of the same text
// come before p: the last step may look at some of them again rather than
// go a byte at a time.
size_t PlainRunLength(const char* p, size_t size, size_t before) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= size; i += 16) {
        if (unsigned found = StopsIn16(p + i); found != 0) {
            return i + static_cast<size_t>(std::countr_zero(found));
        }
    }
    size_t left = size - i;
    if (left > 0 && size + before >= 16) {
        unsigned found = StopsIn16(p + size - 16) >> (16 - left);
        return found != 0 ? i + static_cast<size_t>(std::countr_zero(found)) : size;
    }
#else
    (void)before;
#endif
    while (i < size && Plain(static_cast<unsigned char>(p[i]))) {
        ++i;
    }
    return i;
}

} // namespace

void PutString(char*& pen, std::string_view text) {
    *pen++ = '"';
    size_t pos = 0;
    while (pos < text.size()) {
        // A run of plain characters at once: remarks and most names are
        // nothing else, and a character at a time cost more than the rating.
        size_t run = PlainRunLength(text.data() + pos, text.size() - pos, pos);
        Put(pen, text.substr(pos, run));
        pos += run;
        if (pos == text.size()) {
            break;
        }
        unsigned char ch = static_cast<unsigned char>(text[pos]);
        if (ch >= 0x80) {
            char32_t codePoint = 0;
            size_t length = DecodeUtf8(reinterpret_cast<const unsigned char*>(text.data()) + pos,
                                       text.size() - pos, codePoint);
            if (length > 0) {
                Put(pen, text.substr(pos, length));
                pos += length;
            } else {
                // Each byte that is not part of a character as the lone
                // surrogate U+DC00 + byte, so that names which differ only in
                // such bytes stay different.
                PutHex(pen, "\\udc", ch);
                ++pos;
            }
            continue;
        }
        if (ch < 0x20) {
            PutEscapedControl(pen, ch);
        } else {
            *pen++ = '\\';
            *pen++ = static_cast<char>(ch);
        }
        ++pos;
    }
    *pen++ = '"';
}

} // namespace lexoma::json_pen
