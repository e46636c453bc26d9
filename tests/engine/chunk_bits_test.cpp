// The chunk's figures read off its bit sets, checked against the plain
// definitions applied word by word: on chunks made to put words across the
// limbs' edges, and on many random ones.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/chunk_bits.h"
#include "engine/sample_reader.h"
#include "engine/text_stream.h"
#include "engine_texts.h"
#include "support/reader_cases.h"

namespace {
using lexoma::engine::ChunkClasses;
using lexoma::engine::ChunkFigures;

std::vector<std::string> Words(const std::string& chunk) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : chunk + ' ') {
        if (ch != ' ') {
            word += ch;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

struct Figures : ChunkFigures {
    bool letter = false;
    bool personalMark = false;
};

Figures Expected(const std::string& chunk) {
    Figures figures;
    for (const std::string& word : Words(chunk)) {
        ++figures.words;
        figures.syllables += lexoma::engine::WordSyllables(word);
        figures.longWord = figures.longWord || word.size() > 31;
    }
    for (char ch : chunk) {
        figures.letter = figures.letter || ((ch | 0x20) >= 'a' && (ch | 0x20) <= 'z');
        figures.personalMark = figures.personalMark || ch == '"' || ch == '?' || ch == '!';
    }
    return figures;
}

void ExpectFigures(const std::string& chunk) {
    ChunkClasses classes = lexoma::engine::ClassesOf(chunk);
    ChunkClasses oneByOne = lexoma::engine::ClassesOneByOne(chunk);
    EXPECT_EQ(classes.space.limbs, oneByOne.space.limbs) << chunk;
    EXPECT_EQ(classes.vowel.limbs, oneByOne.vowel.limbs) << chunk;

    ChunkFigures got = lexoma::engine::FiguresOf(classes);
    Figures want = Expected(chunk);
    EXPECT_EQ(got.words, want.words) << '"' << chunk << '"';
    EXPECT_EQ(got.syllables, want.syllables) << '"' << chunk << '"';
    EXPECT_EQ(got.longWord, want.longWord) << '"' << chunk << '"';
    EXPECT_EQ(lexoma::engine::HasLetter(chunk), want.letter) << '"' << chunk << '"';
    EXPECT_EQ(lexoma::engine::HasPersonalMark(chunk), want.personalMark) << '"' << chunk << '"';

    std::vector<std::string> cursorWords;
    lexoma::engine::WordCursor cursor(classes);
    for (size_t first = 0, last = 0; cursor.Next(first, last);) {
        cursorWords.push_back(chunk.substr(first, last + 1 - first));
    }
    EXPECT_EQ(cursorWords, Words(chunk)) << chunk;
}

TEST(ChunkBits, WordsAcrossTheLimbsEdges) {
    const std::string pad(60, ' ');
    const std::vector<std::string> chunks = {
        "",
        " ",
        "a",
        "b",
        "the cat sat on a mat",
        pad + "ache idea", // a word from 61 to 64, one from 66 on
        pad + "   strengthened ale",
        std::string(63, 'x') + "e",  // one word of 64, ending in a lone vowel
        std::string(62, ' ') + "be", // a two-letter word across the edge
        std::string(63, ' ') + "a",  // a word of one vowel just past the edge
        std::string(64, ' ') + "b",
        "aa " + std::string(31, 'b'),                 // 31 characters: long enough
        "aa " + std::string(32, 'b'),                 // 32: too long for English
        std::string(40, ' ') + std::string(32, 'q'),  // crossing the edge
        std::string(150, ' ') + std::string(40, 'q'), // crossing the second
        std::string(255, 'e'),
        "\"Who?\" she asked!",
    };
    for (const std::string& chunk : chunks) {
        ExpectFigures(chunk);
    }
}

TEST(ChunkBits, RandomChunksAgreeWithTheWordByWordCount) {
    const std::string alphabet = "aeiouyAEIOUYbcdfghklmnpqrstvwxzBT    '\"?!,-.019";
    std::mt19937 random(20261222);
    for (int round = 0; round < 20000; ++round) {
        size_t length = random() % 256;
        // Some chunks of few spaces, for long words.
        bool fewSpaces = round % 5 == 0;
        std::string chunk;
        for (size_t i = 0; i < length; ++i) {
            char ch = alphabet[random() % alphabet.size()];
            chunk += fewSpaces && ch == ' ' && random() % 8 != 0 ? 'n' : ch;
        }
        ExpectFigures(chunk);
        if (HasFailure()) {
            break;
        }
    }
}
// The word count takes 64 characters at a step, then 8, then one: words that
// start or cross where one step hands over to the next, and bytes that
// differ from a space in a single bit, which the 8-character step must not
// take for one.
TEST(ChunkBits, WordCountAcrossItsSteps) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        int words;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"    ", 0},
        {"one", 1},
        {" two  words ", 2},
        {std::string(63, ' ') + "x", 1},
        {std::string(65, 'x'), 1},
        {std::string(63, 'x') + " x", 2},
        {std::string(64, ' ') + "x y", 2},
        {std::string(71, 'x') + " x", 2},
        {std::string(72, ' ') + "x", 1},
        {"\xa0"
         "a \xa0",
         2},
        {std::string(8, '\xa0') + std::string(8, '`') + std::string(8, '\0'), 1},
        {" \xa0 ` "s + '\0' + " ! 0", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lexoma::engine::WordCount(c.text), c.words) << '"' << c.text << '"';
        EXPECT_EQ(lexoma::engine::WordCountOneByOne(c.text), c.words) << '"' << c.text << '"';
    }
}

