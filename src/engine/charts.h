// The charts the three scores are read from, and the labels that name them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/measures.h"
#include "lexoma/lexoma.h"

namespace lexoma::engine {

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
std::string_view LabelIn(std::span<const LabelRange> table, int score);

struct Scores {
    int readingEase = 0;
    int humanInterest = 0;
    int positivity = 0;
};

// The three scores looked up in the charts; a measure outside every band
// gives 0.
Scores ScoresFor(const Measures& measures);
int ScoreOf(Scale scale, const Scores& scores);
// The category and the audience label of a scale's score.
std::string_view CategoryOf(Scale scale, int score);
std::string_view LevelOf(Scale scale, int score);
// Cells of the report's bar, 1 to 51.
int BarLength(int score);

} // namespace lexoma::engine
