// The measures the rating charts are looked up by: the adjusted syllable
// total, the average sentence length and four percentages.
#pragma once

// Whole-number percentage of count in base, a half rounded up, held within
// 1 to upperLimit. A count of 0 or less gives 1; a base of 0 counts as 1.
int LimitedPercent(int count, int base, int upperLimit);

// Reads EvaluationCounts, adjusts SyllableTotal in place and fills
// WordsPerSentence and the four percentages of EvaluationResult.
void ComputeMeasures();
