/*
 * Counts words, letters, syllables and sentences as sentences arrive, then computes the
 * readability formulas from the totals. FormulaCounter sends each word of a chunk and its tail
 * through CountFormulaWord, which adds to one shared set of counts. ComputeFormulas needs those
 * counts complete and not zero, and takes the consensus last, from the grades it has just set.
 */
#include "engine/formulas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/sample_reader.h"

namespace lexoma::engine {
namespace {
constexpr int PolysyllableSyllables = 3;
// LIX counts a word as long when it has more letters than this.
constexpr long long LixLongWordLetters = 6;
// Linsear Write's raw score above this is halved; at or below it, 2 comes off
// before the halving.
constexpr double LinsearWriteTurn = 20.0;
// The mean silent reading rate of adults for English non-fiction, in words
// a minute.
constexpr double ReadingWordsPerMinute = 238.0;

// ASCII letters only, whatever the locale; bytes of other characters count as no letter.
bool IsLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsCapital(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

// The word without the quotes, brackets and stops around its letters.
std::string_view LettersCore(std::string_view word) {
    size_t first = 0;
    while (first < word.size() && !IsLetter(word[first])) {
        ++first;
    }
    size_t last = word.size();
    while (last > first && !IsLetter(word[last - 1])) {
        --last;
    }
    return word.substr(first, last - first);
}

// The ending must be given in lower case. Setting bit 0x20 folds a capital to its small letter, so
// "ING" matches "ing".
bool EndsWith(std::string_view word, std::string_view ending) {
    if (word.size() < ending.size()) {
        return false;
    }
    std::string_view tail = word.substr(word.size() - ending.size());
    for (size_t i = 0; i < ending.size(); ++i) {
        if ((tail[i] | 0x20) != ending[i]) {
            return false;
        }
    }
    return true;
}

// Calls take(word, first) for each word of s.
template <typename Take> void ForEachWord(std::string_view s, Take take) {
    size_t pos = 0;
    bool first = true;
    for (;;) {
        while (pos < s.size() && s[pos] == ' ') {
            ++pos;
        }
        if (pos >= s.size()) {
            return;
        }
        size_t start = pos;
        while (pos < s.size() && s[pos] != ' ') {
            ++pos;
        }
        take(s.substr(start, pos - start), first);
        first = false;
    }
}

// Both sides are converted before the division, which keeps the fraction. The whole must not be
// zero.
double Ratio(long long part, long long whole) {
    return static_cast<double>(part) / static_cast<double>(whole);
}

// Easy words (one or two syllables) weigh 1, hard ones 3, a sentence.
double LinsearWrite(const FormulaCounts& counts) {
    long long easy = counts.words - counts.polysyllables;
    double raw = Ratio(easy + 3 * counts.polysyllables, counts.sentences);
    // With 20 words in one sentence, 5 of them hard, raw is 15 + 15 = 30 and the result 15. A raw
    // score of exactly 20 takes the other branch and gives 9.
    return raw > LinsearWriteTurn ? raw / 2.0 : (raw - 2.0) / 2.0;
}
} // namespace

// Decides whether a word of three or more syllables counts as hard for the Fog index. Names and
// words that are long only through an ending are left out.
bool IsComplexWord(std::string_view word, int syllables, bool opensSentence) {
    if (syllables < PolysyllableSyllables) {
        return false;
    }
    // Without its marks, a quoted name shows its capital and a word before a comma shows its
    // ending.
    std::string_view core = LettersCore(word);
    if (core.empty()) {
        return true;
    }
    // A capital marks a name only inside a sentence, since the opening word has one anyway.
    if (!opensSentence && IsCapital(core.front())) {
        return false;
    }
    for (std::string_view ending : {"es", "ed", "ing"}) {
        if (EndsWith(core, ending)) {
            std::string_view stem = core.substr(0, core.size() - ending.size());
            // The word stays complex only if what is left without the ending still has three
            // syllables.
            return WordSyllables(stem) >= PolysyllableSyllables;
        }
    }
    return true;
}

void CountFormulaWord(std::string_view word, bool opensSentence, FormulaCounts& counts) {
    int syllables = WordSyllables(word);
    counts.words += 1;
    counts.syllables += syllables;
    long long letters = 0;
    for (char ch : word) {
        letters += static_cast<long long>(IsLetter(ch));
    }
    counts.letters += letters;
    // Seven letters make a long word and six do not. Apostrophes and digits are not letters, so
    // "o'clock" has six and is not long.
    counts.words_over_six_letters += static_cast<long long>(letters > LixLongWordLetters);
    if (syllables >= PolysyllableSyllables) {
        counts.polysyllables += 1;
        counts.complex_words +=
            static_cast<long long>(IsComplexWord(word, syllables, opensSentence));
    }
}

// Chunk and tail together make one sentence, so only the chunk's first word can open it and words
// of the tail never do.
void FormulaCounter::Chunk(std::string_view chunk, std::string_view tail) {
    long long wordsBefore = counts_.words;
    ForEachWord(chunk, [this](std::string_view word, bool first) {
        CountFormulaWord(word, first, counts_);
    });
    ForEachWord(tail,
                [this](std::string_view word, bool) { CountFormulaWord(word, false, counts_); });
    // The dash has no letter and no syllable: only the word comes off.
    if (EndsInSpacedDoubleDash(chunk)) {
        counts_.words -= 1;
    }
    // Compared after the dash comes off, so a sentence is counted only if a word remains. This
    // keeps the word total above zero whenever there are sentences, as the divisions in
    // ComputeFormulas need.
    if (counts_.words > wordsBefore) {
        counts_.sentences += 1;
    }
}

// Requires at least one sentence and one word; FormulasOf checks for sentences before the call.
void ComputeFormulas(const FormulaCounts& counts, FormulaValues& values) {
    double wordsPerSentence = Ratio(counts.words, counts.sentences);
    double syllablesPerWord = Ratio(counts.syllables, counts.words);
    values.flesch_reading_ease = 206.835 - 1.015 * wordsPerSentence - 84.6 * syllablesPerWord;
    values.flesch_kincaid_grade = 0.39 * wordsPerSentence + 11.8 * syllablesPerWord - 15.59;
    values.gunning_fog =
        0.4 * (wordsPerSentence + 100.0 * Ratio(counts.complex_words, counts.words));
    values.smog_grade =
        1.043 * std::sqrt(30.0 * Ratio(counts.polysyllables, counts.sentences)) + 3.1291;
    double lettersPer100Words = 100.0 * Ratio(counts.letters, counts.words);
    double sentencesPer100Words = 100.0 * Ratio(counts.sentences, counts.words);
    values.coleman_liau_index = 0.0588 * lettersPer100Words - 0.296 * sentencesPer100Words - 15.8;
    values.automated_readability_index =
        4.71 * Ratio(counts.letters, counts.words) + 0.5 * wordsPerSentence - 21.43;
    values.lix = wordsPerSentence + 100.0 * Ratio(counts.words_over_six_letters, counts.words);
    values.linsear_write = LinsearWrite(counts);
    // Must follow the six grades it reads. Reading ease and LIX stay out of it, as they are not
    // school grades.
    values.consensus_grade = ConsensusGrade(values);
    // 238 words come to 60 seconds, 119 words to 30.
    values.reading_time_seconds = 60.0 * static_cast<double>(counts.words) / ReadingWordsPerMinute;
}

double ConsensusGrade(const FormulaValues& values) {
    std::array<double, 6> grades = {values.flesch_kincaid_grade,
                                    values.gunning_fog,
                                    values.smog_grade,
                                    values.coleman_liau_index,
                                    values.automated_readability_index,
                                    values.linsear_write};
    std::sort(grades.begin(), grades.end());
    // With six grades the median is the mean of the two middle ones, so one extreme formula hardly
    // moves it: 6, 7, 8, 9, 10 and 14 give 8.5.
    double median = (grades[2] + grades[3]) / 2.0;
    // Rounded to one decimal, halves away from zero.
    return std::round(median * 10.0) / 10.0;
}

} // namespace lexoma::engine
