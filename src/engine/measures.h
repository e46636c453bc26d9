// The measures the rating charts are looked up by: the adjusted syllable
// total, the average sentence length and four percentages.
#pragma once

namespace lexoma::engine {

struct Measures {
    int syllables = 0; // adjusted
    int wordsPerSentence = 0;
    int personalWordPercent = 0;
    int personalSentencePercent = 0;
    int negativeWordPercent = 0;
    int negativeSentencePercent = 0;
};

// The counts a sample's measures are made from.
struct MeasuredCounts {
    int words = 0;
    int sentences = 0;
    int syllables = 0; // raw
    int personalWords = 0;
    int personalSentences = 0;
    int negativeWords = 0;
    int negativeSentences = 0;
};

// Whole-number percentage of count in base, a half rounded up, held within
// 1 to upperLimit. A count of 0 or less gives 1; a base of 0 counts as 1.
int LimitedPercent(int count, int base, int upperLimit);
// The raw syllable total with 3 % added, held within 110 to 255.
int AdjustedSyllables(int raw);
Measures MeasuresOf(const MeasuredCounts& counts);

} // namespace lexoma::engine
