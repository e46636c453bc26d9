#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/utf8.h"
#include "engine/utf8_ascii_table.h"
#include "files/text_file.h"
#include "screen/io_check.h"
#include "support/temp_dir.h"

namespace {

// Just enough JSON for the character table: objects, strings and the escapes
// a table of ASCII texts can hold.
struct JsonReader {
    const std::string& text;
    size_t pos = 0;
    bool ok = true;

    void SkipSpace() {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) {
            ++pos;
        }
    }
    bool Expect(char c) {
        SkipSpace();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        ok = false;
        return false;
    }
    std::string String() {
        std::string out;
        if (!Expect('"')) {
            return out;
        }
        while (pos < text.size() && text[pos] != '"') {
            char c = text[pos++];
            if (c != '\\') {
                out += c;
                continue;
            }
            char escape = pos < text.size() ? text[pos++] : '\0';
            if (escape == '"' || escape == '\\' || escape == '/') {
                out += escape;
            } else if (escape == 'u' && pos + 4 <= text.size()) {
                unsigned long code = std::strtoul(text.substr(pos, 4).c_str(), nullptr, 16);
                pos += 4;
                ok = ok && code < 0x80;
                out += static_cast<char>(code);
            } else {
                ok = false;
            }
        }
        Expect('"');
        return out;
    }
    // Calls onMember for each member; a value that is an object is handed to
    // onObject instead of being read as a string.
    template <typename Member, typename Object> void Members(Member onMember, Object onObject) {
        if (!Expect('{')) {
            return;
        }
        SkipSpace();
        if (pos < text.size() && text[pos] == '}') {
            ++pos;
            return;
        }
        do {
            std::string key = String();
            Expect(':');
            SkipSpace();
            if (pos < text.size() && text[pos] == '{') {
                onObject(key);
            } else {
                onMember(key, String());
            }
            SkipSpace();
        } while (ok && pos < text.size() && text[pos++] == ',');
        ok = ok && text[pos - 1] == '}';
    }
};

