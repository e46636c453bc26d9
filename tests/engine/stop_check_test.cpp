// The stop check: asked before each stretch of a file and for each counted
// word, and a yes ends the reading with nothing more counted.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <string>
#include <unistd.h>

#include "engine/rating.h"
#include "engine/sample_reader.h"
#include "engine/text_stream.h"
#include "support/repeat.h"
#include "support/temp_dir.h"

namespace {
using lexoma::engine::ReadOptions;
using lexoma::engine::ReadSample;
using lexoma::engine::SampleCounts;
using lexoma::engine::TextStream;

std::string Prose(int sentences) {
    return Repeat("The quiet river ran past the old mill and on to the sea. ",
                  static_cast<size_t>(sentences));
}

// A stop check that counts its calls and says yes from call stopAt on.
struct CountingStop {
    int calls = 0;
    int stopAt = -1;
    std::function<bool()> check = [this] {
        return ++calls == stopAt || (stopAt > 0 && calls > stopAt);
    };
};

TEST(EngineStopCheck, AskedBeforeEveryStretchOfAFile) {
    scratch::Directory dir;
    std::string bytes(40 * 1024, 'x');
    dir.WriteFile("long.txt", bytes);
    int fd = open(dir.Join("long.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    CountingStop stop;
    TextStream text(fd, &stop.check);
    size_t read = 0;
    while (!text.AtEnd()) {
        text.Read();
        ++read;
    }
    close(fd);
    EXPECT_EQ(read, bytes.size());
    EXPECT_GE(stop.calls, static_cast<int>(bytes.size() / 4096));
    EXPECT_FALSE(text.Stopped());
}

TEST(EngineStopCheck, AYesEndsTheFileWhereItStands) {
    scratch::Directory dir;
    dir.WriteFile("long.txt", std::string(40 * 1024, 'x'));
    int fd = open(dir.Join("long.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    CountingStop stop;
    stop.stopAt = 3;
    TextStream text(fd, &stop.check);
    size_t read = 0;
    while (!text.AtEnd()) {
        text.Read();
        ++read;
    }
    close(fd);
    EXPECT_TRUE(text.Stopped());
    EXPECT_EQ(read, 2u * 4096);
    EXPECT_EQ(text.Read(), lexoma::engine::CtrlZ);
}

TEST(EngineStopCheck, AskedForEveryCountedWord) {
    CountingStop stop;
    ReadOptions options;
    options.stop = &stop.check;
    std::string text = Prose(20);
    TextStream stream(text);
    SampleCounts counts = ReadSample(stream, options);
    EXPECT_GE(counts.wordTotal, lexoma::engine::SampleWords);
    EXPECT_FALSE(counts.stopped);
    // Before each chunk, and for each word of every chunk but the last.
    EXPECT_GE(stop.calls, lexoma::engine::SampleWords - 13);
}

// A yes at any call leaves fewer than 100 words, so the sample is refused as
// too short, never rated on what was counted so far.
TEST(EngineStopCheck, AYesAnywhereLeavesTooFewWords) {
    std::string text = Prose(20);
    CountingStop count;
    ReadOptions counting;
    counting.stop = &count.check;
    TextStream whole(text);
    ReadSample(whole, counting);
    ASSERT_GT(count.calls, 50);
    for (int at = 1; at <= count.calls; ++at) {
        CountingStop stop;
        stop.stopAt = at;
        ReadOptions options;
        options.stop = &stop.check;
        TextStream stream(text);
        SampleCounts counts = ReadSample(stream, options);
        EXPECT_TRUE(counts.stopped) << "stopped at call " << at;
        EXPECT_LT(counts.wordTotal, lexoma::engine::SampleWords) << "stopped at call " << at;
        EXPECT_EQ(stop.calls, at) << "asked again after saying yes";
        EXPECT_EQ(lexoma::engine::JudgeSample(counts), lexoma::Outcome::TooFewWords);
    }
}

} // namespace
