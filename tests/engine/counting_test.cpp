// The counts of a reading: words and syllables of each chunk, the dash that
// ends a sentence, the estimate for the tail of a long sentence, the longest
// English word, the personal and negative words and sentences, and a stop in
// the middle of a chunk.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/sample_reader.h"
#include "engine/text_stream.h"
#include "support/repeat.h"

namespace {
using lexoma::engine::ReadOptions;
using lexoma::engine::SampleCounts;
using lexoma::engine::TextStream;

SampleCounts Read(const std::string& bytes, const ReadOptions& options = ReadOptions()) {
    TextStream text(bytes);
    return lexoma::engine::ReadSample(text, options);
}

TEST(Counting, WordsAndSyllablesOfAChunk) {
    SampleCounts counts = Read("The beautiful idea.");
    EXPECT_EQ(counts.wordTotal, 3);
    EXPECT_EQ(counts.syllableTotal, 1 + 3 + 2);
    EXPECT_EQ(counts.sentenceTotal, 1);
}

TEST(Counting, MoreWordsOfEachKind) {
    struct Case {
        const char* word;
        int syllables;
    };
    const Case cases[] = {
        {"ab", 1},      {"--", 0},     {"AEIOUY", 1}, {"banana", 2},
        {"banana,", 3}, {"rhythm", 1}, {"12345", 0},  {"caf\xe9", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lexoma::engine::WordSyllables(c.word), c.syllables) << c.word;
    }
}

TEST(Counting, VowelsAreTheTwelveAsciiLetters) {
    std::string vowels;
    for (int code = 1; code < 256; ++code) {
        const std::string word = std::string("b") + static_cast<char>(code) + "b";
        if (lexoma::engine::WordSyllables(word) == 1) {
            vowels += static_cast<char>(code);
        }
    }
    EXPECT_EQ(vowels, "AEIOUYaeiouy");
}

TEST(Counting, ASpacedDoubleDashIsNoWord) {
    EXPECT_EQ(Read("it ended -- then.").wordTotal, 2 + 1);
    EXPECT_EQ(Read("it ended--now.").wordTotal, 2 + 1);
    // A double dash that begins its chunk is a word of its own.
    EXPECT_EQ(Read("so -- -- on.").wordTotal, 1 + 1 + 1);
}

TEST(Counting, ThirtyThirtyThirtyAndFifteenWords) {
    // The fourth sentence completes the sample: its syllables do not count.
    const std::string thirty = Repeat("cat ", 29) + "cat. ";
    SampleCounts counts = Read(Repeat(thirty, 3) + Repeat("beautiful ", 14) + "beautiful. And on.");
    EXPECT_EQ(counts.wordTotal, 105);
    EXPECT_EQ(counts.syllableTotal, 90);
    EXPECT_EQ(counts.sentenceTotal, 4);
}

// The tail of a long sentence is taken to have as many syllables a word as
// the whole sample so far: the running total times the tail's words over the
// words of the chunk and its tail.
TEST(Counting, TheTailOfALongSentenceIsEstimatedFromTheRunningTotal) {
    // 10 syllables, then 63 words kept and 10 in the tail: 10 + 63 + 73 x 10 / 73.
    SampleCounts counts =
        Read(Repeat("cat ", 9) + "cat. " + Repeat("cat ", 63) + Repeat("cat ", 9) + "cat.");
    EXPECT_EQ(counts.wordTotal, 10 + 63 + 10);
    EXPECT_EQ(counts.syllableTotal, 10 + 63 + 10);

    // 19 syllables, then a chunk of two words and line ends with a tail of
    // five: 21 x 5 / 7 is 15 exactly, where a rounded quotient can give 14.
    counts = Read(Repeat("idea ", 9) + "cat. " + "cat" + std::string(245, '\r') +
                  " cat cat cat cat cat cat.");
    EXPECT_EQ(counts.wordTotal, 10 + 7);
    EXPECT_EQ(counts.syllableTotal, 21 + 15);
}

TEST(Counting, AWordOfMoreThan31CharactersIsNotEnglish) {
    for (size_t length : {31, 32, 40}) {
        SampleCounts counts = Read("a " + std::string(length, 'x') + " b.");
        EXPECT_EQ(counts.notEnglish, length > 31) << length;
    }
}

TEST(Counting, TheEndOfTheTextStopsAfterItsChunkIsCounted) {
    SampleCounts counts = Read("Only this.");
    EXPECT_EQ(counts.wordTotal, 2);
    EXPECT_EQ(counts.syllableTotal, 2);
    // A Ctrl-Z ahead ends the text.
    counts = Read("Only this!\x1a more");
    EXPECT_EQ(counts.wordTotal, 2);
    EXPECT_EQ(counts.sentenceTotal, 1);
}

// A stop asked while a chunk is counted drops that chunk's syllables and
// listed words; its words stay counted. A stop before a chunk leaves the
// chunk uncounted.
TEST(Counting, AStopAnywhereDropsTheChunksSyllablesAndListedWords) {
    const std::string text = "You said no, never.";
    int asks = 0;
    const std::function<bool()> count = [&asks] {
        ++asks;
        return false;
    };
    ReadOptions options;
    options.stop = &count;
    SampleCounts whole = Read(text, options);
    ASSERT_EQ(whole.syllableTotal, 5);
    ASSERT_GT(asks, 4);
    const int allAsks = asks;
    for (int stopAt = 1; stopAt <= allAsks; ++stopAt) {
        SCOPED_TRACE("stop at ask " + std::to_string(stopAt));
        asks = 0;
        const std::function<bool()> stop = [&asks, stopAt] { return ++asks == stopAt; };
        options.stop = &stop;
        SampleCounts counts = Read(text, options);
        EXPECT_TRUE(counts.stopped);
        EXPECT_EQ(counts.syllableTotal, 0);
        EXPECT_EQ(counts.personalWordTotal, 0);
        EXPECT_EQ(counts.negativeWordTotal, 0);
        EXPECT_EQ(counts.wordTotal, stopAt == 1 ? 0 : 4);
    }
}

struct ListCase {
    const char* text;
    int personalWords, personalSentences, negativeWords, negativeSentences;
};

// Each text after a first sentence that holds nothing listed, so that every
// case may begin without a terminator of its own.
TEST(WordLists, ListedWordsAndMarkedSentences) {
    const ListCase cases[] = {
        {"She told me the truth.", 2, 1, 0, 0},
        {"Did it rain?", 0, 1, 0, 0},
        {"You, and I.", 1, 1, 0, 0},
        {"I can't go.", 1, 1, 1, 1},
        {"It is NOT so.", 0, 0, 1, 1},
        {"Never again, never.", 0, 0, 4, 1},
        {"no no no.", 0, 0, 3, 1},
        {"no, no, no.", 0, 0, 1, 1},
        {"I'm here.", 1, 1, 0, 0},
        {"Im here.", 0, 0, 0, 0},
        {"my friend's car", 2, 1, 0, 0},
        {"a \"quoted\" word", 0, 1, 0, 0},
        {"and so did they;", 1, 1, 0, 0},
        {"they, the others", 0, 0, 0, 0},
        {"YOU and NEVER", 1, 1, 2, 1},
        {"him, our, them, neither.", 0, 0, 0, 0},
        // Only one closing mark comes off the last word of a sentence.
        {"you..", 0, 0, 0, 0},
        {"you. again", 1, 1, 0, 0},
        {"not: none; nor!", 0, 1, 3, 3},
        {"(me) Me.", 1, 1, 0, 0},
        {".", 0, 0, 0, 0},
        {"Wow!", 0, 1, 0, 0},
    };
    for (const ListCase& c : cases) {
        SampleCounts counts = Read(std::string("Go. ") + c.text);
        EXPECT_EQ(counts.personalWordTotal, c.personalWords) << c.text;
        EXPECT_EQ(counts.personalSentenceTotal, c.personalSentences) << c.text;
        EXPECT_EQ(counts.negativeWordTotal, c.negativeWords) << c.text;
        EXPECT_EQ(counts.negativeSentenceTotal, c.negativeSentences) << c.text;
    }
}

TEST(WordLists, EachListOnlyWhenAsked) {
    const std::string text = "You said no to me and never came.";
    for (bool personal : {false, true}) {
        for (bool negative : {false, true}) {
            ReadOptions options;
            options.personal = personal;
            options.negative = negative;
            SampleCounts counts = Read(text, options);
            EXPECT_EQ(counts.personalWordTotal, personal ? 2 : 0);
            EXPECT_EQ(counts.personalSentenceTotal, personal ? 1 : 0);
            EXPECT_EQ(counts.negativeWordTotal, negative ? 3 : 0);
            EXPECT_EQ(counts.negativeSentenceTotal, negative ? 1 : 0);
        }
    }
}

} // namespace
