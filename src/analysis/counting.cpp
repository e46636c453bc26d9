#include "analysis/counting.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "analysis/key_poll.h"
#include "analysis/reader.h"
#include "analysis/strings.h"
#include "app/state.h"
#include "report/records.h"

namespace {
constexpr int SampleWords = 100;
constexpr size_t LongestWord = 31;

// "it ended --": the spaced double dash is counted as a word by WordCount
// but stands for punctuation.
bool EndsInSpacedDoubleDash(const std::string& chunk) {
    size_t length = chunk.size();
    return length >= 3 && chunk.compare(length - 3, 3, " --") == 0;
}
} // namespace

namespace {
// The twelve vowels, looked up by character code: the syllable count asks
// once for every character.
constexpr std::array<bool, 256> VowelTable = [] {
    std::array<bool, 256> table{};
    for (unsigned char vowel : {'A', 'E', 'I', 'O', 'U', 'Y', 'a', 'e', 'i', 'o', 'u', 'y'}) {
        table[vowel] = true;
    }
    return table;
}();
} // namespace

bool IsVowel(char ch) {
    return VowelTable[static_cast<unsigned char>(ch)];
}

namespace {
// What the scan of WordSyllables counts, without its polls and its branch
// for every character: the runs of vowels, less a single final vowel after
// a consonant when another run came before it.
int CountVowelRuns(std::string_view word) {
    size_t length = word.size();
    if (length <= 1) {
        return static_cast<int>(length);
    }
    int runs = 0;
    bool afterVowel = false;
    for (char ch : word) {
        bool vowel = IsVowel(ch);
        runs += static_cast<int>(vowel && !afterVowel);
        afterVowel = vowel;
    }
    bool loneFinalVowel = IsVowel(word[length - 1]) && !IsVowel(word[length - 2]);
    return runs - static_cast<int>(loneFinalVowel && runs > 1);
}
} // namespace

int WordSyllables(std::string_view word) {
    // The scan polls on entry and before each step from one character to the
    // next: once for every character, and at least once. When none of those
    // polls would look at the keyboard the count is made without them.
    if (PollsPassUnseen(std::max<int>(1, static_cast<int>(word.size())))) {
        ProgramState.LastKey = NoKey;
        return CountVowelRuns(word);
    }
    if (EscStopsReading()) {
        return 0;
    }
    size_t last = word.size();
    if (last == 1) {
        return 1;
    }
    if (last == 0) {
        return 0;
    }
    // k and last are 1-based positions; at(k) is the character at k.
    auto at = [&word](size_t k) { return word[k - 1]; };
    size_t k = 1;
    int syllables = 0;
    for (;;) {
        if (IsVowel(at(k))) {
            while (k < last && IsVowel(at(k + 1))) {
                if (EscStopsReading()) {
                    return syllables;
                }
                ++k;
            }
            if (k < last) {
                if (EscStopsReading()) {
                    return syllables;
                }
                ++k;
            }
            ++syllables;
        } else {
            while (k < last && !IsVowel(at(k))) {
                if (EscStopsReading()) {
                    return syllables;
                }
                ++k;
            }
            // A lone final vowel after a consonant ('like') is silent unless
            // it is the word's only vowel ('the').
            if (k == last && IsVowel(at(k)) && syllables == 0) {
                ++syllables;
            }
        }
        if (k == last) {
            return syllables;
        }
    }
}

void CountChunk(const std::string& chunk, int& syllableTotal, int& wordTotal) {
    WordList words;
    ListWords(chunk, words);
    CountChunk(chunk, words, syllableTotal, wordTotal);
}

void CountChunk(const std::string& chunk, const WordList& words, int& syllableTotal,
                int& wordTotal) {
    EvaluationCountsRecord& counts = EvaluationCounts;
    int chunkWords = static_cast<int>(words.size());
    int n = chunkWords;
    if (counts.LongChunk) {
        n += counts.TailWords;
    }
    wordTotal += n;
    // The chunk that completes the sample adds its words but no syllables.
    if (wordTotal >= SampleWords) {
        counts.StopReading = true;
        return;
    }
    if (EndsInSpacedDoubleDash(chunk)) {
        wordTotal -= 1;
    }
    int syllables = 0;
    for (std::string_view word : words) {
        if (EscStopsReading()) {
            return;
        }
        if (word.size() > LongestWord) {
            counts.NotEnglish = true;
            counts.StopReading = true;
            return;
        }
        syllables += WordSyllables(word);
        if (ProgramState.LastKey == KeyEscape) {
            return;
        }
    }
    syllableTotal += syllables;
    // The part of an overlong sentence that was not kept is taken to have
    // as many syllables per word as the sample so far.
    if (counts.TailWords > 0 && n > 0) {
        syllableTotal += syllableTotal * counts.TailWords / n;
    }
    bool failed = false;
    if (SampleAtEnd(failed)) {
        counts.StopReading = true;
    }
}
