// Measuring a piece of work next to the physical limit it is compared with.
// The two are timed in turn within every iteration, so that a busy machine
// slows both alike, and the figure reported is the ratio of their medians.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace paired {

using Clock = std::chrono::steady_clock;

inline double SecondsOf(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Runs work and limit once each per iteration and reports the work's time as
// the iteration time (the benchmark must use UseManualTime), the limit's
// median in microseconds as "limit_us", and "ratio", the work's median over
// the limit's. goal, when above 0, is reported as "goal" beside it.
template <typename Work, typename Limit>
void Measure(benchmark::State& state, Work work, Limit limit, double goal) {
    std::vector<double> workTimes;
    std::vector<double> limitTimes;
    bool limitFirst = false;
    for (auto _ : state) {
        double workTime = 0;
        double limitTime = 0;
        for (int turn = 0; turn < 2; ++turn) {
            bool doLimit = (turn == 0) == limitFirst;
            Clock::time_point start = Clock::now();
            if (doLimit) {
                limit();
            } else {
                work();
            }
            double elapsed = SecondsOf(Clock::now() - start);
            (doLimit ? limitTime : workTime) = elapsed;
        }
        limitFirst = !limitFirst;
        workTimes.push_back(workTime);
        limitTimes.push_back(limitTime);
        state.SetIterationTime(workTime);
    }
    double workMedian = Median(workTimes);
    double limitMedian = Median(limitTimes);
    state.counters["work_us"] = workMedian * 1e6;
    state.counters["limit_us"] = limitMedian * 1e6;
    state.counters["ratio"] = limitMedian > 0 ? workMedian / limitMedian : 0;
    if (goal > 0) {
        state.counters["goal"] = goal;
    }
}

} // namespace paired
