// The charts the three scores are read from, and the labels that name them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Rows: words-per-sentence bands; columns: syllable bands 1 to 8.
extern const int16_t ReadingEaseChart[8][8];
// Shared by the human-interest and the negativity scale.
extern const int16_t InterestChart[5][5];

// An inclusive range of values.
struct Band {
    int Low;
    int High;
};

// The 1-based number of the first band holding value, or 0 for none.
int BandOf(std::span<const Band> bands, int value);

extern const Band SyllableBands[8];
extern const Band SentenceLengthBands[8];
extern const Band PersonalSentenceBands[5];
extern const Band PersonalWordBands[5];
extern const Band NegativeSentenceBands[5];
extern const Band NegativeWordBands[5];

struct LabelRange {
    int Low;
    int High;
    const char* Text;
};

extern const LabelRange ReadingEaseCategories[8];
extern const LabelRange HumanInterestCategories[5];
extern const LabelRange NegativityCategories[5];
extern const LabelRange ReadingEaseLevels[9];
extern const LabelRange HumanInterestLevels[5];
extern const LabelRange PositivityLabels[5];

// The text of the first range holding score, or the empty string.
std::string LabelFor(std::span<const LabelRange> table, int score);

// Looks the three scores up in the charts and names them; writes the scores
// and the six labels of EvaluationResult. The scores must be 0 on entry: a
// measure outside every band leaves its score as it is.
void RateSample(int syllables, int wordsPerSentence, double personalWordPercent,
                double personalSentencePercent, double negativeWordPercent,
                double negativeSentencePercent);
