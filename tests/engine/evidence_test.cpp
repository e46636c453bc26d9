// The evidence behind a sample's counts: every sentence as counted and every
// listed word found, with where each stands, adding up to the counts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine_texts.h"
#include "lexoma/lexoma.h"
#include "support/reader_cases.h"
#include "support/repeat.h"
#include "support/temp_dir.h"

namespace {
using lexoma::Evidence;
using lexoma::ListedWord;
using lexoma::LongWord;
using lexoma::Outcome;
using lexoma::Position;
using lexoma::Sample;
using lexoma::Scale;
using lexoma::SentenceEvidence;

int Matches(const std::vector<ListedWord>& words) {
    int total = 0;
    for (const ListedWord& word : words) {
        total += word.matches;
    }
    return total;
}

// What the 3 % and the limits make of a raw syllable total.
int Adjusted(int raw) {
    int adjusted = raw + (3 * raw + 50) / 100;
    return adjusted > 255 ? 255 : adjusted < 110 ? 110 : adjusted;
}

// The explained figures of a rated sample against its counts.
void ExpectEvidenceAddsUp(const Sample& sample, const std::string& what) {
    const Evidence& evidence = sample.evidence;
    const lexoma::Counts& counts = sample.ratings[0].counts;
    int words = 0;
    int syllables = 0;
    int personal = 0;
    int negative = 0;
    for (const SentenceEvidence& sentence : evidence.sentences) {
        words += sentence.words;
        syllables += sentence.syllables;
        personal += static_cast<int>(sentence.personal);
        negative += static_cast<int>(sentence.negative);
        EXPECT_EQ(sentence.tail_estimated, sentence.tail_words > 0) << what;
    }
    EXPECT_EQ(words, counts.word_total) << what;
    EXPECT_EQ(static_cast<int>(evidence.sentences.size()), counts.sentence_total) << what;
    EXPECT_EQ(syllables, evidence.raw_syllable_total) << what;
    EXPECT_EQ(Adjusted(evidence.raw_syllable_total), counts.syllable_total) << what;
    const lexoma::Counts& interest = sample.ratings[1].counts;
    EXPECT_EQ(personal, interest.personal_sentence_total) << what;
    EXPECT_EQ(Matches(evidence.personal_words), interest.personal_word_total) << what;
    const lexoma::Counts& negativity = sample.ratings[2].counts;
    EXPECT_EQ(negative, negativity.negative_sentence_total) << what;
    EXPECT_EQ(Matches(evidence.negative_words), negativity.negative_word_total) << what;
    // Every listed word stands in a sentence of its kind, in the order read.
    Position last{0, 0};
    for (const auto* list : {&evidence.personal_words, &evidence.negative_words}) {
        last = Position{0, 0};
        for (const ListedWord& word : *list) {
            ASSERT_GE(word.sentence, 1) << what;
            ASSERT_LE(word.sentence, static_cast<int>(evidence.sentences.size())) << what;
            const SentenceEvidence& sentence = evidence.sentences[word.sentence - 1];
            EXPECT_TRUE(list == &evidence.personal_words ? sentence.personal : sentence.negative)
                << what;
            EXPECT_TRUE(word.at.line > last.line ||
                        (word.at.line == last.line && word.at.column > last.column))
                << what;
            last = word.at;
        }
    }
    // Long words: in the order read, each of three or more syllables, their
    // syllables part of their sentence's.
    std::vector<int> longSyllables(evidence.sentences.size(), 0);
    last = Position{0, 0};
    for (const LongWord& word : evidence.long_words) {
        ASSERT_GE(word.sentence, 1) << what;
        ASSERT_LE(word.sentence, static_cast<int>(evidence.sentences.size())) << what;
        EXPECT_GE(word.syllables, 3) << what;
        longSyllables[word.sentence - 1] += word.syllables;
        EXPECT_TRUE(word.at.line > last.line ||
                    (word.at.line == last.line && word.at.column > last.column))
            << what;
        last = word.at;
    }
    for (size_t i = 0; i < evidence.sentences.size(); ++i) {
        EXPECT_LE(longSyllables[i], evidence.sentences[i].syllables) << what << " sentence " << i;
    }
}

// Everybody: E, e, y, o, y less the lone final y = 4; library.: i, a, y = 3
// (the period is no vowel); unhappy: u, a, y less the final y = 2. The last
// sentence completes the sample, so its syllables and long words are not
// counted: "remembered" (4) and "anything" (3) are not listed.
TEST(Evidence, LongWordsOfTheCountedSentences) {
    std::string text = "Everybody was unhappy with the library. " +
                       Repeat("The cat sat on the mat. ", 15) +
                       "Nobody remembered anything important today.";
    Evidence evidence = lexoma::explain(text);
    ASSERT_EQ(evidence.sentences.size(), 17u);
    ASSERT_EQ(evidence.long_words.size(), 2u);
    EXPECT_EQ(evidence.long_words[0].word, "Everybody");
    EXPECT_EQ(evidence.long_words[0].at, (Position{1, 1}));
    EXPECT_EQ(evidence.long_words[0].syllables, 4);
    EXPECT_EQ(evidence.long_words[0].sentence, 1);
    EXPECT_EQ(evidence.long_words[1].word, "library.");
    EXPECT_EQ(evidence.long_words[1].at, (Position{1, 32}));
    EXPECT_EQ(evidence.long_words[1].syllables, 3);
    EXPECT_EQ(evidence.long_words[1].sentence, 1);
}

// Every sample of every text that the engine's and the reader's tests read,
// alone and followed by enough prose to make a rated sample of it.
TEST(Evidence, AddsUpToTheCountsOfEverySample) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& file : engine_test::ExpectedFiles()) {
        texts.emplace_back(file, engine_test::ReadWhole(engine_test::SourcePath(file)));
    }
    const std::string prose = Repeat("You and I never saw the cat, did we? No. ", 40);
    for (const std::string& text : reader_cases::AllTexts()) {
        texts.emplace_back(text, text);
        texts.emplace_back(text + " (with prose)", text + prose);
        texts.emplace_back("(prose with) " + text, prose.substr(0, 300) + text + prose);
    }
    int rated = 0;
    for (const auto& [what, text] : texts) {
        lexoma::DocumentRating document = lexoma::rate_samples(text, {lexoma::Sampling::All, true});
        for (const Sample& sample : document.samples) {
            if (sample.ratings[0].outcome != Outcome::Report) {
                EXPECT_TRUE(sample.evidence.sentences.empty()) << what;
                continue;
            }
            ++rated;
            ExpectEvidenceAddsUp(sample, what + " sample " + std::to_string(sample.number));
        }
    }
    EXPECT_GT(rated, 100);
}

