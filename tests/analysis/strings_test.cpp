/*
 * Pins down the string helpers and the keyboard polling used in text analysis, mostly at their
 * edges. Positions count from 1, and the parameterized suites run one check over a table whose
 * rows pair an input with its expected result. Helpers that change their argument work on a local
 * string, which is compared afterwards. The key test at the end depends on shared state, so it
 * resets the scripted keyboard before it queues keys and drains them.
 */
#include "analysis/strings.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/key_poll.h"
#include "screen/scripted_backend.h"

namespace {

// Only the space character separates words, so a lone tab between spaces counts as a word and so
// does "--". The explicit length 5 keeps the zero byte inside the string: "a\0b" and "c" make 2
// words.
TEST(Strings, WordCountCountsRunsBetweenSpacesOnly) {
    EXPECT_EQ(WordCount(""), 0);
    EXPECT_EQ(WordCount("   "), 0);
    EXPECT_EQ(WordCount("a"), 1);
    EXPECT_EQ(WordCount("  one  two."), 2);
    EXPECT_EQ(WordCount("--"), 1);
    EXPECT_EQ(WordCount(" \t "), 1);
    EXPECT_EQ(WordCount(std::string("a\0b c", 5)), 2);
    EXPECT_EQ(WordCount(std::string(255, 'x')), 1);
    std::string most;
    for (int i = 0; i < 128; ++i) {
        most += "x ";
    }
    // 128 copies of "x " are 256 characters; without the last space, 255 remain, which hold 128
    // one-letter words and 127 separators.
    most.pop_back();
    EXPECT_EQ(WordCount(most), 128);
}

TEST(Strings, NthWordGivesTheWordWithoutSpaces) {
    EXPECT_EQ(NthWord("  alpha  beta.", 1), "alpha");
    EXPECT_EQ(NthWord("  alpha  beta.", 2), "beta.");
    EXPECT_EQ(NthWord("one two three", 3), "three");
    std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    ASSERT_EQ(forty.size(), 40u);
    // A word longer than 35 characters keeps its end, not its start: of these 40, the first 5 are
    // dropped and the result begins at 'f'. The next check shows that exactly 35 pass whole.
    EXPECT_EQ(NthWord("x " + forty + " y", 2), forty.substr(5));
    EXPECT_EQ(NthWord(std::string(35, 'q'), 1), std::string(35, 'q'));
}

struct SubstringCase {
    const char* s;
    int index;
    int count;
    const char* result;
};

class Substrings : public ::testing::TestWithParam<SubstringCase> {};

TEST_P(Substrings, CopyWithinTheString) {
    const SubstringCase& c = GetParam();
    EXPECT_EQ(Substring(c.s, c.index, c.count), c.result);
}

// Index 0 acts as 1 and costs no characters here, so 0 and 2 give "ab"; DeleteChars treats index 0
// differently. A count past the end is clipped, and an index past the end gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Strings, Substrings,
    ::testing::Values(SubstringCase{"abc", 0, 2, "ab"}, SubstringCase{"abc", 3, 5, "c"},
                      SubstringCase{"abc", 4, 1, ""}, SubstringCase{"abc", 2, 0, ""},
                      SubstringCase{"abc", 1, 3, "abc"}, SubstringCase{"", 1, 1, ""},
                      // Only the low 8 bits count: -1 is 255, 257 is 1.
                      SubstringCase{"abc", -1, 1, ""}, SubstringCase{"abc", 2, -1, "bc"},
                      SubstringCase{"abc", 257, 1, "a"}, SubstringCase{"abc", 1, 256, ""}));

struct DeleteCase {
    const char* s;
    int index;
    int count;
    const char* result;
};

class Deletions : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(Deletions, RemoveInPlace) {
    const DeleteCase& c = GetParam();
    std::string s = c.s;
    DeleteChars(s, c.index, c.count);
    // One side is a std::string, so this compares the text and not the pointers.
    EXPECT_EQ(s, c.result);
}

// A count past the end removes just what is there: from "abc", index 2 and count 10 leave "a". An
// index beyond the string or a count of 0 changes nothing; index -1 and count 256 behave the same
// way, as 255 and 0 would.
INSTANTIATE_TEST_SUITE_P(
    Strings, Deletions,
    ::testing::Values(DeleteCase{"abc", 3, 1, "ab"}, DeleteCase{"abc", 1, 1, "bc"},
                      DeleteCase{"abcdef", 2, 3, "aef"}, DeleteCase{"abc", 2, 10, "a"},
                      DeleteCase{"abc", 4, 1, "abc"}, DeleteCase{"abc", 1, 0, "abc"},
                      DeleteCase{"", 1, 1, ""},
                      // Index 0 counts as 1 with one character fewer deleted.
                      DeleteCase{"abc", 0, 1, "abc"}, DeleteCase{"abc", 0, 2, "bc"},
                      DeleteCase{"abc", -1, 1, "abc"}, DeleteCase{"abc", 1, 256, "abc"}));

TEST(Strings, TrimLeadingRemovesOnlyLeadingSpaces) {
    std::string s = "   a b  ";
    TrimLeading(s);
    EXPECT_EQ(s, "a b  ");
    s = "    ";
    TrimLeading(s);
    EXPECT_EQ(s, "");
    s = "\tx";
    TrimLeading(s);
    EXPECT_EQ(s, "\tx");
}

