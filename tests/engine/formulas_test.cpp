// The standard formulas over whole documents. Every expected value is worked
// out by hand in the comments from counts that can be seen in the text, with
// the engine's syllable rule: the runs of vowels (a e i o u y), less a lone
// final vowel after a consonant when another run came before it.
#include <gtest/gtest.h>

#include <string>

#include "engine/formulas.h"
#include "lexoma/lexoma.h"
#include "support/repeat.h"
#include "support/temp_dir.h"

namespace {
using lexoma::FormulaCounts;
using lexoma::Formulas;
using lexoma::Outcome;

constexpr double Close = 1e-9;

void ExpectCounts(const FormulaCounts& got, const FormulaCounts& want) {
    EXPECT_EQ(got.words, want.words);
    EXPECT_EQ(got.sentences, want.sentences);
    EXPECT_EQ(got.syllables, want.syllables);
    EXPECT_EQ(got.letters, want.letters);
    EXPECT_EQ(got.polysyllables, want.polysyllables);
    EXPECT_EQ(got.complex_words, want.complex_words);
}

// Two sentences of short words.
//   "The cat sat on the mat."  6 words, each 1 syllable ("the": a final
//                              vowel that is the only run; "mat.": one run)
//                              letters 3+3+3+2+3+3 = 17
//   "A dog ran to it."         5 words, each 1 syllable; letters 1+3+3+2+2 = 11
// words 11, sentences 2, syllables 11, letters 28, no word of 3 syllables.
// words/sentence 5.5, syllables/word 1, letters/word 28/11.
TEST(Formulas, ShortWordsInShortSentences) {
    Formulas f = lexoma::formulas("The cat sat on the mat. A dog ran to it.");
    ASSERT_EQ(f.outcome, Outcome::Report);
    ExpectCounts(f.counts, {11, 2, 11, 28, 0, 0});
    // Flesch reading ease: 206.835 - 1.015 * 5.5 - 84.6 * 1
    //   = 206.835 - 5.5825 - 84.6 = 116.6525: above 100, and not held there.
    EXPECT_NEAR(f.values.flesch_reading_ease, 116.6525, Close);
    // Flesch-Kincaid: 0.39 * 5.5 + 11.8 * 1 - 15.59 = 2.145 + 11.8 - 15.59 = -1.645
    EXPECT_NEAR(f.values.flesch_kincaid_grade, -1.645, Close);
    // Fog: 0.4 * (5.5 + 100 * 0 / 11) = 2.2
    EXPECT_NEAR(f.values.gunning_fog, 2.2, Close);
    // SMOG: 1.043 * sqrt(0 * 30 / 2) + 3.1291 = 3.1291
    EXPECT_NEAR(f.values.smog_grade, 3.1291, Close);
    // Coleman-Liau: L = 100 * 28 / 11 = 2800/11, S = 100 * 2 / 11 = 200/11;
    //   0.0588 * 2800/11 - 0.296 * 200/11 - 15.8 = (164.64 - 59.2) / 11 - 15.8
    //   = 105.44 / 11 - 15.8 = 9.585454... - 15.8 = -6.214545...
    EXPECT_NEAR(f.values.coleman_liau_index, 105.44 / 11 - 15.8, Close);
    // ARI: 4.71 * 28/11 + 0.5 * 5.5 - 21.43 = 131.88/11 + 2.75 - 21.43 = -6.690909...
    EXPECT_NEAR(f.values.automated_readability_index, 131.88 / 11 + 2.75 - 21.43, Close);
}

// Long words, a name and an ending that makes a third syllable.
//   "Animals are interesting."
//     Animals      a-i-a                 3 syllables, complex (first word: its
//                                        capital names no one), 7 letters
//     are          a, final e dropped    1 syllable, 3 letters
//     interesting. i-e-e-i               4 syllables; without "-ing",
//                                        "interest" keeps 3: complex; 11 letters
//   "We included Pacific fish."
//     We           e                     1 syllable, 2 letters
//     included     i-u-e                 3 syllables; without "-ed", "includ"
//                                        has 2: not complex; 8 letters
//     Pacific      a-i-i                 3 syllables; a capital inside the
//                                        sentence, a name: not complex; 7 letters
//     fish.        i                     1 syllable, 4 letters
// words 7, sentences 2, syllables 3+1+4+1+3+3+1 = 16, letters 21+21 = 42,
// polysyllables 4 (Animals, interesting, included, Pacific), complex words 2.
TEST(Formulas, LongWordsNamesAndEndings) {
    Formulas f = lexoma::formulas("Animals are interesting. We included Pacific fish.");
    ASSERT_EQ(f.outcome, Outcome::Report);
    ExpectCounts(f.counts, {7, 2, 16, 42, 4, 2});
    // words/sentence 7/2 = 3.5, syllables/word 16/7
    // Flesch: 206.835 - 1.015 * 3.5 - 84.6 * 16/7 = 206.835 - 3.5525 - 1353.6/7
    //   = 9.911071...
    EXPECT_NEAR(f.values.flesch_reading_ease, 206.835 - 3.5525 - 1353.6 / 7, Close);
    // Flesch-Kincaid: 0.39 * 3.5 + 11.8 * 16/7 - 15.59 = 1.365 + 188.8/7 - 15.59
    //   = 12.746428...
    EXPECT_NEAR(f.values.flesch_kincaid_grade, 1.365 + 188.8 / 7 - 15.59, Close);
    // Fog: 0.4 * (3.5 + 100 * 2/7) = 1.4 + 80/7 = 12.828571...
    EXPECT_NEAR(f.values.gunning_fog, 1.4 + 80.0 / 7, Close);
    // SMOG: 1.043 * sqrt(4 * 30 / 2) + 3.1291 = 1.043 * sqrt(60) + 3.1291 = 11.208143...
    EXPECT_NEAR(f.values.smog_grade, 11.2081432, 1e-6);
    // Coleman-Liau: L = 100 * 42/7 = 600, S = 100 * 2/7 = 200/7;
    //   0.0588 * 600 - 0.296 * 200/7 - 15.8 = 35.28 - 59.2/7 - 15.8 = 11.022857...
    EXPECT_NEAR(f.values.coleman_liau_index, 35.28 - 59.2 / 7 - 15.8, Close);
    // ARI: 4.71 * 42/7 + 0.5 * 3.5 - 21.43 = 28.26 + 1.75 - 21.43 = 8.58
    EXPECT_NEAR(f.values.automated_readability_index, 8.58, Close);
}

// The figures beyond the classic six, from counts given by hand: 100 words
// in 4 sentences, 150 syllables, 450 letters, 10 words of three or more
// syllables (8 complex), 20 words of seven letters or more.
//   words/sentence 25, syllables/word 1.5, letters/word 4.5
//   Flesch-Kincaid  0.39 * 25 + 11.8 * 1.5 - 15.59     = 11.86
//   fog             0.4 * (25 + 8)                     = 13.2
//   SMOG            1.043 * sqrt(30 * 10 / 4) + 3.1291 = 12.161745...
//   Coleman-Liau    0.0588 * 450 - 0.296 * 4 - 15.8    = 9.476
//   ARI             4.71 * 4.5 + 0.5 * 25 - 21.43      = 12.265
//   Linsear Write   (90 easy + 3 * 10 hard) / 4 = 30, above 20: halved = 15
//   consensus       sorted 9.476 11.86 12.16 12.265 13.2 15: the middle two
//                   (12.161745 + 12.265) / 2 = 12.213... to one decimal 12.2
//   LIX             25 + 100 * 20 / 100                = 45
//   reading time    100 words at 238 a minute          = 6000 / 238 seconds
TEST(Formulas, LixLinsearConsensusAndReadingTime) {
    FormulaCounts counts{100, 4, 150, 450, 10, 8, 20};
    lexoma::FormulaValues values;
    lexoma::engine::ComputeFormulas(counts, values);
    EXPECT_NEAR(values.linsear_write, 15.0, Close);
    EXPECT_NEAR(values.consensus_grade, 12.2, Close);
    EXPECT_NEAR(values.lix, 45.0, Close);
    EXPECT_NEAR(values.reading_time_seconds, 6000.0 / 238, Close);

    // At or below 20 a sentence, Linsear Write takes 2 off before halving:
    // 4 sentences of 10 one-syllable words of 3 letters: (40 / 4 - 2) / 2 = 4.
    //   Flesch-Kincaid 3.9 + 11.8 - 15.59 = 0.11, fog 4, SMOG 3.1291,
    //   Coleman-Liau 0.0588 * 300 - 0.296 * 10 - 15.8 = -1.12,
    //   ARI 4.71 * 3 + 5 - 21.43 = -2.3;
    //   sorted -2.3 -1.12 0.11 3.1291 4 4: (0.11 + 3.1291) / 2 = 1.61955 -> 1.6
    FormulaCounts easy{40, 4, 40, 120, 0, 0, 0};
    lexoma::engine::ComputeFormulas(easy, values);
    EXPECT_NEAR(values.linsear_write, 4.0, Close);
    EXPECT_NEAR(values.consensus_grade, 1.6, Close);
}

// What the formulas count that a sample does not.
TEST(Formulas, EverySentenceCountedWhole) {
    // 70 times "cat" in one sentence: the reader keeps 252 characters (63
    // words) and the tail "cat cat cat cat cat cat cat." (7 words) is counted
    // word by word here, not estimated: 70 words, 70 syllables, 210 letters.
    // "It ended --" has 2 words (the spaced dash is no word): It 1 + ended
    // (e-e) 2 = 3 syllables, 7 letters. "badly!" (a-y) 2 syllables, 5 letters.
    // The line end after "!" is a chunk of its own with no word: no sentence.
    std::string text = Repeat("cat ", 69) + "cat. It ended -- badly!\n";
    Formulas f = lexoma::formulas(text);
    ASSERT_EQ(f.outcome, Outcome::Report);
    ExpectCounts(f.counts, {73, 3, 75, 222, 0, 0});

    // 11 sentences of 10 one-syllable words: the sentence that completes a
    // sample of 100 words brings its syllables too: 110 words, 110 syllables.
    Formulas whole = lexoma::formulas(Repeat("a cat sat on the mat and it was good. ", 11));
    // Letters a sentence: a 1, cat 3, sat 3, on 2, the 3, mat 3, and 3, it 2,
    // was 3, good 4 = 27.
    ExpectCounts(whole.counts, {110, 11, 110, 27 * 11, 0, 0});
}

TEST(Formulas, TextsWithoutASentenceAndFilesThatCannotBeRead) {
    EXPECT_EQ(lexoma::formulas("").outcome, Outcome::TooFewWords);
    // A spaced double dash is counted as a word and taken back.
    EXPECT_EQ(lexoma::formulas(" --").outcome, Outcome::TooFewWords);
    // No sentence ends anywhere: not prose, as the reader refuses a sample.
    Formulas plain = lexoma::formulas("words and words without an end");
    EXPECT_EQ(plain.outcome, Outcome::NotEnglish);
    EXPECT_FALSE(plain.message.empty());

    scratch::Directory dir;
    Formulas missing = lexoma::formulas_file(dir.Join("gone.txt"));
    EXPECT_EQ(missing.outcome, Outcome::Error);
    EXPECT_EQ(missing.message, "File gone.txt Not Found!");
    EXPECT_EQ(missing.error_code, ENOENT);
}

TEST(Formulas, AFileGivesWhatItsBytesGive) {
    scratch::Directory dir;
    std::string text = "Animals are interesting.\r\nWe included Pacific fish.\r\n";
    dir.WriteFile("animals.txt", text);
    Formulas fromFile = lexoma::formulas_file(dir.Join("animals.txt"));
    Formulas fromText = lexoma::formulas(text);
    ASSERT_EQ(fromFile.outcome, Outcome::Report);
    ExpectCounts(fromFile.counts, fromText.counts);
    EXPECT_EQ(fromFile.values.smog_grade, fromText.values.smog_grade);
}

} // namespace
