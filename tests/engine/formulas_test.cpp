// The standard formulas over whole documents. Every expected value is worked
// out by hand in the comments from counts that can be seen in the text, with
// the formulas' syllables: the pronouncing dictionary's, then its entry for a
// word's stem, then the spelling rules.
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

// Long words, a name and an ending, with the dictionary's syllables.
//   "Animals are interesting."
//     Animals      an-i-mals             3 syllables, complex (first word: its
//                                        capital names no one), 7 letters
//     are          are                   1 syllable, 3 letters
//     interesting. in-ter-esting         3 syllables; without "-ing",
//                                        "interest" has 2: not complex; 11 letters
//   "We included Pacific fish."
//     We           we                    1 syllable, 2 letters
//     included     in-clu-ded            3 syllables; without "-ed", "includ"
//                                        has 2: not complex; 8 letters
//     Pacific      pa-ci-fic             3 syllables; a capital inside the
//                                        sentence, a name: not complex; 7 letters
//     fish.        fish                  1 syllable, 4 letters
// words 7, sentences 2, syllables 3+1+3+1+3+3+1 = 15, letters 21+21 = 42,
// polysyllables 4 (Animals, interesting, included, Pacific), complex words 1.
TEST(Formulas, LongWordsNamesAndEndings) {
    Formulas f = lexoma::formulas("Animals are interesting. We included Pacific fish.");
    ASSERT_EQ(f.outcome, Outcome::Report);
    ExpectCounts(f.counts, {7, 2, 15, 42, 4, 1});
    // words/sentence 7/2 = 3.5, syllables/word 15/7
    // Flesch: 206.835 - 1.015 * 3.5 - 84.6 * 15/7 = 206.835 - 3.5525 - 1269/7
    //   = 21.996785...
    EXPECT_NEAR(f.values.flesch_reading_ease, 206.835 - 3.5525 - 1269.0 / 7, Close);
    // Flesch-Kincaid: 0.39 * 3.5 + 11.8 * 15/7 - 15.59 = 1.365 + 177/7 - 15.59
    //   = 11.060714...
    EXPECT_NEAR(f.values.flesch_kincaid_grade, 1.365 + 177.0 / 7 - 15.59, Close);
    // Fog: 0.4 * (3.5 + 100 * 1/7) = 1.4 + 40/7 = 7.114285...
    EXPECT_NEAR(f.values.gunning_fog, 1.4 + 40.0 / 7, Close);
    // SMOG: 1.043 * sqrt(4 * 30 / 2) + 3.1291 = 1.043 * sqrt(60) + 3.1291 = 11.208143...
    EXPECT_NEAR(f.values.smog_grade, 11.2081432, 1e-6);
    // Coleman-Liau: L = 100 * 42/7 = 600, S = 100 * 2/7 = 200/7;
    //   0.0588 * 600 - 0.296 * 200/7 - 15.8 = 35.28 - 59.2/7 - 15.8 = 11.022857...
    EXPECT_NEAR(f.values.coleman_liau_index, 35.28 - 59.2 / 7 - 15.8, Close);
    // ARI: 4.71 * 42/7 + 0.5 * 3.5 - 21.43 = 28.26 + 1.75 - 21.43 = 8.58
    EXPECT_NEAR(f.values.automated_readability_index, 8.58, Close);
    // LIX: 3.5 + 100 * 4/7 (Animals, interesting, included, Pacific have 7
    //   letters or more) = 3.5 + 400/7 = 60.642857...
    EXPECT_NEAR(f.values.lix, 3.5 + 400.0 / 7, Close);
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
    // words) and estimates the tail; the formulas count all 70 words, 70
    // syllables, 210 letters. "It ended -- badly!" is one sentence (a spaced
    // dash ends none) of 3 words (the dash is no word): It 1 + ended (e-e) 2
    // + badly (a-y) 2 = 5 syllables, 2 + 5 + 5 = 12 letters.
    std::string text = Repeat("cat ", 69) + "cat. It ended -- badly!\n";
    Formulas f = lexoma::formulas(text);
    ASSERT_EQ(f.outcome, Outcome::Report);
    ExpectCounts(f.counts, {73, 2, 75, 222, 0, 0});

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
    // No stop anywhere: the chart reader refuses it as no prose, but the end
    // of the text ends a sentence for the formulas: 6 words, each of 1
    // syllable but "without" (i, ou) of 2; letters 5+3+5+7+2+3 = 25.
    Formulas plain = lexoma::formulas("words and words without an end");
    EXPECT_EQ(plain.outcome, Outcome::Report);
    ExpectCounts(plain.counts, {6, 1, 7, 25, 0, 0});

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

// The file is read a second time for the formulas, decoded as the reader
// decodes it: UTF-8 marks, a run longer than the reader takes in one
// paragraph, and the end at a Ctrl-Z all count as from memory.
TEST(Formulas, AFileAndItsTextCountAlikeToTheirCtrlZ) {
    scratch::Directory dir;
    // "Caf\xC3\xA9 \xE2\x80\x94 shut\xE2\x80\xA6 Then" decodes to
    // "Cafe -- shut... Then": Cafe, shut, Then, then 40 000 one-letter words
    // "a" without a stop, then "It ends." and "Not counted." after Ctrl-Z.
    std::string text = "Caf\xC3\xA9 \xE2\x80\x94 shut\xE2\x80\xA6 Then " + Repeat("a ", 40000) +
                       "end.\nIt ends.\x1ANot counted.";
    dir.WriteFile("long.txt", text);
    Formulas fromFile = lexoma::formulas_file(dir.Join("long.txt"));
    Formulas fromText = lexoma::formulas(text);
    ASSERT_EQ(fromFile.outcome, Outcome::Report);
    ExpectCounts(fromFile.counts, fromText.counts);
    // Rated as well, the file is read again from its start for the formulas.
    lexoma::SampleOptions both{lexoma::Sampling::All, false, true};
    ExpectCounts(lexoma::rate_file_samples(dir.Join("long.txt"), both).formulas.counts,
                 fromText.counts);
    ExpectCounts(lexoma::rate_samples(text, both).formulas.counts, fromText.counts);
    // Words: Cafe, shut, Then, 40 000 times a, end, It, ends = 40 006.
    EXPECT_EQ(fromText.counts.words, 40006);
    // Letters: 4 + 4 + 4 + 40 000 + 3 + 2 + 4 = 40 021.
    EXPECT_EQ(fromText.counts.letters, 40021);
    // "Cafe -- shut..." ends before "Then"; the run of 80 009 bytes to "end."
    // is cut once at a space, where the paragraph reached 64 KB: 2 pieces;
    // "It ends." the last.
    EXPECT_EQ(fromText.counts.sentences, 4);
}

} // namespace
