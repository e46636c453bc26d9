#include "analysis/reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/reading_fixture.h"
#include "analysis/strings.h"

namespace {

using Strings = std::vector<std::string>;

struct ChunkCase {
    const char* name;
    std::string text;
    Strings chunks;
};

const std::string Bytes6("ab\0cd.", 6);

const std::vector<ChunkCase> ChunkCases = {
    // The character right after a run of dots or dashes is dropped.
    {"two sentences", "The cat sat. The dog ran.", {"The cat sat.", "The dog ran."}},
    {"space after exclamation starts the next chunk", "Yes! No.", {"Yes!", " No."}},
    {"ellipsis", "Wait... what?", {"Wait...", "what?"}},
    {"hyphen joins", "a well-known fact.", {"a well known fact."}},
    {"spaced double dash ends", "it ended -- badly.", {"it ended --", "badly."}},
    {"abbreviation", "e.g. this", {"e.", ".", "this"}},
    {"CR LF is one space", "one\r\ntwo.", {"one two."}},
    {"LF alone is a space", "one\ntwo.", {"one two."}},
    {"dash between words with spaces", "word -- word.", {"word --", "word."}},
    {"dash inside a word", "word-word.", {"word word."}},
    {"colon and semicolon end", "Is it: yes; or no?", {"Is it:", " yes;", " or no?"}},
    {"comma does not end", "a, b, c.", {"a, b, c."}},
    {"longer dash run drops one letter", "wait---now.", {"wait---", "ow."}},
    {"hyphen at a line end", "well-\r\nknown.", {"well  known."}},
    {"dash after a dot joins", "a.-b.", {"a. -b."}},
    {"lone dash is not a hyphen", "- x.", {"-", "x."}},
    {"line end after the last sentence", "One. Two.\r\n", {"One.", "Two.", " "}},
    {"file ends without a terminator later on", "Fine. no end", {"Fine.", "no end"}},
    // Cleaning: bit 7 cleared in the main loop, control characters removed.
    {"letters with bit 7", "C\xe1t s\xe1t.", {"Cat sat."}},
    {"terminator with bit 7", "Go\xae\xaeNow.", {"Go.", "Now."}},
    {"NUL removed", Bytes6, {"abcd."}},
    {"tab and controls removed",
     "a\tb\x01"
     "c.",
     {"abc."}},
    {"DEL kept",
     "a\x7f"
     "b.",
     {"a\x7f"
      "b."}},
    // Ctrl-Z: a single one read by the main loop is skipped, a pair is the
    // end, and the end test sees one coming.
    {"single Ctrl-Z with bit 7 skipped",
     "ab\x9a"
     "cd.",
     {"abcd."}},
    {"pair with bit 7 is the end",
     "ab\x9a\x9a"
     "cd.",
     {}},
    {"Ctrl-Z at the start of a chunk skipped", "One!\x1aTwo.", {"One!", "Two."}},
    {"Ctrl-Z ahead ends the chunk", "Go on. Some\x1a words.", {"Go on.", "Some", " words."}},
    {"Ctrl-Z after a dot is dropped", "Stop.\x1aGo.", {"Stop.", "Go."}},
    {"Ctrl-Z at the very end", "End.\x1a", {"End."}},
    {"empty file", "", {}},
};

class ChunkTable : public ReadingTest, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(ChunkTable, GivesTheListedChunks) {
    const ChunkCase& c = GetParam();
    EXPECT_EQ(Chunks(c.text), c.chunks);
    EXPECT_FALSE(EvaluationCounts.NotEnglish);
}

INSTANTIATE_TEST_SUITE_P(Reader, ChunkTable, ::testing::ValuesIn(ChunkCases),
                         [](const ::testing::TestParamInfo<ChunkCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST_F(ReadingTest, EachNonEmptyChunkIsASentenceAndTerminatorsAreNoted) {
    Strings chunks = Chunks("One. Two.\r\n");
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(EvaluationCounts.SentenceTotal, 3);
    EXPECT_TRUE(EvaluationCounts.PunctuationSeen);
    EXPECT_EQ(EvaluationCounts.RawWordTotal, 2);
}

struct EnglishCase {
    const char* name;
    std::string text;
    bool notEnglish;
};

class EnglishTests : public ReadingTest, public ::testing::WithParamInterface<EnglishCase> {};

TEST_P(EnglishTests, MarkOnlyTextThatIsNotProse) {
    const EnglishCase& c = GetParam();
    Chunks(c.text);
    EXPECT_EQ(EvaluationCounts.NotEnglish, c.notEnglish);
    EXPECT_TRUE(EvaluationCounts.StopReading);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, EnglishTests,
    ::testing::Values(
        EnglishCase{"no terminator before the end", "plain words and no stop at all", true},
        EnglishCase{"average of 31 passes", std::string(30, 'x') + ".", false},
        EnglishCase{"average of 32 fails", std::string(31, 'x') + ".", true},
        EnglishCase{"one 40 character word", std::string(40, 'x') + ". Then more.", true},
        EnglishCase{"long words with short ones pass", "a " + std::string(40, 'x') + " b.", false},
        EnglishCase{"tail without a terminator", Repeat("word ", 120), true},
        EnglishCase{"one byte", "a", true}, EnglishCase{"one terminator", ".", false},
        EnglishCase{"Ctrl-Z inside the first sentence", "Some words\x1a here.", true}),
    [](const ::testing::TestParamInfo<EnglishCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p != '\0'; ++p) {
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

// "word word ... word." of exactly 300 characters.
std::string LongSentence() {
    std::string text = Repeat("word ", 60);
    text.back() = '.';
    return text;
}

TEST_F(ReadingTest, LongSentenceKeepsItsFirst252CharactersAndCountsTheTail) {
    std::string text = LongSentence();
    Strings chunks = Chunks(text + " Next one.");
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], text.substr(0, 252));
    EXPECT_EQ(chunks[1], "Next one.");
    // The second call set the per-chunk fields afresh.
    EXPECT_FALSE(EvaluationCounts.LongChunk);
    EXPECT_EQ(EvaluationCounts.TailWords, 0);

    FreshRecords();
    Open(text);
    ReadChunk();
    EXPECT_TRUE(EvaluationCounts.LongChunk);
    EXPECT_EQ(EvaluationCounts.TailWords, WordCount(text.substr(252)));
    EXPECT_EQ(EvaluationCounts.TailWords, 10);
    // Only the words of the chunk itself were read as raw words.
    EXPECT_EQ(EvaluationCounts.RawWordTotal, WordCount(text.substr(0, 252)));
    EXPECT_EQ(EvaluationCounts.SentenceTotal, 1);
}

TEST_F(ReadingTest, LongChunkOfLineEndsIsStillASentenceForItsTail) {
    Open(std::string(252, '\r') + "two words.");
    ReadChunk();
    EXPECT_FALSE(EvaluationCounts.StopReading);
    EXPECT_EQ(CurrentChunk, "");
    EXPECT_TRUE(EvaluationCounts.LongChunk);
    EXPECT_EQ(EvaluationCounts.TailWords, 2);
    EXPECT_EQ(EvaluationCounts.SentenceTotal, 1);
}

TEST_F(ReadingTest, ChunkGrowsNoLongerThan255Characters) {
    std::string words;
    for (int i = 0; i < 39; ++i) {
        words += "word ";
    }
    words += "end";
    Strings chunks = Chunks(words + std::string(100, '.') + " x.");
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], words + std::string(57, '.'));
    EXPECT_EQ(chunks[1], "x.");
}

struct RawWordCase {
    const char* text;
    int rawWords;
};

class RawWords : public ReadingTest, public ::testing::WithParamInterface<RawWordCase> {};

TEST_P(RawWords, EachWordOfAJoinedChunkCountsOnce) {
    Open(GetParam().text);
    ReadChunk();
    EXPECT_FALSE(EvaluationCounts.StopReading);
    EXPECT_EQ(EvaluationCounts.RawWordTotal, GetParam().rawWords);
}

INSTANTIATE_TEST_SUITE_P(Reader, RawWords,
                         ::testing::Values(RawWordCase{"a well-known fact.", 4},
                                           RawWordCase{"one-two-three-four.", 4},
                                           RawWordCase{"plain three words.", 3},
                                           RawWordCase{"a - b.", 2}));

TEST_F(ReadingTest, CallAfter200RawWordsReadsNothingAndStops) {
    Open("More text.");
    CurrentChunk = "kept.";
    EvaluationCounts.RawWordTotal = 201;
    ReadChunk();
    EXPECT_TRUE(EvaluationCounts.StopReading);
    EXPECT_EQ(CurrentChunk, "kept.");
    EXPECT_EQ(Consumed(), 0u);
    EXPECT_EQ(EvaluationCounts.SentenceTotal, 0);

    FreshRecords();
    EvaluationCounts.RawWordTotal = 200;
    ReadChunk();
    EXPECT_FALSE(EvaluationCounts.StopReading);
    EXPECT_EQ(CurrentChunk, "More text.");
}

// Every poll of one ReadChunk call, each in turn answered with Esc: the
// reading stops before the next character, and the chunk is not a sentence.
class EscInChunk : public ReadingTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EscInChunk, StopsBeforeTheNextCharacter) {
    Open(GetParam());
    int before = Scripted.polls;
    ReadChunk();
    int polls = Scripted.polls - before;
    ASSERT_GT(polls, 1);
    for (int p = 0; p < polls; ++p) {
        SCOPED_TRACE("Esc at poll " + std::to_string(p));
        FreshRecords();
        ResetTextFile(ProgramState.SampleFile);
        ResetScripted();
        QueueTypeAhead(KeyEsc);
        Scripted.pollsBeforeKey = p;
        ReadChunk();
        EXPECT_TRUE(EvaluationCounts.StopReading);
        EXPECT_EQ(ProgramState.LastKey, KeyEsc);
        EXPECT_EQ(Consumed(), static_cast<size_t>(p));
        EXPECT_EQ(EvaluationCounts.SentenceTotal, 0);
        EXPECT_FALSE(EvaluationCounts.NotEnglish);
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, EscInChunk,
                         ::testing::Values("Wait... what?", "a well-known fact.",
                                           LongSentence() + " after"));

TEST_F(ReadingTest, KeysOtherThanEscAreReadAndDiscarded) {
    Open("Go on.");
    QueueTypeAhead('x');
    QueueTypeAheadExtended(Scan::F1);
    ReadChunk();
    EXPECT_FALSE(EvaluationCounts.StopReading);
    EXPECT_EQ(CurrentChunk, "Go on.");
    EXPECT_EQ(KeysLeft(), 0u);
}

struct FailureCase {
    const char* name;
    std::string text;
    size_t keep; // bytes that still read
};

class ReadFailures : public ReadingTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReadFailures, ShowTheMessageAndStop) {
    ProgramState.FileMask = "sample.txt";
    Open(GetParam().text);
    FailReadsAfter(ProgramState.SampleFile, dir, GetParam().keep);
    Scripted.recordFrames = true;
    for (int call = 0; call < 10 && !EvaluationCounts.StopReading; ++call) {
        ReadChunk();
    }
    EXPECT_TRUE(EvaluationCounts.StopReading);
    EXPECT_EQ(LastIoCode, 5);
    EXPECT_EQ(PendingIoResult, 0);
    EXPECT_EQ(CountSounds(Sound::Bell), 1);
    ASSERT_EQ(Scripted.frames.size(), 1u);
    EXPECT_TRUE(FrameShows(Scripted.frames[0], "Access denied to File sample.txt"));
    EXPECT_FALSE(EvaluationCounts.NotEnglish);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, ReadFailures,
    ::testing::Values(FailureCase{"end_test", "Hello world.", 3},
                      FailureCase{"first_character_of_a_chunk", "One. Two.", 5},
                      FailureCase{"tail", LongSentence(), 252},
                      FailureCase{"dot_run", "Wait... what?", 6}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
