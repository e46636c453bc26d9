// The engine's reader over the reader's table of texts: the chunks it
// delivers and what it finds is not prose, from memory and from a file alike.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/sample_reader.h"
#include "engine/text_stream.h"
#include "support/reader_cases.h"
#include "support/repeat.h"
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
    const std::string words = Repeat("word ", 39) + "end";
    for (const Reading& reading : BothWays(words + std::string(100, '.') + " x.")) {
        ASSERT_EQ(reading.chunks.size(), 2u);
        EXPECT_EQ(reading.chunks[0], words + std::string(57, '.'));
        EXPECT_EQ(reading.chunks[1], "x.");
    }
}

TEST(EngineChunkReader, TheChunkAfterALongSentenceStartsAfresh) {
    std::string text = reader_cases::LongSentence() + " Next one.";
    TextStream stream(text);
    Reading reading = ChunksOf(stream);
    ASSERT_EQ(reading.chunks.size(), 2u);
    EXPECT_EQ(reading.chunks[1], "Next one.");
    EXPECT_FALSE(reading.counts.longChunk);
    EXPECT_EQ(reading.counts.tailWords, 0);
}

TEST(EngineChunkReader, EachNonEmptyChunkIsASentenceAndTerminatorsAreNoted) {
    TextStream text("One. Two.\r\n");
    Reading reading = ChunksOf(text);
    ASSERT_EQ(reading.chunks.size(), 3u);
    EXPECT_EQ(reading.counts.sentenceTotal, 3);
    EXPECT_TRUE(reading.counts.punctuationSeen);
    EXPECT_EQ(reading.counts.rawWordTotal, 2);
}

TEST(EngineChunkReader, LongChunkOfLineEndsIsStillASentenceForItsTail) {
    const std::string bytes = std::string(252, '\r') + "two words.";
    TextStream text(bytes);
    Reading reading = ChunksOf(text, 1);
    EXPECT_EQ(reading.chunks, Strings{""});
    EXPECT_TRUE(reading.counts.longChunk);
    EXPECT_EQ(reading.counts.tailWords, 2);
    EXPECT_EQ(reading.counts.sentenceTotal, 1);
}

TEST(EngineChunkReader, EachWordOfAJoinedChunkCountsOnceAsRead) {
    struct Case {
        const char* text;
        int rawWords;
    };
    const Case cases[] = {
        {"a well-known fact.", 4},
        {"one-two-three-four.", 4},
        {"plain three words.", 3},
        {"a - b.", 2},
    };
    for (const Case& c : cases) {
        TextStream text(c.text);
        Reading reading = ChunksOf(text, 1);
        EXPECT_EQ(reading.chunks.size(), 1u) << c.text;
        EXPECT_EQ(reading.counts.rawWordTotal, c.rawWords) << c.text;
    }
}

TEST(EngineChunkReader, NothingMoreIsReadAfter200RawWords) {
    TextStream text("More text.");
    SampleCounts counts;
    counts.rawWordTotal = 201;
    ChunkReader reader(text, counts);
    EXPECT_FALSE(reader.ReadChunk());
    EXPECT_EQ(counts.sentenceTotal, 0);

    counts.rawWordTotal = 200;
    ASSERT_TRUE(reader.ReadChunk());
    EXPECT_EQ(reader.Chunk(), "More text.");
}

// A descriptor whose reads fail (a directory's), behind bytes that were
// already read from it: the reading takes those and then stops on the
// failure, wherever in a chunk it falls.
TEST(EngineChunkReader, AFailedReadStopsTheReadingWithItsError) {
    struct Case {
        const char* where;
        std::string text;
        size_t keep;
    };
    const Case cases[] = {
        {"the end test", "Hello world.", 3},
        {"the first character of a chunk", "One. Two.", 5},
        {"the tail", reader_cases::LongSentence(), 252},
        {"a run of dots", "Wait... what?", 6},
    };
    scratch::Directory dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        int fd = open(dir.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        TextStream text(fd, nullptr, std::string_view(c.text).substr(0, c.keep));
        Reading reading = ChunksOf(text);
        EXPECT_EQ(text.Error(), EISDIR);
        EXPECT_FALSE(reading.counts.notEnglish);
        close(fd);
    }
}

// A file whose bytes have all come in a short read has ended: the reading
// asks for no more. A pipe whose writer stays open shows it, as a read there
// would fail; a file that has grown since its size was taken is read on.
TEST(EngineChunkReader, AFileOfKnownSizeEndsWithoutOneMoreRead) {
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    const std::string text = "Ten words here. And more.";
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    struct Case {
        uint64_t size;
        int error;
        Strings chunks; // a failed read ends the chunk it falls in
    };
    const Case cases[] = {
        {text.size(), 0, {"Ten words here.", "And more."}},
        {text.size() + 1, EAGAIN, {"Ten words here."}},
        {0, EAGAIN, {"Ten words here."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        int fd = dup(ends[0]);
        ASSERT_GE(fd, 0);
        if (c.size != text.size()) {
            ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        }
        TextStream stream(fd, nullptr);
        stream.ExpectSize(c.size);
        Reading reading = ChunksOf(stream);
        EXPECT_EQ(stream.Error(), c.error);
        EXPECT_EQ(reading.chunks, c.chunks);
        close(fd);
    }
    close(ends[0]);
    close(ends[1]);
}

// The stop check is asked before each stretch of a file is read: a stop
// there ends the chunk, which is then no sentence.
TEST(EngineChunkReader, AStopBeforeAStretchEndsTheChunk) {
    scratch::Directory dir;
    dir.WriteFile("sample.txt", "Go on.");
    int fd = open(dir.Join("sample.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::function<bool()> stop = [] { return true; };
    TextStream text(fd, &stop);
    Reading reading = ChunksOf(text);
    EXPECT_TRUE(reading.chunks.empty());
    EXPECT_TRUE(text.Stopped());
    EXPECT_EQ(reading.counts.sentenceTotal, 0);
    EXPECT_FALSE(reading.counts.notEnglish);
    close(fd);
}

} // namespace
