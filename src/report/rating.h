// The charts the three scores are read from, and the labels that name them,
// as the report's records hold them.
#pragma once

#include <string>

#include "engine/charts.h"

using lexoma::engine::Band;
using lexoma::engine::BandOf;
using lexoma::engine::HumanInterestCategories;
using lexoma::engine::HumanInterestLevels;
using lexoma::engine::InterestChart;
using lexoma::engine::LabelRange;
using lexoma::engine::NegativeSentenceBands;
using lexoma::engine::NegativeWordBands;
using lexoma::engine::NegativityCategories;
using lexoma::engine::PersonalSentenceBands;
using lexoma::engine::PersonalWordBands;
using lexoma::engine::PositivityLabels;
using lexoma::engine::ReadingEaseCategories;
using lexoma::engine::ReadingEaseChart;
using lexoma::engine::ReadingEaseLevels;
using lexoma::engine::SentenceLengthBands;
using lexoma::engine::SyllableBands;

// The text of the first range holding score, or the empty string.
std::string LabelFor(std::span<const LabelRange> table, int score);

// Looks the three scores up in the charts and names them; writes the scores
// and the six labels of EvaluationResult. The scores must be 0 on entry: a
// measure outside every band leaves its score as it is.
void RateSample(int syllables, int wordsPerSentence, double personalWordPercent,
                double personalSentencePercent, double negativeWordPercent,
                double negativeSentencePercent);
