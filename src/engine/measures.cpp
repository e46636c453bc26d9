#include "engine/measures.h"

namespace lexoma::engine {
namespace {
constexpr int LowestSyllables = 110;
constexpr int HighestSyllables = 255;
constexpr int LongestSentence = 36;

// A total the reader left at 0 (or below) would make the quotients
// meaningless; it counts as 1 so that no input can divide by zero.
int Divisor(int total) {
    return total > 0 ? total : 1;
}
} // namespace

int AdjustedSyllables(int raw) {
    // 3 % added with a half rounded up, in integers so that no total lands
    // just below a half.
    int s = raw + (3 * raw + 50) / 100;
    if (s > HighestSyllables) {
        s = HighestSyllables;
    }
    if (s < LowestSyllables) {
        s = LowestSyllables;
    }
    return s;
}

int LimitedPercent(int count, int base, int upperLimit) {
    long long percent = 0;
    if (count > 0) {
        // The nearest whole number to 100 x count / base from the exact
        // quotient; the floating-point quotient can fall short of a half.
        long long b = Divisor(base);
        percent = (200LL * count + b) / (2 * b);
    }
    if (percent > upperLimit) {
        percent = upperLimit;
    }
    if (percent <= 0) {
        percent = 1;
    }
    return static_cast<int>(percent);
}

Measures MeasuresOf(const MeasuredCounts& counts) {
    Measures measures;
    measures.syllables = AdjustedSyllables(counts.syllables);
    int wordsPerSentence = counts.words / Divisor(counts.sentences);
    if (wordsPerSentence > LongestSentence) {
        wordsPerSentence = LongestSentence;
    }
    if (wordsPerSentence <= 0) {
        wordsPerSentence = 1;
    }
    measures.wordsPerSentence = wordsPerSentence;
    measures.personalWordPercent = LimitedPercent(counts.personalWords, counts.words, 30);
    measures.personalSentencePercent =
        LimitedPercent(counts.personalSentences, counts.sentences, 100);
    measures.negativeWordPercent = LimitedPercent(counts.negativeWords, counts.words, 15);
    measures.negativeSentencePercent =
        LimitedPercent(counts.negativeSentences, counts.sentences, 100);
    return measures;
}

} // namespace lexoma::engine
