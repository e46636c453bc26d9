// The diagnostics written as text are the diagnostics built as objects, in
// both encodings, with the characters a message may hold.
#include <gtest/gtest.h>

#include <string>

#include "diagnostics.h"

namespace {
TEST(Diagnostics, TextAndObjectsAgree) {
    // "😀" is 4 bytes and 2 UTF-16 units; "é" 2 bytes and 1 unit.
    const std::string text = "\xF0\x9F\x98\x80 a\nb \xC3\xA9 the the end";
    lexoma::Finding doubled;
    doubled.rule = "repeated-word";
    doubled.message = "word \"the\\the\"\tdoubled \xC3\xA9";
    doubled.start = {2, 6};
    doubled.end = {2, 13};
    doubled.suggestion = "the";
    lexoma::Finding whole;
    whole.rule = "grade";
    whole.severity = lexoma::Severity::Note;
    whole.message = "document";
    whole.start = {1, 1};
    whole.end = {1, 7};
    const std::vector<lexoma::Finding> findings = {whole, doubled};
    LineIndex lines(text);
    for (PositionEncoding encoding : {PositionEncoding::Utf16, PositionEncoding::Utf8}) {
        nlohmann::json built = DiagnosticsOf(findings, lines, encoding);
        EXPECT_EQ(nlohmann::json::parse(DiagnosticsText(findings, lines, encoding)), built);
    }
    nlohmann::json utf16 = DiagnosticsOf(findings, lines, PositionEncoding::Utf16);
    EXPECT_EQ(utf16[0]["range"]["end"]["character"], 4);
    EXPECT_EQ(utf16[0]["severity"], 3);
    EXPECT_EQ(utf16[1]["range"]["start"]["character"], 4);
    EXPECT_EQ(utf16[1]["message"], doubled.message);
    EXPECT_EQ(DiagnosticsText({}, lines, PositionEncoding::Utf16), "[]");
}
} // namespace
