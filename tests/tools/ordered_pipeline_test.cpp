/*
 * Checks RunOrdered, which pulls items from a source, works on them in several threads and hands
 * the results to a sink in source order. The tests pass lambdas that share local counters: the
 * source numbers the items from 0, so the sink can tell the right order from the values alone.
 * Plain variables are used where calls must not overlap, in the source and in the sink, and
 * atomics where threads meet.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ordered_pipeline.h"

namespace {
// Items take random, uneven times, so results finish out of order; the sink
// must still see them in order, and never more than the window may be in
// the pipeline at once.
struct PipelineRun {
    int jobs;
    size_t window;
    int items;
};

TEST(OrderedPipeline, ResultsComeInTheOrderOfTheItemsWithinTheWindow) {
    for (const PipelineRun& run : {PipelineRun{1, 4, 50}, PipelineRun{2, 2, 200},
                                   PipelineRun{8, 16, 500}, PipelineRun{8, 3, 300}}) {
        // An item is in flight from the moment the source hands it out until the sink has taken
        // its result; it counts as working just while the work function runs.
        std::atomic<int> inFlight{0}, mostInFlight{0}, working{0}, mostWorking{0};
        int next = 0;
        std::vector<int> seen;
        RunOrdered<int, std::string>(
            run.jobs, run.window,
            [&](int& item) {
                if (next == run.items) {
                    return false;
                }
                item = next++;
                int now = ++inFlight;
                mostInFlight = std::max(mostInFlight.load(), now);
                return true;
            },
            [&](const int& item) {
                int now = ++working;
                int most = mostWorking.load();
                // Several workers may raise the maximum at once, so a plain store could overwrite
                // a larger value. A failed exchange reloads most, and the loop ends once it is at
                // least now.
                while (now > most && !mostWorking.compare_exchange_weak(most, now)) {
                }
                // Spreads the sleeps over 0 to 299 microseconds in a repeatable way: items 1, 2
                // and 3 sleep 119, 238 and 57, so item 3 can finish before item 2.
                std::this_thread::sleep_for(std::chrono::microseconds((item * 7919) % 300));
                --working;
                return std::to_string(item);
            },
            [&](std::string&& result) {
                seen.push_back(std::stoi(result));
                --inFlight;
                return true;
            },
            [] {});
        std::vector<int> expected(static_cast<size_t>(run.items));
        for (int i = 0; i < run.items; ++i) {
            expected[static_cast<size_t>(i)] = i;
        }
        EXPECT_EQ(seen, expected) << run.jobs << " jobs";
        // The bound is the larger of window and jobs: 8 jobs with a window of 3 may have 8 items
        // in flight. A single job may have just one.
        size_t window = std::max(run.window, static_cast<size_t>(run.jobs));
        EXPECT_LE(static_cast<size_t>(mostInFlight.load()), run.jobs == 1 ? 1 : window);
        EXPECT_LE(mostWorking.load(), run.jobs);
        if (run.jobs > 1) {
            EXPECT_GT(mostWorking.load(), 1) << "the work never ran on two threads at once";
        }
    }
}

// Work that takes no time makes the threads meet at every hand-off: each
// item must still be worked once, and its result reach the sink once, in
// order, whether the sink waits or the workers do.
TEST(OrderedPipeline, QuickItemsAreEachWorkedOnceAndSunkInOrder) {
    for (const PipelineRun& run : {PipelineRun{16, 16, 100000}, PipelineRun{3, 200, 100000}}) {
        int next = 0;
        std::atomic<int> worked{0};
        int expected = 0;
        bool inOrder = true;
        RunOrdered<int, int>(
            run.jobs, run.window,
            [&](int& item) {
                item = next;
                // The refusing call also writes item and advances next, so that last value must
                // not be worked; the count of worked items below would show it.
                return next++ < run.items;
            },
            [&](const int& item) {
                ++worked;
                return item;
            },
            [&](int&& result) {
                // expected stops advancing after the first mismatch, so a result out of order also
                // spoils the final count.
                inOrder = inOrder && result == expected++;
                return true;
            },
            [] {});
        EXPECT_TRUE(inOrder) << run.jobs << " jobs";
        EXPECT_EQ(expected, run.items) << run.jobs << " jobs";
        EXPECT_EQ(worked.load(), run.items) << run.jobs << " jobs";
    }
}

TEST(OrderedPipeline, ASinkThatRefusesStopsTheRun) {
    for (int jobs : {1, 4}) {
        int given = 0;
        std::vector<int> seen;
        RunOrdered<int, int>(
            jobs, 8,
            [&](int& item) {
                item = given++;
                return true; // an endless source
            },
            [](const int& item) { return item; },
            [&](int&& result) {
                seen.push_back(result);
                return result < 9;
            },
            [] {});
        // The sink accepts 0 to 8 and refuses 9, and the refused result is counted too, which
        // makes ten.
        EXPECT_EQ(seen.size(), 10u) << jobs << " jobs";
        // Beyond the ten results sunk, the source may have run ahead by the window of 8 and one
        // item per job: at most 22 with 4 jobs.
        EXPECT_LE(given, 10 + 8 + jobs) << "the source ran on after the stop";
    }
}

// A source that refuses its first call must still let the run finish, without a call to the sink.
TEST(OrderedPipeline, NoItemsNoResults) {
    int results = 0;
    RunOrdered<int, int>(
        4, 8, [](int&) { return false; }, [](const int& item) { return item; },
        [&](int&&) { return ++results, true; }, [] {});
    EXPECT_EQ(results, 0);
}
} // namespace
