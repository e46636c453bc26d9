// Protocol positions and byte offsets, in both encodings: characters of one,
// two, three and four bytes, line ends "\n" and "\r\n", and positions past a
// line's or the text's end.
#include <gtest/gtest.h>

#include <string>

#include "documents.h"
#include "positions.h"

namespace {
// "é" is 2 bytes and 1 UTF-16 unit, "€" 3 and 1, "😀" 4 and 2.
const std::string Text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z\r\nsecond\nlast";

TEST(Positions, OffsetsOfEachEncoding) {
    LineIndex lines(Text);
    struct Case {
        size_t line, character;
        PositionEncoding encoding;
        size_t offset;
    };
    const Case cases[] = {
        {0, 0, PositionEncoding::Utf16, 0},   {0, 2, PositionEncoding::Utf16, 3}, // after "aé"
        {0, 3, PositionEncoding::Utf16, 6},                                       // after "€"
        {0, 5, PositionEncoding::Utf16, 10},  // after the two units of "😀"
        {0, 6, PositionEncoding::Utf16, 11},  // the end of the line, before "\r\n"
        {0, 60, PositionEncoding::Utf16, 11}, // past it: its end
        {0, 10, PositionEncoding::Utf8, 10},  {0, 60, PositionEncoding::Utf8, 11},
        {1, 3, PositionEncoding::Utf16, 16},  {2, 4, PositionEncoding::Utf16, 24},
        {9, 0, PositionEncoding::Utf16, 24}, // a line past the end: the text's end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines.Offset(c.line, c.character, c.encoding), c.offset)
            << c.line << ":" << c.character;
    }
    EXPECT_EQ(lines.Lines(), 3u);
    EXPECT_EQ(lines.Line(0).size(), 11u);
    EXPECT_EQ(lines.Line(2), "last");
}

TEST(Positions, CharactersOfBytes) {
    std::string_view line = LineIndex(Text).Line(0);
    EXPECT_EQ(CharactersIn(line, 10, PositionEncoding::Utf16), 5u);
    EXPECT_EQ(CharactersIn(line, 11, PositionEncoding::Utf16), 6u);
    EXPECT_EQ(CharactersIn(line, 11, PositionEncoding::Utf8), 11u);
    EXPECT_EQ(CharactersIn(line, 99, PositionEncoding::Utf16), 6u);
    // A stray byte counts as one.
    EXPECT_EQ(CharactersIn("\xFF"
                           "ab",
                           3, PositionEncoding::Utf16),
              3u);
}

TEST(Documents, ChangesReplaceTheirRanges) {
    struct Case {
        const char* name;
        std::string before;
        nlohmann::json change;
        std::string after;
    };
    auto range = [](int l1, int c1, int l2, int c2) {
        return nlohmann::json{{"start", {{"line", l1}, {"character", c1}}},
                              {"end", {{"line", l2}, {"character", c2}}}};
    };
    const Case cases[] = {
        {"insert", "ab\ncd", {{"range", range(1, 1, 1, 1)}, {"text", "X"}}, "ab\ncXd"},
        {"across lines", "ab\ncd\nef", {{"range", range(0, 1, 2, 1)}, {"text", "-"}}, "a-f"},
        {"a new line", "ab", {{"range", range(0, 2, 0, 2)}, {"text", "\nc"}}, "ab\nc"},
        {"after a wide one",
         "\xF0\x9F\x98\x80xy",
         {{"range", range(0, 2, 0, 3)}, {"text", ""}},
         "\xF0\x9F\x98\x80y"},
        {"at the end", "ab", {{"range", range(5, 0, 5, 0)}, {"text", "!"}}, "ab!"},
        {"whole", "ab", {{"text", "new"}}, "new"},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        ApplyChange(text, c.change, PositionEncoding::Utf16);
        EXPECT_EQ(text, c.after) << c.name;
    }
    std::string text = "ab";
    EXPECT_THROW(ApplyChange(text, {{"range", range(0, 0, 0, 1)}}, PositionEncoding::Utf16),
                 nlohmann::json::exception);
    EXPECT_EQ(text, "ab");
}
} // namespace