// The word count's fast steps against the count one character at a time, on
// texts of every length that start anywhere in memory.
TEST(ChunkBits, WordCountAsOneByOne) {
    using namespace std::string_literals;
    const std::string alphabet = "a   b\xa0`\x01\xe0\x7f"s + '\0';
    std::mt19937 random(31);
    for (int round = 0; round < 20000; ++round) {
        std::string buffer;
        size_t length = random() % 300;
        size_t offset = random() % 16;
        for (size_t i = 0; i < offset + length; ++i) {
            buffer += alphabet[random() % alphabet.size()];
        }
        std::string_view text = std::string_view(buffer).substr(offset);
        ASSERT_EQ(lexoma::engine::WordCount(text), lexoma::engine::WordCountOneByOne(text))
            << '"' << text << '"';
    }
}

// The copy of a run of plain bytes, sixteen at a time, against the copy one
// by one: where it stops and what it writes.
TEST(ChunkBits, PlainRunsCopyAsOneByOne) {
    const std::string alphabet = "abc  XYZ,'\"\n\r\t-.:;?!\x1a\x7f\x80\xc3\xa9";
    std::mt19937 random(7);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes;
        size_t length = random() % 80;
        for (size_t i = 0; i < length; ++i) {
            // Mostly letters and spaces, so that runs are long.
            bytes +=
                random() % 4 != 0 ? alphabet[random() % 8] : alphabet[random() % alphabet.size()];
        }
        const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
        std::string fast(length, '#');
        std::string slow(length, '#');
        size_t took = lexoma::engine::CopyPlainRun(from, length, fast.data());
        ASSERT_EQ(took, lexoma::engine::CopyPlainRunOneByOne(from, length, slow.data())) << bytes;
        EXPECT_EQ(fast.substr(0, took), slow.substr(0, took)) << bytes;
        EXPECT_EQ(fast.find('\n'), std::string::npos) << bytes;
    }
}
// The copy of a run with its classes, by every set of instructions this
// processor has, against the copy one by one: where it stops, what it
// writes, and the classes, on runs of every byte value that start anywhere
// in a chunk's limbs.
TEST(ChunkBits, RunsCopyAndClassifyAsOneByOneByEveryInstructionSet) {
    using lexoma::engine::BlockInstructions;
    std::mt19937 random(11);
    for (BlockInstructions kind :
         {BlockInstructions::Sse2, BlockInstructions::Ssse3, BlockInstructions::Avx2}) {
        if (!lexoma::engine::HasBlockInstructions(kind)) {
            continue;
        }
        for (int round = 0; round < 20000; ++round) {
            std::string bytes;
            size_t length = random() % 120;
            for (size_t i = 0; i < length; ++i) {
                // Mostly letters and spaces, so that runs are long.
                bytes += static_cast<char>(random() % 3 != 0 ? "aeiouyAEIOUY bcdXZ\n"[random() % 19]
                                                             : random() % 256);
            }
            size_t at = random() % (255 - length);
            const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
            std::string fast(length, '#');
            std::string slow(length, '#');
            ChunkClasses fastClasses;
            ChunkClasses slowClasses;
            size_t took = lexoma::engine::CopyAndClassifyWith(kind, from, length, fast.data(),
                                                              fastClasses, at);
            ASSERT_EQ(took, lexoma::engine::CopyAndClassifyOneByOne(from, length, slow.data(),
                                                                    slowClasses, at))
                << bytes;
            EXPECT_EQ(fast.substr(0, took), slow.substr(0, took)) << bytes;
            EXPECT_EQ(fastClasses.vowel.limbs, slowClasses.vowel.limbs) << bytes;
            EXPECT_EQ(fastClasses.space.limbs, slowClasses.space.limbs) << bytes;
        }
    }
}

// The reader keeps the classes of a chunk as it appends to it; they must be
// those of the chunk it delivers, on every path it appends by: plain runs,
// byte by byte with positions kept, dots and dashes, hyphens that join.
TEST(ChunkBits, TheReaderKeepsTheClassesOfTheChunkItDelivers) {
    std::vector<std::string> texts = reader_cases::AllTexts();
    for (const std::string& file : engine_test::ExpectedFiles()) {
        texts.push_back(engine_test::ReadWhole(engine_test::SourcePath(file)));
    }
    texts.push_back("A well-\nknown word... and - a dash--here. Ex-\r\nample; \"yes\"!\n");
    for (const std::string& text : texts) {
        for (bool positions : {false, true}) {
            lexoma::engine::TextStream stream(text);
            lexoma::engine::SampleCounts counts;
            lexoma::engine::ChunkReader reader(stream, counts);
            if (positions) {
                reader.KeepPositions();
            }
            for (int chunk = 0; chunk < 64 && reader.ReadChunk(); ++chunk) {
                ChunkClasses kept = reader.Classify();
                ChunkClasses fresh = lexoma::engine::ClassesOf(reader.Chunk());
                ASSERT_EQ(kept.size, fresh.size) << reader.Chunk();
                ASSERT_EQ(kept.space.limbs, fresh.space.limbs) << reader.Chunk();
                ASSERT_EQ(kept.vowel.limbs, fresh.vowel.limbs) << reader.Chunk();
                ChunkFigures figures = reader.Figures();
                ChunkFigures want = lexoma::engine::FiguresOf(fresh);
                ASSERT_EQ(figures.words, want.words) << reader.Chunk();
                ASSERT_EQ(figures.syllables, want.syllables) << reader.Chunk();
                ASSERT_EQ(figures.longWord, want.longWord) << reader.Chunk();
            }
        }
    }
}
} // namespace