// Lines end in CR LF, a letter takes two bytes, a sentence runs past the
// chunk's limit, and the sixth sentence completes the sample:
//   1 "She told me the truth."      5 words  5 syllables   personal: She, me
//   2 "Did it rain?"                3 words  3 syllables   personal by its "?"
//   3 "Café is not open, never."    5 words  Cafe 1, is 1, not 1, open, 2,
//                                            never. 2 = 7  negative: not, never
//                                            (twice in the list: 2)
//   4 70 times "cat"               63 words kept + 7 in the tail; 63 syllables,
//                                  and the tail's estimated as the running
//                                  total 15 + 63 = 78 times 7 / 70 = 7.8, so 7:
//                                  70 syllables
//   5 ten words                    10 syllables
//   6 ten words: the total reaches 103, and the sentence adds no syllables
// Raw syllables 5 + 3 + 7 + 70 + 10 = 95; 95 + 3 % = 98, held at 110.
TEST(Evidence, SentencesAndWordsWithWhereTheyStand) {
    std::string text = "She told me the truth.\r\n"
                       "Did it rain?\r\n"
                       "Caf\xc3\xa9 is not open, never.\r\n" +
                       Repeat("cat ", 69) + "cat.\r\n" +
                       Repeat("the cat sat on a mat and it was good.\r\n", 3);
    Evidence evidence = lexoma::explain(text);
    struct Row {
        Position start;
        int words;
        int syllables;
        int tailWords;
        bool personal;
        bool negative;
    };
    const Row rows[] = {
        {{1, 1}, 5, 5, 0, true, false},    {{2, 1}, 3, 3, 0, true, false},
        {{3, 1}, 5, 7, 0, false, true},    {{4, 1}, 70, 70, 7, false, false},
        {{5, 1}, 10, 10, 0, false, false}, {{6, 1}, 10, 0, 0, false, false},
    };
    ASSERT_EQ(evidence.sentences.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const SentenceEvidence& got = evidence.sentences[i];
        EXPECT_EQ(got.start, rows[i].start) << i;
        EXPECT_EQ(got.words, rows[i].words) << i;
        EXPECT_EQ(got.syllables, rows[i].syllables) << i;
        EXPECT_EQ(got.tail_words, rows[i].tailWords) << i;
        EXPECT_EQ(got.tail_estimated, rows[i].tailWords > 0) << i;
        EXPECT_EQ(got.personal, rows[i].personal) << i;
        EXPECT_EQ(got.negative, rows[i].negative) << i;
    }
    EXPECT_EQ(evidence.raw_syllable_total, 95);

    // Columns count bytes: the two of "é" put "not" at 10.
    ASSERT_EQ(evidence.personal_words.size(), 2u);
    EXPECT_EQ(evidence.personal_words[0].word, "She");
    EXPECT_EQ(evidence.personal_words[0].at, (Position{1, 1}));
    EXPECT_EQ(evidence.personal_words[1].word, "me");
    EXPECT_EQ(evidence.personal_words[1].at, (Position{1, 10}));
    ASSERT_EQ(evidence.negative_words.size(), 2u);
    EXPECT_EQ(evidence.negative_words[0].word, "not");
    EXPECT_EQ(evidence.negative_words[0].at, (Position{3, 10}));
    EXPECT_EQ(evidence.negative_words[0].matches, 1);
    EXPECT_EQ(evidence.negative_words[1].word, "never");
    EXPECT_EQ(evidence.negative_words[1].at, (Position{3, 20}));
    EXPECT_EQ(evidence.negative_words[1].matches, 2);
    EXPECT_EQ(evidence.negative_words[1].sentence, 3);
}

