/*
 * Cuts a byte stream into messages by the length their header gives. Feed appends what was read
 * and Next takes at most one message off the front, so the caller feeds once and then calls Next
 * until it has nothing. Taken bytes are only counted in start_ and leave the buffer at the next
 * Feed. A message over the limit is refused at once, and the rest of its body is dropped as it
 * arrives.
 */
#include "framing.h"

#include <cctype>
#include <charconv>

namespace {
constexpr std::string_view HeaderEnd = "\r\n\r\n";
constexpr std::string_view LengthName = "content-length";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The length the header gives, or an error. Other fields (Content-Type) are
// allowed and ignored.
bool LengthOf(std::string_view header, size_t& length, std::string& error) {
    bool found = false;
    while (!header.empty()) {
        size_t end = header.find("\r\n");
        std::string_view line = header.substr(0, end);
        // The last line has no "\r\n" after it, as Next cuts the header off before HeaderEnd.
        header = end == std::string_view::npos ? std::string_view() : header.substr(end + 2);
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            error = "a header line without ':'";
            return false;
        }
        if (Lower(Trimmed(line.substr(0, colon))) != LengthName) {
            continue;
        }
        std::string_view value = Trimmed(line.substr(colon + 1));
        auto [stop, failure] = std::from_chars(value.data(), value.data() + value.size(), length);
        // from_chars stops at the first byte that is no digit, so "12a" is caught by stop, and a
        // number too big for size_t by failure.
        if (value.empty() || failure != std::errc() || stop != value.data() + value.size()) {
            error = "a Content-Length that is not a number";
            return false;
        }
        found = true;
    }
    if (!found) {
        error = "a header without Content-Length";
    }
    return found;
}
} // namespace

void FrameReader::Feed(std::string_view bytes) {
    if (skipping_ > 0) {
        size_t dropped = std::min(skipping_, bytes.size());
        skipping_ -= dropped;
        bytes.remove_prefix(dropped);
    }
    // What was taken goes before more is kept, so the buffer holds at most
    // one message and what came after it.
    if (start_ > 0) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    buffer_.append(bytes);
}

std::optional<Frame> FrameReader::Next() {
    std::string_view rest = std::string_view(buffer_).substr(start_);
    size_t end = rest.find(HeaderEnd);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    size_t length = 0;
    Frame frame;
    size_t bodyStart = end + HeaderEnd.size();
    if (!LengthOf(rest.substr(0, end), length, frame.error)) {
        // Without a length the body's size is unknown, so only the header is passed over.
        start_ += bodyStart;
        return frame;
    }
    if (length > MostBytes) {
        frame.error = "a message of " + std::to_string(length) + " bytes, more than allowed";
        // With 1000 body bytes here of a stated 300000000, those 1000 are taken now and skipping_
        // becomes 299999000 for Feed to drop.
        size_t here = std::min(length, rest.size() - bodyStart);
        start_ += bodyStart + here;
        skipping_ = length - here;
        return frame;
    }
    // start_ stays put, so the next call reads the same header again with more behind it.
    if (rest.size() - bodyStart < length) {
        return std::nullopt;
    }
    frame.body = std::string(rest.substr(bodyStart, length));
    start_ += bodyStart + length;
    return frame;
}

std::string Framed(std::string_view body) {
    std::string framed = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    framed += body;
    return framed;
}
