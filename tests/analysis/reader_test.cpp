/*
 * Checks how ReadChunk cuts an open text into sentence-sized chunks. Each call leaves its text in
 * CurrentChunk and its findings in EvaluationCounts, where StopReading ends the reading. Some
 * tests collect the chunks of a whole text through Chunks; others open a text and call ReadChunk
 * themselves to look at the fields after one call. FreshRecords separates the halves of a test,
 * and scripted keys and failing reads cover the early ends.
 */
#include "analysis/reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/reading_fixture.h"
#include "analysis/strings.h"
#include "support/reader_cases.h"

namespace {

using Strings = std::vector<std::string>;

using reader_cases::ChunkCase;

class ChunkTable : public ReadingTest, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(ChunkTable, GivesTheListedChunks) {
    const ChunkCase& c = GetParam();
    EXPECT_EQ(Chunks(c.text), c.chunks);
    EXPECT_FALSE(EvaluationCounts.NotEnglish);
}

INSTANTIATE_TEST_SUITE_P(Reader, ChunkTable, ::testing::ValuesIn(reader_cases::ChunkCases()),
                         [](const ::testing::TestParamInfo<ChunkCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so other characters are replaced. Case names that differ
                             // just in such characters would become duplicates, which it rejects.
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 // std::isalnum is undefined for negative values, which a plain
                                 // char can hold.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST_F(ReadingTest, EachNonEmptyChunkIsASentenceAndTerminatorsAreNoted) {
    Strings chunks = Chunks("One. Two.\r\n");
    ASSERT_EQ(chunks.size(), 3u);
    // The line end after "Two." comes out as a third chunk. It counts as a sentence but adds no
    // raw word, hence 3 and 2.
    EXPECT_EQ(EvaluationCounts.SentenceTotal, 3);
    EXPECT_TRUE(EvaluationCounts.PunctuationSeen);
    EXPECT_EQ(EvaluationCounts.RawWordTotal, 2);
}

using reader_cases::EnglishCase;

class EnglishTests : public ReadingTest, public ::testing::WithParamInterface<EnglishCase> {};

TEST_P(EnglishTests, MarkOnlyTextThatIsNotProse) {
    const EnglishCase& c = GetParam();
    // The chunks themselves do not matter here, just the marks that reading them leaves.
    Chunks(c.text);
    EXPECT_EQ(EvaluationCounts.NotEnglish, c.notEnglish);
    EXPECT_TRUE(EvaluationCounts.StopReading);
}

INSTANTIATE_TEST_SUITE_P(Reader, EnglishTests, ::testing::ValuesIn(reader_cases::EnglishCases()),
                         [](const ::testing::TestParamInfo<EnglishCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

using reader_cases::LongSentence;

TEST_F(ReadingTest, LongSentenceKeepsItsFirst252CharactersAndCountsTheTail) {
    std::string text = LongSentence();
    Strings chunks = Chunks(text + " Next one.");
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], text.substr(0, 252));
    // The rest of the long sentence is counted and skipped, so the next chunk starts with the next
    // sentence.
    EXPECT_EQ(chunks[1], "Next one.");
    // The second call set the per-chunk fields afresh.
    EXPECT_FALSE(EvaluationCounts.LongChunk);
    EXPECT_EQ(EvaluationCounts.TailWords, 0);

    FreshRecords();
    Open(text);
    ReadChunk();
    EXPECT_TRUE(EvaluationCounts.LongChunk);
    EXPECT_EQ(EvaluationCounts.TailWords, WordCount(text.substr(252)));
    // The fixed number guards against WordCount and the reader being wrong in the same way.
    EXPECT_EQ(EvaluationCounts.TailWords, 10);
    // Only the words of the chunk itself were read as raw words.
    EXPECT_EQ(EvaluationCounts.RawWordTotal, WordCount(text.substr(0, 252)));
    EXPECT_EQ(EvaluationCounts.SentenceTotal, 1);
}

// The 252 line ends fill the chunk to its limit, yet nothing of them remains in CurrentChunk. The
// empty chunk must not pass for the end of the text, since its two tail words still need a
// sentence to belong to.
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
    // The words take 39 x 5 + 3 = 198 characters, which leaves room for 57 dots up to 255. The
    // other 43 dots are dropped and do not open the next chunk.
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

// The parts of a hyphenated word count one by one: a, well, known and fact make 4. A hyphen
// standing alone between spaces is no word, so "a - b." gives 2.
INSTANTIATE_TEST_SUITE_P(Reader, RawWords,
                         ::testing::Values(RawWordCase{"a well-known fact.", 4},
                                           RawWordCase{"one-two-three-four.", 4},
                                           RawWordCase{"plain three words.", 3},
                                           RawWordCase{"a - b.", 2}));

TEST_F(ReadingTest, CallAfter200RawWordsReadsNothingAndStops) {
    Open("More text.");
    // A known text shows that the refused call leaves CurrentChunk alone.
    CurrentChunk = "kept.";
    EvaluationCounts.RawWordTotal = 201;
    ReadChunk();
    EXPECT_TRUE(EvaluationCounts.StopReading);
    EXPECT_EQ(CurrentChunk, "kept.");
    EXPECT_EQ(Consumed(), 0u);
    EXPECT_EQ(EvaluationCounts.SentenceTotal, 0);

    FreshRecords();
    // The limit lies between the two halves: 201 stops the call, 200 still lets it read. The file
    // needs no rewinding, as the first call consumed nothing.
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
    // A first run without keys counts the polls; the loop then repeats it with Esc at each of
    // them.
    int before = Scripted.polls;
    ReadChunk();
    int polls = Scripted.polls - before;
    ASSERT_GT(polls, 1);
    for (int p = 0; p < polls; ++p) {
        SCOPED_TRACE("Esc at poll " + std::to_string(p));
        FreshRecords();
        // The run before has moved through the file, so it is opened again at its start.
        ResetTextFile(ProgramState.SampleFile);
        ResetScripted();
        QueueTypeAhead(KeyEsc);
        Scripted.pollsBeforeKey = p;
        ReadChunk();
        EXPECT_TRUE(EvaluationCounts.StopReading);
        EXPECT_EQ(ProgramState.LastKey, KeyEsc);
        // There is one poll ahead of each character, so Esc at poll 0 leaves the file untouched
        // and Esc at poll 5 comes after five characters.
        EXPECT_EQ(Consumed(), static_cast<size_t>(p));
        EXPECT_EQ(EvaluationCounts.SentenceTotal, 0);
        EXPECT_FALSE(EvaluationCounts.NotEnglish);
    }
}

// The texts take the reader through a run of dots, a hyphenated word and a sentence long enough to
// have a tail.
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
    // Both keys must be gone from the queue, the extended one included, without ending the
    // reading.
    EXPECT_EQ(KeysLeft(), 0u);
}

// The name goes to GoogleTest unchanged, so it may hold only letters, digits and underscores.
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
    // The failure need not fall in the first call, as when "One. " still reads. The bound of ten
    // makes a reader that never stops fail the test instead of hanging it.
    for (int call = 0; call < 10 && !EvaluationCounts.StopReading; ++call) {
        ReadChunk();
    }
    EXPECT_TRUE(EvaluationCounts.StopReading);
    EXPECT_EQ(LastIoCode, 5);
    // The code has been taken over into LastIoCode, so none is left to be blamed on a later
    // operation.
    EXPECT_EQ(PendingIoResult, 0);
    EXPECT_EQ(CountSounds(Sound::Bell), 1);
    // One bell and one frame mean that the message was shown once.
    ASSERT_EQ(Scripted.frames.size(), 1u);
    EXPECT_TRUE(FrameShows(Scripted.frames[0], "Access denied to File sample.txt"));
    EXPECT_FALSE(EvaluationCounts.NotEnglish);
}

// The byte counts place the failure: after "Hel", at the start of the second chunk, right where
// the tail of a long sentence begins, and after the second dot of "Wait...".
INSTANTIATE_TEST_SUITE_P(
    Reader, ReadFailures,
    ::testing::Values(FailureCase{"end_test", "Hello world.", 3},
                      FailureCase{"first_character_of_a_chunk", "One. Two.", 5},
                      FailureCase{"tail", LongSentence(), 252},
                      FailureCase{"dot_run", "Wait... what?", 6}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
