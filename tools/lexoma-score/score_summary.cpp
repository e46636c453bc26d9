/*
 * Tallies rating outcomes per scale and derives the lowest, median and highest score from the
 * tallies. ScoreSummary::Add hands each outcome to the ScaleSummary at the same position, which
 * raises its counters. The three figures are found by scanning scoreCounts, and are empty while
 * nothing has been rated.
 */
#include "score_summary.h"

#include <algorithm>
#include <string>

void ScaleSummary::Add(const ScaleOutcome& rating) {
    switch (rating.outcome) {
    case lexoma::Outcome::Report:
        ++rated;
        // The clamp keeps the index inside the 101 counters.
        ++scoreCounts[static_cast<size_t>(std::clamp(rating.score, 0, 100))];
        break;
    case lexoma::Outcome::Error:
        ++errors;
        break;
    default:
        ++refused;
        break;
    }
}

std::optional<int> ScaleSummary::Lowest() const {
    for (int score = 0; score <= 100; ++score) {
        if (scoreCounts[score] > 0) {
            return score;
        }
    }
    return std::nullopt;
}

std::optional<int> ScaleSummary::Highest() const {
    for (int score = 100; score >= 0; --score) {
        if (scoreCounts[score] > 0) {
            return score;
        }
    }
    return std::nullopt;
}

std::optional<int> ScaleSummary::TwiceMedian() const {
    if (rated == 0) {
        return std::nullopt;
    }
    // The scores at the two middle places (0-based), the same one when the
    // count is odd.
    long low = (rated - 1) / 2, high = rated / 2;
    std::optional<int> lowScore;
    long seen = 0;
    for (int score = 0; score <= 100; ++score) {
        seen += scoreCounts[score];
        // With scores 60 and 63, low is 0 and high is 1: 60 brings seen to 1 and sets lowScore, 63
        // brings it to 2 and returns 123. An odd count passes both tests at one score, so this one
        // must come first.
        if (!lowScore && seen > low) {
            lowScore = score;
        }
        if (seen > high) {
            return *lowScore + score;
        }
    }
    return std::nullopt;
}

ScoreSummary::ScoreSummary(const std::vector<lexoma::Scale>& chosen) {
    for (lexoma::Scale scale : chosen) {
        scales.push_back(ScaleSummary{scale});
    }
}

void ScoreSummary::Add(const std::vector<ScaleOutcome>& outcomes) {
    for (size_t i = 0; i < outcomes.size() && i < scales.size(); ++i) {
        scales[i].Add(outcomes[i]);
    }
}

std::string MedianText(int twiceMedian) {
    return std::to_string(twiceMedian / 2) + (twiceMedian % 2 != 0 ? ".5" : "");
}
