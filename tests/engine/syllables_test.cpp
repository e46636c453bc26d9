// The syllable table on every way the engine counts: the word alone, and the
// word inside a sample read from memory with each choice of word lists, and
// read from a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "engine/sample_reader.h"
#include "engine/text_stream.h"
#include "support/counting_cases.h"
#include "support/temp_dir.h"

namespace {
using lexoma::engine::ReadOptions;
using lexoma::engine::SampleCounts;
using lexoma::engine::TextStream;
using namespace counting_cases;

SampleCounts ReadFromMemory(const std::string& text, bool personal, bool negative) {
    TextStream stream(text);
    ReadOptions options;
    options.personal = personal;
    options.negative = negative;
    return lexoma::engine::ReadSample(stream, options);
}

SampleCounts ReadFromFile(const scratch::Directory& dir, const std::string& text) {
    dir.WriteFile("sample.txt", text);
    int fd = open(dir.Join("sample.txt").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    TextStream stream(fd, nullptr);
    SampleCounts counts = lexoma::engine::ReadSample(stream, ReadOptions());
    close(fd);
    return counts;
}

TEST(Syllables, TheWordAlone) {
    for (const SyllableCase& c : SyllableTable) {
        EXPECT_EQ(lexoma::engine::WordSyllables(c.word), c.syllables) << c.word;
    }
}

TEST(Syllables, InASampleReadFromMemoryWithEachChoiceOfLists) {
    for (const SyllableCase& c : SyllableTable) {
        std::string text = SentenceAround(c.word);
        for (bool personal : {false, true}) {
            for (bool negative : {false, true}) {
                SampleCounts counts = ReadFromMemory(text, personal, negative);
                EXPECT_EQ(counts.syllableTotal, c.syllables)
                    << c.word << (personal ? ", personal words" : "")
                    << (negative ? ", negative words" : "");
                EXPECT_EQ(counts.wordTotal, EndsSentence(c.word) ? 2 : 3) << c.word;
            }
        }
    }
}

TEST(Syllables, InASampleReadFromAFile) {
    scratch::Directory dir;
    for (const SyllableCase& c : SyllableTable) {
        EXPECT_EQ(ReadFromFile(dir, SentenceAround(c.word)).syllableTotal, c.syllables) << c.word;
    }
}

// The words of a whole sample, each in turn among the others: the count of
// every word adds up whatever stands around it.
TEST(Syllables, ManyWordsOfTheTableInOneSentence) {
    std::string sentence;
    int expected = 0;
    int words = 0;
    for (const SyllableCase& c : SyllableTable) {
        if (std::string(c.word).find('.') != std::string::npos) {
            continue;
        }
        sentence += std::string(c.word) + " ";
        expected += c.syllables;
        ++words;
    }
    sentence += "zz.";
    scratch::Directory dir;
    EXPECT_EQ(ReadFromMemory(sentence, true, true).syllableTotal, expected);
    EXPECT_EQ(ReadFromFile(dir, sentence).syllableTotal, expected);
    EXPECT_EQ(ReadFromMemory(sentence, false, false).wordTotal, words + 1);
}

} // namespace