std::map<char32_t, std::string> LoadTable(bool& ok) {
    std::ifstream in(std::string(LEXOMA_SOURCE_DIR) + "/data/utf8-ascii.json", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::string json = content.str();
    JsonReader reader{json};
    std::map<char32_t, std::string> table;
    reader.Members([](const std::string&, const std::string&) {},
                   [&](const std::string& key) {
                       if (key != "map") {
                           reader.ok = false;
                           return;
                       }
                       reader.Members(
                           [&](const std::string& code, const std::string& text) {
                               table[static_cast<char32_t>(std::stoul(code, nullptr, 16))] = text;
                           },
                           [&](const std::string&) { reader.ok = false; });
                   });
    ok = reader.ok && !json.empty();
    return table;
}

class Utf8TextFileTest : public ::testing::Test {
  protected:
    scratch::Directory dir;
    TextFile file;

    void TearDown() override {
        EXPECT_FALSE(TakeFailure(file).Failed());
        CloseTextFile(file);
    }

    void Open(const std::string& content) {
        dir.WriteFile("sample.txt", content);
        std::string path = dir.Join("sample.txt");
        AssignTextFile(file, path);
        ASSERT_FALSE(ResetTextFile(file).Failed());
        ASSERT_TRUE(TextFileIsOpen(file));
    }

    // Everything delivered up to the end test, as a reader sees it.
    std::string Delivered(const std::string& content) {
        Open(content);
        std::string out;
        while (!TextFileAtEnd(file) && out.size() <= content.size() * 8) {
            out += static_cast<char>(ReadTextByte(file));
        }
        return out;
    }

    // Reads without asking for the end, as the reader's tail and dot loops do.
    std::string ReadBytes(size_t count) {
        std::string out;
        for (size_t i = 0; i < count; ++i) {
            out += static_cast<char>(ReadTextByte(file));
        }
        return out;
    }
};

TEST_F(Utf8TextFileTest, CompiledTableMatchesTheData) {
    bool ok = false;
    std::map<char32_t, std::string> table = LoadTable(ok);
    ASSERT_TRUE(ok) << "data/utf8-ascii.json could not be read";
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(Utf8AsciiTableSize, table.size());
    for (size_t i = 1; i < Utf8AsciiTableSize; ++i) {
        EXPECT_LT(Utf8AsciiTable[i - 1].codePoint, Utf8AsciiTable[i].codePoint)
            << "the look-up needs the table sorted";
    }
    for (const auto& [cp, text] : table) {
        const char* compiled = Utf8AsciiText(cp);
        ASSERT_NE(compiled, nullptr) << std::hex << static_cast<unsigned>(cp);
        EXPECT_EQ(compiled, text) << std::hex << static_cast<unsigned>(cp);
    }
}

TEST_F(Utf8TextFileTest, EveryListedCharacterIsDeliveredAsItsText) {
    bool ok = false;
    std::map<char32_t, std::string> table = LoadTable(ok);
    ASSERT_TRUE(ok);
    std::string content = "<";
    std::string expected = "<";
    for (const auto& [cp, text] : table) {
        content += EncodeUtf8(cp) + "|";
        expected += text + "|";
    }
    EXPECT_EQ(Delivered(content), expected);
}

TEST_F(Utf8TextFileTest, TypographyOfEverydayText) {
    struct Case {
        std::string content, delivered;
    };
    for (const Case& c : std::vector<Case>{
             {"doesn\xE2\x80\x99t", "doesn't"},
             {"\xE2\x80\x9CYes,\xE2\x80\x9D she said", "\"Yes,\" she said"},
             {"caf\xC3\xA9", "cafe"},
             {"stra\xC3\x9F"
              "e",
              "strasse"},
             {"wait\xE2\x80\xA6", "wait..."},
             {"now\xE2\x80\x94then", "now -- then"},
             {"1\xE2\x80\x93"
              "2",
              "1-2"},
             {"no\xC2\xA0"
              "break",
              "no break"},
             {"\xEF\xBB\xBFHello", "Hello"},
             {"soft\xC2\xADhyphen", "softhyphen"},
         }) {
        EXPECT_EQ(Delivered(c.content), c.delivered) << c.content;
    }
}

TEST_F(Utf8TextFileTest, UnlistedCharactersDeliverNothing) {
    for (char32_t cp : {0x03B1u, 0x0416u, 0x4E2Du, 0x1F600u, 0x00A9u, 0x10FFFFu}) {
        ASSERT_EQ(Utf8AsciiText(cp), nullptr) << std::hex << static_cast<unsigned>(cp);
        EXPECT_EQ(Delivered("a" + EncodeUtf8(cp) + "b"), "ab")
            << std::hex << static_cast<unsigned>(cp);
    }
    EXPECT_EQ(Delivered("x" + EncodeUtf8(0x4E2D) + EncodeUtf8(0x6587) + EncodeUtf8(0x1F600) + "y"),
              "xy");
}

TEST_F(Utf8TextFileTest, BytesOutsideValidSequencesPassUnchanged) {
    for (const std::string& content : std::vector<std::string>{
             "\xC0\xAF",         // overlong slash
             "\xC1\xBF",         // overlong, two bytes
             "\xE0\x80\xAF",     // overlong, three bytes
             "\xE0\x9F\xBF",     // overlong just below U+0800
             "\xF0\x80\x80\xAF", // overlong, four bytes
             "\xF0\x8F\xBF\xBF", // overlong just below U+10000
             "\xED\xA0\x80",     // surrogate D800
             "\xED\xBF\xBF",     // surrogate DFFF
             "\xF4\x90\x80\x80", // above U+10FFFF
             "\xF5\x80\x80\x80", // lead byte that no sequence has
             "\xFF\xFE",         // never in UTF-8
             "\x80\xBF",         // continuations without a lead
             "\xE2"
             "A", // lead without its continuation
             "\xE2\x80"
             "A", // three-byte sequence cut short
             "\xF0\x9F\x98"
             "A", // four-byte sequence cut short
             "T\xE8"
             "e c\xE1t s\xE1t",  // letters with bit 7 set, as old word processors saved them
             "caf\xE9 cr\xE8me", // Latin-1
         }) {
        EXPECT_EQ(Delivered(content), content);
    }
}

TEST_F(Utf8TextFileTest, ValidSequenceRightAfterABrokenOne) {
    EXPECT_EQ(Delivered("\xE2\xE2\x80\x99s"), "\xE2's");
    EXPECT_EQ(Delivered("\xC3\xC3\xA9"), "\xC3"
                                         "e");
    EXPECT_EQ(Delivered("\x80\xC3\xA9\x80"), "\x80"
                                             "e\x80");
}

TEST_F(Utf8TextFileTest, SequenceCutByTheEndOfTheFile) {
    for (const std::string& tail :
         {std::string("\xC3"), std::string("\xE2\x80"), std::string("\xF0\x9F\x98")}) {
        Open("ab" + tail);
        EXPECT_EQ(ReadBytes(2), "ab");
        for (char byte : tail) {
            EXPECT_FALSE(TextFileAtEnd(file));
            EXPECT_EQ(ReadTextByte(file), static_cast<uint8_t>(byte));
        }
        EXPECT_TRUE(TextFileAtEnd(file));
        EXPECT_EQ(ReadBytes(2), "\x1A\x1A");
    }
}

TEST_F(Utf8TextFileTest, CtrlZRulesHoldOnTheDeliveredStream) {
    // A character delivered as nothing right before the end: the end test is
    // true once the letter before it has been read.
    Open("a\xEF\xBB\xBF");
    EXPECT_FALSE(TextFileAtEnd(file));
    EXPECT_EQ(ReadTextByte(file), 'a');
    EXPECT_TRUE(TextFileAtEnd(file));
    EXPECT_EQ(ReadBytes(3), "\x1A\x1A\x1A");

    // The same without asking first: the read goes past it to the end.
    Open("a" + EncodeUtf8(0x4E2D));
    EXPECT_EQ(ReadBytes(3), "a\x1A\x1A");

    Open("\xEF\xBB\xBF");
    EXPECT_TRUE(TextFileAtEnd(file));

    // Ctrl-Z behind characters delivered as nothing is the next delivered byte.
    Open("a\xE2\x80\x8B" + EncodeUtf8(0x1F600) + "\x1A" + "b");
    EXPECT_EQ(ReadTextByte(file), 'a');
    EXPECT_TRUE(TextFileAtEnd(file));
    EXPECT_EQ(ReadBytes(2), "\x1A"
                            "b");
    EXPECT_TRUE(TextFileAtEnd(file));

    // A translation is read out whole before the end is reached.
    Open("x\xE2\x80\x94");
    EXPECT_EQ(ReadTextByte(file), 'x');
    std::string dash;
    while (!TextFileAtEnd(file)) {
        dash += static_cast<char>(ReadTextByte(file));
    }
    EXPECT_EQ(dash, " -- ");
    EXPECT_EQ(ReadTextByte(file), 26);

    // Ctrl-Z cuts a sequence: the lead byte passes, then Ctrl-Z ends the text.
    Open("\xE2\x1A\x80\x99");
    EXPECT_FALSE(TextFileAtEnd(file));
    EXPECT_EQ(ReadTextByte(file), 0xE2);
    EXPECT_TRUE(TextFileAtEnd(file));
    EXPECT_EQ(ReadBytes(3), "\x1A\x80\x99");
}

TEST_F(Utf8TextFileTest, SequencesAcrossTheReadBuffer) {
    // The file is read in blocks; sequences that straddle a block boundary,
    // at every offset, still translate.
    TextFile probe;
    size_t block = sizeof probe.buffer;
    for (size_t before = block - 4; before <= block; ++before) {
        std::string content =
            std::string(before, 'a') + "\xE2\x80\x99" + "\xF0\x9F\x98\x80" + "\xC3\xA9" + "z";
        EXPECT_EQ(Delivered(content), std::string(before, 'a') + "'ez") << before;
    }
    std::string content, expected;
    for (int i = 0; i < 3000; ++i) {
        content += "\xC3\xA9\xE2\x80\x99" + std::string(i % 5, 'x') + "\xF0\x9F\x98\x80";
        expected += "e'" + std::string(i % 5, 'x');
    }
    EXPECT_EQ(Delivered(content), expected);
}

TEST_F(Utf8TextFileTest, AsciiIsReadByteForByte) {
    std::string content;
    for (int round = 0; round < 100; ++round) {
        for (int c = 0; c < 128; ++c) {
            if (c != 26) {
                content += static_cast<char>(c);
            }
        }
    }
    EXPECT_EQ(Delivered(content), content);
    Open("ab\x1A"
         "cd");
    EXPECT_EQ(ReadTextByte(file), 'a');
    EXPECT_FALSE(TextFileAtEnd(file));
    EXPECT_EQ(ReadBytes(5), "b\x1A"
                            "cd\x1A");
}

} // namespace
