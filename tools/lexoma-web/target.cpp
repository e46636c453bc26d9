/*
 * Splits a request's target at its first '?' and decodes each piece on its own. Splitting comes
 * before decoding, so an encoded '?', '&' or '=' stays part of the piece it is in.
 */
#include "target.h"

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

enum class Plus { AsIs, Space };

// A '%' not followed by two hex digits stays as it is.
std::string Decoded(std::string_view text, Plus plus) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        // Both digits must lie within the text, so a "%4" at the end is copied unchanged.
        if (ch == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, an 'A'. The result is not decoded again: "%2541"
            // becomes "%41".
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else if (ch == '+' && plus == Plus::Space) {
            out += ' ';
        } else {
            out += ch;
        }
    }
    return out;
}
} // namespace

std::string PathOf(std::string_view target) {
    // In a path '+' is an ordinary character; it means a space only in the query.
    return Decoded(target.substr(0, target.find('?')), Plus::AsIs);
}

QueryParameters QueryOf(std::string_view target) {
    QueryParameters parameters;
    size_t mark = target.find('?');
    if (mark == std::string_view::npos) {
        return parameters;
    }
    std::string_view query = target.substr(mark + 1);
    while (!query.empty()) {
        size_t end = query.find('&');
        std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        // Doubled or trailing '&' signs add no parameter.
        if (pair.empty()) {
            continue;
        }
        // Only the first '=' divides: "a=b=c" gives "a" the value "b=c".
        size_t equals = pair.find('=');
        std::string_view value =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        parameters.emplace(Decoded(pair.substr(0, equals), Plus::Space),
                           Decoded(value, Plus::Space));
    }
    return parameters;
}
