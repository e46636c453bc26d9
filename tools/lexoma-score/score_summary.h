// The closing figures of --summary: per scale, how many files were rated,
// refused and in error, and the lowest, median and highest score. Scores are
// 0 to 100, so a count per score keeps the median exact in constant memory.
#pragma once

#include <array>
#include <lexoma/lexoma.h>
#include <optional>
#include <string>
#include <vector>

// What the summary keeps of one rating.
struct ScaleOutcome {
    lexoma::Outcome outcome = lexoma::Outcome::Report;
    int score = 0;
};

struct ScaleSummary {
    lexoma::Scale scale = lexoma::Scale::ReadingEase;
    long rated = 0;
    long refused = 0;
    long errors = 0;
    std::array<long, 101> scoreCounts{};

    void Add(const ScaleOutcome& rating);
    std::optional<int> Lowest() const;
    std::optional<int> Highest() const;
    // Twice the median, so that the mean of the two middle scores of an
    // even count stays a whole number: 123 is 61.5.
    std::optional<int> TwiceMedian() const;
};

struct ScoreSummary {
    std::vector<ScaleSummary> scales; // in the order the scales were chosen

    explicit ScoreSummary(const std::vector<lexoma::Scale>& chosen);
    // One file's outcomes, in the order of the chosen scales.
    void Add(const std::vector<ScaleOutcome>& outcomes);
};

// The median as text: "61" or "61.5".
std::string MedianText(int twiceMedian);
