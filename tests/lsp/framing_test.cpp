// The framing of messages: bodies whole however the bytes arrive, headers
// that cannot be read refused without losing the messages after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framing.h"

namespace {
// Every frame the reader gives for the bytes, fed in pieces of `piece`.
std::vector<Frame> FramesOf(const std::string& bytes, size_t piece) {
    FrameReader reader;
    std::vector<Frame> frames;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        reader.Feed(std::string_view(bytes).substr(at, piece));
        while (std::optional<Frame> frame = reader.Next()) {
            frames.push_back(*frame);
        }
    }
    return frames;
}

TEST(Framing, BodiesComeWholeInAnyPieces) {
    const std::string bytes = Framed("{\"a\":1}") +
                              "content-length: 2\r\nContent-Type: application/json\r\n\r\n[]" +
                              Framed("{\"é\":\"ü\"}");
    for (size_t piece : {1u, 3u, 7u, 1000u}) {
        std::vector<Frame> frames = FramesOf(bytes, piece);
        ASSERT_EQ(frames.size(), 3u) << piece;
        EXPECT_EQ(frames[0].body, "{\"a\":1}");
        EXPECT_EQ(frames[1].body, "[]");
        EXPECT_EQ(frames[2].body, "{\"é\":\"ü\"}");
        for (const Frame& frame : frames) {
            EXPECT_EQ(frame.error, "");
        }
    }
}

TEST(Framing, BadHeadersAreRefusedAndTheNextMessageStillComes) {
    struct Case {
        std::string header;
        std::string error;
    };
    const Case cases[] = {
        {"Content-Type: x\r\n\r\n", "a header without Content-Length"},
        {"Content-Length: ten\r\n\r\n", "a Content-Length that is not a number"},
        {"Content-Length: -1\r\n\r\n", "a Content-Length that is not a number"},
        {"garbage\r\n\r\n", "a header line without ':'"},
        {"Content-Length: 999999999999\r\n\r\n",
         "a message of 999999999999 bytes, more than allowed"},
    };
    for (const Case& c : cases) {
        std::vector<Frame> frames = FramesOf(c.header + Framed("{}"), 5);
        if (c.error.find("more than") != std::string::npos) {
            // Its bytes are skipped, the next message with them.
            ASSERT_EQ(frames.size(), 1u) << c.header;
        } else {
            ASSERT_EQ(frames.size(), 2u) << c.header;
            EXPECT_EQ(frames[1].body, "{}");
        }
        EXPECT_EQ(frames[0].error, c.error);
    }
}

TEST(Framing, AnOverlongMessageIsSkippedByItsLength) {
    FrameReader reader;
    std::string length = std::to_string(FrameReader::MostBytes + 1);
    reader.Feed("Content-Length: " + length + "\r\n\r\nabc");
    ASSERT_TRUE(reader.Next().has_value());
    // The rest of its bytes in large pieces, then a message of its own.
    std::string chunk(1 << 20, 'x');
    size_t left = FrameReader::MostBytes + 1 - 3;
    while (left > 0) {
        size_t piece = std::min(left, chunk.size());
        reader.Feed(std::string_view(chunk).substr(0, piece));
        EXPECT_FALSE(reader.Next().has_value());
        left -= piece;
    }
    reader.Feed(Framed("{}"));
    std::optional<Frame> next = reader.Next();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->body, "{}");
}
} // namespace
