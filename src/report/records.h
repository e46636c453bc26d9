// The records that carry one evaluation from the reader to the report.
#pragma once

#include <cstdint>
#include <string>

// 0 reading ease, 1 human interest, 2 negativity.
using EvaluationKind = uint8_t;
constexpr EvaluationKind ReadingEaseKind = 0;
constexpr EvaluationKind HumanInterestKind = 1;
constexpr EvaluationKind NegativityKind = 2;

// What was counted in one sample. ComputeMeasures reads the totals and writes one back, the
// syllables, so SyllableTotal means the adjusted figure from then on.
struct EvaluationCountsRecord {
    bool StopReading = false;
    bool LongChunk = false;
    bool PunctuationSeen = false;
    bool NotEnglish = false;
    int WordTotal = 0;
    int TailWords = 0;
    int RawWordTotal = 0;
    int SyllableTotal = 0;
    int SentenceTotal = 0;
    int PersonalWordTotal = 0;
    int PersonalSentenceTotal = 0;
    int NegativeWordTotal = 0;
    int NegativeSentenceTotal = 0;
};

// What is derived from the counts, filled in stages: measures first, then scores and labels, then
// the remarks that quote them.
struct EvaluationResultRecord {
    int WordsPerSentence = 0;
    int ReadingEaseScore = 0;
    int HumanInterestScore = 0;
    int PositivityScore = 0;
    // How many entries of RemarkLines are current, counted from entry 1; later entries may hold
    // older text.
    int RemarkLineCount = 0;
    double PersonalWordPercent = 0;
    double PersonalSentencePercent = 0;
    double NegativeWordPercent = 0;
    double NegativeSentencePercent = 0;
    std::string ReadingEaseCategory;
    std::string HumanInterestCategory;
    // Looked up by PositivityScore, like PositivityLabel.
    std::string NegativityCategory;
    std::string ReadingEaseLevel;
    std::string HumanInterestLevel;
    std::string PositivityLabel;
    // Indexed 1 to 7; entry 0 is unused.
    std::string RemarkPieces[8];
    std::string RemarkLines[8];
};

extern EvaluationCountsRecord EvaluationCounts;
extern EvaluationResultRecord EvaluationResult;

void ResetEvaluation();
