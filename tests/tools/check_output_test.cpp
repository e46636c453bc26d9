// The escapes of GitHub's workflow commands and the columns counted in
// characters, which SARIF and GitHub take.
#include <gtest/gtest.h>

#include "check_output.h"

namespace {
TEST(CheckOutput, WorkflowCommandEscapes) {
    struct Case {
        std::string text;
        std::string message;
        std::string property;
    };
    const Case cases[] = {
        {"plain words", "plain words", "plain words"},
        {"50% off", "50%25 off", "50%25 off"},
        {"a\r\nb", "a%0D%0Ab", "a%0D%0Ab"},
        {"dir:a,b.md", "dir:a,b.md", "dir%3Aa%2Cb.md"},
        {"%0A", "%250A", "%250A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GithubMessage(c.text), c.message) << c.text;
        EXPECT_EQ(GithubProperty(c.text), c.property) << c.text;
    }
}

TEST(CheckOutput, ColumnsInCharacters) {
    // "é" and "ü" are two bytes each, "😀" four.
    CharacterColumns columns("ab\n\xC3\xA9x\xC3\xBC\xF0\x9F\x98\x80y\nz");
    EXPECT_EQ(columns.Of({1, 3}), 3);
    EXPECT_EQ(columns.Of({2, 1}), 1);
    EXPECT_EQ(columns.Of({2, 3}), 2);  // after "é"
    EXPECT_EQ(columns.Of({2, 6}), 4);  // after "éxü"
    EXPECT_EQ(columns.Of({2, 10}), 5); // after "😀"
    EXPECT_EQ(columns.Of({3, 2}), 2);
    EXPECT_EQ(columns.Of({9, 4}), 4); // no such line: as given
}
} // namespace
