// The base protocol's framing: each message is a header ("Content-Length:
// N", line ends "\r\n", an empty line) and N bytes of JSON. Bytes come in as
// they are read, in pieces of any size; whole messages come out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct Frame {
    std::string body;  // the message's bytes, with no error
    std::string error; // why a header was refused: its message is lost
};

class FrameReader {
  public:
    // More than this in one message is refused (and its bytes skipped):
    // no document an editor holds comes near it.
    static constexpr size_t MostBytes = 256u << 20;

    void Feed(std::string_view bytes);
    // The next whole message, or a refused header; nothing until more
    // bytes are needed.
    std::optional<Frame> Next();

  private:
    std::string buffer_;
    size_t start_ = 0;    // of what is not taken yet
    size_t skipping_ = 0; // bytes of a refused message still to drop
};

// A message with its header, ready to write.
std::string Framed(std::string_view body);
