// The decoder of bytes fed in stretches delivers what a TextStream over the
// same bytes delivers, wherever the stretches are cut.
#include <gtest/gtest.h>

#include <string>

#include "engine/text_stream.h"
#include "engine/utf8_ascii_decoder.h"

namespace {
using lexoma::engine::TextStream;
using lexoma::engine::Utf8AsciiDecoder;

std::string ThroughTextStream(std::string_view bytes) {
    TextStream text(bytes);
    std::string out;
    while (!text.AtEnd()) {
        out.push_back(static_cast<char>(text.Read()));
    }
    return out;
}

std::string InTwoStretches(std::string_view bytes, size_t cut) {
    struct Keep {
        std::string* out;
        void operator()(char ch, uint64_t, uint64_t) const { out->push_back(ch); }
        void Run(const char* bytes, size_t length, uint64_t) const { out->append(bytes, length); }
    };
    std::string out;
    Utf8AsciiDecoder<Keep> decoder(Keep{&out});
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    decoder.Feed(data, cut);
    decoder.Feed(data + cut, bytes.size() - cut);
    decoder.Finish();
    return out;
}

TEST(Utf8AsciiDecoder, DeliversWhatTheTextStreamDoesWhereverCut) {
    const std::string texts[] = {
        // Accents, an ellipsis, a dash, curly quotes, a character with no
        // text, a sequence broken by an ASCII byte, a stray continuation
        // byte, an overlong form, and a lead byte at the very end.
        "Caf\xC3\xA9 \xE2\x80\xA6 \xE2\x80\x94 \xE2\x80\x9Cx\xE2\x80\x9D \xF0\x9F\x98\x80 "
        "\xE2\x41\x42 \x80 \xC0\xAF \xE2\x80",
        // A Ctrl-Z ends the text, inside a broken sequence too.
        "before \xE2\x1A after",
        "ok\x1A\xC3\xA9",
    };
    for (const std::string& text : texts) {
        std::string want = ThroughTextStream(text);
        for (size_t cut = 0; cut <= text.size(); ++cut) {
            EXPECT_EQ(InTwoStretches(text, cut), want) << "cut at " << cut;
        }
    }
    EXPECT_EQ(ThroughTextStream(texts[1]), "before \xE2");
}

} // namespace
