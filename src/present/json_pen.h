// The pen the JSON writers put their text through: a pointer into room made
// in the output beforehand, for at most as many bytes as the text can take,
// so that a record's line is made with one growth of the string and no
// appends. Small and built into each writer.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace lexoma::json_pen {

// At most how many bytes a string's JSON form takes: six for every byte
// (\u00XX, \udcXX) and its quotes.
constexpr size_t MostForString(size_t size) {
    return 6 * size + 2;
}
// A member's frame (comma, quotes, colon) and a number beside its name.
constexpr size_t MostForFrame(size_t nameSize) {
    return nameSize + 4;
}
inline constexpr size_t MostForNumber = 24;

inline void Put(char*& pen, std::string_view text) {
    std::memcpy(pen, text.data(), text.size());
    pen += text.size();
}

// The text as a JSON string, quoted: printable ASCII as it is, UTF-8
// characters as they are, controls escaped, and each byte that is not part
// of a character as the lone surrogate U+DC00 + byte. Takes at most
// MostForString(text.size()) bytes.
void PutString(char*& pen, std::string_view text);

// Opens a member: a comma unless it is the first of its object, then the
// quoted name and the colon. Takes at most MostForFrame(name.size()) bytes.
inline void PutName(char*& pen, std::string_view name) {
    if (pen[-1] != '{') {
        *pen++ = ',';
    }
    *pen++ = '"';
    Put(pen, name);
    *pen++ = '"';
    *pen++ = ':';
}

template <typename Number> inline void PutNumber(char*& pen, Number number) {
    // Most figures of a rating have one or two digits, which need no
    // division loop.
    if (number >= 0 && number < 10) {
        *pen++ = static_cast<char>('0' + number);
    } else if (number >= 10 && number < 100) {
        *pen++ = static_cast<char>('0' + number / 10);
        *pen++ = static_cast<char>('0' + number % 10);
    } else {
        pen = std::to_chars(pen, pen + MostForNumber, number).ptr;
    }
}

// Room for at most `most` bytes after the end of out, and what the pen wrote
// there in out when it goes. The room is on the stack when it fits, where it
// costs nothing to make, and in out itself otherwise. The byte before the
// pen is always the last one of out, as the writers look at it.
class Room {
  public:
    Room(std::string& out, size_t most) : out_(out) {
        if (most < sizeof scratch_) {
            scratch_[0] = out.empty() ? '\0' : out.back();
            pen = scratch_ + 1;
        } else {
            size_t start = out.size();
            out.resize(start + most);
            pen = out.data() + start;
            inOut_ = true;
        }
    }
    ~Room() {
        if (inOut_) {
            out_.resize(static_cast<size_t>(pen - out_.data()));
        } else {
            out_.append(scratch_ + 1, static_cast<size_t>(pen - (scratch_ + 1)));
        }
    }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    char* pen;

  private:
    std::string& out_;
    bool inOut_ = false;
    char scratch_[8192];
};

} // namespace lexoma::json_pen