// Both bounds belong to the range and may come in either order. Codes from 128 up are negative
// where char is signed, so the upper range is removed correctly only if bytes are compared by
// their unsigned value.
TEST(Strings, RemoveCharRangeKeepsTheOthersInOrder) {
    std::string all;
    for (int code = 0; code < 256; ++code) {
        all += static_cast<char>(code);
    }
    std::string printable;
    for (int code = 32; code < 128; ++code) {
        printable += static_cast<char>(code);
    }
    std::string s = all;
    RemoveCharRange(s, 0, 31);
    RemoveCharRange(s, 128, 255);
    EXPECT_EQ(s, printable);

    std::string swapped = all;
    RemoveCharRange(swapped, 31, 0);
    std::string straight = all;
    RemoveCharRange(straight, 0, 31);
    EXPECT_EQ(swapped, straight);

    s = "a-b-c";
    RemoveCharRange(s, '-', '-');
    EXPECT_EQ(s, "abc");
}

TEST(Strings, CaseRoutinesTouchOnlyAsciiLetters) {
    std::string s = "abc XYZ 123 \xe9\xe0 z{`@[";
    MakeUpper(s);
    EXPECT_EQ(s, "ABC XYZ 123 \xe9\xe0 Z{`@[");
    EXPECT_TRUE(SameText("TXT", "txt"));
    EXPECT_FALSE(SameText("TXT", "TX"));
    EXPECT_TRUE(SameText("", ""));
    // These two bytes differ only in bit 0x20, just as an ASCII capital differs from its small
    // letter. The same holds for the pairs below, so a comparison that merely ignored that bit
    // would fail here.
    EXPECT_FALSE(SameText("\xe9", "\xc9"));
    // '@' and '`' sit next to the letters but are not letters.
    EXPECT_FALSE(SameText("@", "`"));
    EXPECT_FALSE(SameText("[", "{"));
}

struct FindCase {
    const char* text;
    const char* pattern;
    int start;
    int position;
};

class Finds : public ::testing::TestWithParam<FindCase> {};

TEST_P(Finds, FindThePatternIgnoringCase) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindNoCase(c.text, c.pattern, c.start), c.position);
}

// The result is a position from the start of the text, not from the start of the search, and 0
// means not found. "HELLO" begins at 9, so a search from 9 finds it and one from 10 does not. An
// empty pattern and a start of 0 also give 0.
INSTANTIATE_TEST_SUITE_P(Strings, Finds,
                         ::testing::Values(FindCase{"He said HELLO", "hello", 1, 9},
                                           FindCase{"He said HELLO", "hello", 10, 0},
                                           FindCase{"He said HELLO", "hello", 9, 9},
                                           FindCase{"abc", "c", 3, 3}, FindCase{"abc", "bc", 3, 0},
                                           FindCase{"abc", "", 1, 0}, FindCase{"", "a", 1, 0},
                                           FindCase{"abc", "a", 0, 0}, FindCase{"ab", "abc", 1, 0},
                                           FindCase{"a\"b", "\"", 1, 2},
                                           FindCase{"aaa", "aa", 2, 2}));

struct SplitCase {
    const char* s;
    int width;
    const char* line;
    const char* rest;
};

class Splits : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Splits, CutTheNextLine) {
    const SplitCase& c = GetParam();
    std::string s = c.s;
    EXPECT_EQ(SplitLine(s, c.width), c.line);
    EXPECT_EQ(s, c.rest);
}

// The cut falls after the last space within the width, and that space stays with the line: "one
// two three four" at 9 looks at "one two t" and cuts after "two ". Without a space the cut is at
// the width itself. A width below 2 takes nothing and leaves the string whole, so a loop that runs
// until the string is empty needs a larger width.
INSTANTIATE_TEST_SUITE_P(
    Strings, Splits,
    ::testing::Values(SplitCase{"abcdefgh i jkl", 10, "abcdefgh ", "i jkl"},
                      SplitCase{"abcdefghi jkl", 10, "abcdefghi ", "jkl"},
                      SplitCase{"abcdefgh  jkl", 10, "abcdefgh  ", "jkl"},
                      SplitCase{"abcdefghij", 10, "abcdefghij", ""},
                      SplitCase{"abcdefghijklmno", 10, "abcdefghij", "klmno"},
                      SplitCase{"abc def", 1, "", "abc def"}, SplitCase{"abc", 0, "", "abc"},
                      SplitCase{"", 10, "", ""}, SplitCase{"a bcdef", 2, "a ", "bcdef"},
                      SplitCase{"ab cdef", 2, "ab", " cdef"},
                      SplitCase{"one two three four", 9, "one two ", "three four"}));

// The limit is the total length of the result, not the number of characters added: 3 present and a
// limit of 5 leave room for "de".
TEST(Strings, AppendLimitedStopsAtTheLimit) {
    std::string s = "abc";
    AppendLimited(s, "defg", 5);
    EXPECT_EQ(s, "abcde");
    AppendLimited(s, 'x', 5);
    EXPECT_EQ(s, "abcde");
    AppendLimited(s, 'x', 6);
    EXPECT_EQ(s, "abcdex");
}

TEST(KeyPoll, PollNeverWaitsAndFlushKeepsTypedKeys) {
    ResetScripted();
    EXPECT_EQ(PollKey(), NoKey);
    QueueTypeAhead('a');
    QueueTypeAheadExtended(Scan::F1);
    EXPECT_EQ(PollKey(), 'a');
    // An extended key takes two polls, first 0 and then its scan code.
    EXPECT_EQ(PollKey(), 0);
    EXPECT_EQ(PollKey(), Scan::F1);
    EXPECT_EQ(PollKey(), NoKey);

    QueueTypeAhead('b');
    QueueTypeAhead('c');
    QueueKey(KeyEnter);
    // Only keys typed ahead are dropped. The Enter queued as a scripted key stays: PollKey does
    // not see it, yet KeysLeft still counts it.
    FlushKeys();
    EXPECT_EQ(PollKey(), NoKey);
    EXPECT_EQ(KeysLeft(), 1u);
}

} // namespace
