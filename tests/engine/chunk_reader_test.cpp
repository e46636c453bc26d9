// The engine's reader over the reader's table of texts: the chunks it
// delivers and what it finds is not prose, from memory and from a file alike.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/sample_reader.h"
#include "engine/text_stream.h"
#include "support/reader_cases.h"
#include "support/temp_dir.h"

namespace {
using lexoma::engine::ChunkReader;
using lexoma::engine::SampleCounts;
using lexoma::engine::TextStream;
using Strings = std::vector<std::string>;

struct Reading {
    Strings chunks;
    SampleCounts counts;
};

// The chunks one call after another until a call stops the reading (that
// call's chunk is left out), at most limit of them.
Reading ChunksOf(TextStream& text, size_t limit = 64) {
    Reading reading;
    ChunkReader reader(text, reading.counts);
    while (reading.chunks.size() < limit && reader.ReadChunk()) {
        reading.chunks.emplace_back(reader.Chunk());
    }
    return reading;
}

// The same text read from memory and from a file.
std::vector<Reading> BothWays(const std::string& bytes) {
    std::vector<Reading> readings;
    TextStream memory(bytes);
    readings.push_back(ChunksOf(memory));
    scratch::Directory dir;
    dir.WriteFile("text.txt", bytes);
    int fd = open(dir.Join("text.txt").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    TextStream file(fd, nullptr);
    readings.push_back(ChunksOf(file));
    close(fd);
    return readings;
}

TEST(EngineChunkReader, GivesTheListedChunks) {
    for (const reader_cases::ChunkCase& c : reader_cases::ChunkCases()) {
        for (const Reading& reading : BothWays(c.text)) {
            EXPECT_EQ(reading.chunks, c.chunks) << c.name;
            EXPECT_FALSE(reading.counts.notEnglish) << c.name;
        }
    }
}

TEST(EngineChunkReader, MarksOnlyTextThatIsNotProse) {
    for (const reader_cases::EnglishCase& c : reader_cases::EnglishCases()) {
        for (const Reading& reading : BothWays(c.text)) {
            EXPECT_EQ(reading.counts.notEnglish, c.notEnglish) << c.name;
            EXPECT_LT(reading.chunks.size(), 64u) << c.name << ": the reading did not stop";
        }
    }
}

TEST(EngineChunkReader, LongSentenceKeepsItsFirst252CharactersAndCountsTheTail) {
    std::string text = reader_cases::LongSentence();
    std::string bytes = text;
    TextStream stream(bytes);
    SampleCounts counts;
    ChunkReader reader(stream, counts);
    ASSERT_TRUE(reader.ReadChunk());
    EXPECT_EQ(reader.Chunk(), text.substr(0, 252));
    EXPECT_TRUE(counts.longChunk);
    EXPECT_EQ(counts.tailWords, lexoma::engine::WordCount(text.substr(252)));
    EXPECT_EQ(counts.rawWordTotal, lexoma::engine::WordCount(text.substr(0, 252)));
    EXPECT_EQ(counts.sentenceTotal, 1);
}

TEST(EngineChunkReader, ChunkGrowsNoLongerThan255Characters) {
    std::string words;
    for (int i = 0; i < 39; ++i) {
        words += "word ";
    }
    words += "end";
    for (const Reading& reading : BothWays(words + std::string(100, '.') + " x.")) {
        ASSERT_EQ(reading.chunks.size(), 2u);
        EXPECT_EQ(reading.chunks[0], words + std::string(57, '.'));
        EXPECT_EQ(reading.chunks[1], "x.");
    }
}

} // namespace