// The byte at a position of text, found the plain way.
size_t OffsetOf(const std::string& text, Position at) {
    size_t offset = 0;
    for (int line = 1; line < at.line; ++line) {
        offset = text.find('\n', offset) + 1;
    }
    return offset + static_cast<size_t>(at.column) - 1;
}

bool SameLetters(const std::string& text, size_t offset, const std::string& word) {
    if (offset + word.size() > text.size()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if ((text[offset + i] | 0x20) != (word[i] | 0x20)) {
            return false;
        }
    }
    return true;
}

// A text of many 4 KB stretches, with two-byte letters and line ends where
// stretches meet: read from a file and from memory, every sample starts and
// every sentence and word stands at the same place, and each listed word is
// found at its line and column.
TEST(Evidence, PlacesFromAFileAreThoseOfTheText) {
    std::string text;
    const std::string pieces[] = {"You and I never saw Andr\xc3\xa9 there, did we?\r\n",
                                  "Nobody knew -- not even her mother.\n",
                                  "The caf\xc3\xa9 is not open; they're closed. ",
                                  "It was a long day for my friend's family!\n\n"};
    for (int i = 0; i < 700; ++i) {
        text += pieces[i % 4];
        if (i % 37 == 0) {
            text += Repeat("long ", 60) + "end.\n";
        }
    }
    scratch::Directory dir;
    dir.WriteFile("long.txt", text);
    lexoma::SampleOptions options{lexoma::Sampling::All, true};
    lexoma::DocumentRating fromFile = lexoma::rate_file_samples(dir.Join("long.txt"), options);
    lexoma::DocumentRating fromText = lexoma::rate_samples(text, options);
    ASSERT_GT(fromText.samples.size(), 50u);
    ASSERT_EQ(fromFile.samples.size(), fromText.samples.size());
    int words = 0;
    for (size_t i = 0; i < fromText.samples.size(); ++i) {
        const Sample& memory = fromText.samples[i];
        const Sample& file = fromFile.samples[i];
        EXPECT_EQ(file.start, memory.start) << i;
        ASSERT_EQ(file.evidence.sentences.size(), memory.evidence.sentences.size()) << i;
        for (size_t j = 0; j < memory.evidence.sentences.size(); ++j) {
            Position at = memory.evidence.sentences[j].start;
            EXPECT_EQ(file.evidence.sentences[j].start, at);
            char first = text[OffsetOf(text, at)];
            EXPECT_TRUE(first != ' ' && first != '\r' && first != '\n') << i << " " << j;
        }
        for (const auto* list :
             {&memory.evidence.personal_words, &memory.evidence.negative_words}) {
            for (const ListedWord& word : *list) {
                EXPECT_TRUE(SameLetters(text, OffsetOf(text, word.at), word.word))
                    << word.word << " at " << word.at.line << ":" << word.at.column;
                ++words;
            }
        }
        if (memory.ratings[0].outcome == Outcome::Report) {
            ExpectEvidenceAddsUp(memory, "sample " + std::to_string(i + 1));
        }
    }
    EXPECT_GT(words, 500);
}

// Texts pieced together at random from what the reader treats specially:
// every rated sample's evidence still adds up.
TEST(Evidence, AddsUpOnTextsPiecedTogetherAtRandom) {
    const std::string pieces[] = {"the ",   "cat ",         "never ",
                                  "NOT ",   "you ",         "I'm ",
                                  "they; ", "well-",        "known ",
                                  "-- ",    "--",           "... ",
                                  ". ",     "! ",           "? ",
                                  "\"",     ", ",           "\r\n",
                                  "\n",     "caf\xc3\xa9 ", "\xe2\x80\x94",
                                  "e.g. ",  "beautiful ",   Repeat("word ", 60),
                                  "\t",     "\xe9",         std::string(40, 'x') + " "};
    std::mt19937 random(2024);
    int rated = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        int count = 100 + static_cast<int>(random() % 700);
        for (int i = 0; i < count; ++i) {
            // Plain words and full stops most of the time, so that samples
            // get rated.
            if (random() % 3 == 0) {
                text += pieces[random() % std::size(pieces)];
            } else {
                text += random() % 8 == 0 ? ". " : pieces[random() % 2];
            }
        }
        lexoma::SampleOptions options{lexoma::Sampling::All, true};
        for (const Sample& sample : lexoma::rate_samples(text, options).samples) {
            if (sample.ratings[0].outcome == Outcome::Report) {
                ++rated;
                ExpectEvidenceAddsUp(sample, "round " + std::to_string(round) + " sample " +
                                                 std::to_string(sample.number));
            }
        }
    }
    EXPECT_GT(rated, 500);
}

TEST(Evidence, NoneForASampleThatIsNotRated) {
    EXPECT_TRUE(lexoma::explain("Too short.").sentences.empty());
    EXPECT_TRUE(lexoma::explain(std::string(50, 'x') + ".").sentences.empty());
}

} // namespace
