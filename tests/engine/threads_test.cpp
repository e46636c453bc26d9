// Many ratings at once: every text rated on 8 threads for 100 rounds gives
// what one thread gives.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine_texts.h"
#include "lexoma/json.h"
#include "lexoma/lexoma.h"

namespace {

struct Text {
    std::string path;
    std::string bytes;
    std::string expected; // the three ratings of one thread, as JSON
};

std::string AllAsJson(const std::array<lexoma::Rating, 3>& ratings) {
    std::string out;
    for (const lexoma::Rating& rating : ratings) {
        lexoma::append_json(out, rating);
        out += '\n';
    }
    return out;
}

TEST(EngineThreads, EightThreadsRateAsOne) {
    std::vector<Text> texts;
    for (const std::string& file : engine_test::ExpectedFiles()) {
        Text text;
        text.path = engine_test::SourcePath(file);
        text.bytes = engine_test::ReadWhole(text.path);
        text.expected = AllAsJson(lexoma::rate_file_all(text.path));
        texts.push_back(std::move(text));
    }
    ASSERT_FALSE(texts.empty());

    constexpr int Threads = 8;
    constexpr int Rounds = 100;
    std::atomic<int> mismatches{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([&, t] {
            for (int round = 0; round < Rounds; ++round) {
                // Each thread starts at another text, so that different texts
                // are rated at the same moment.
                for (size_t i = 0; i < texts.size(); ++i) {
                    const Text& text = texts[(i + static_cast<size_t>(t)) % texts.size()];
                    bool fromFile = (round + t) % 2 == 0;
                    std::string got = AllAsJson(fromFile ? lexoma::rate_file_all(text.path)
                                                         : lexoma::rate_all(text.bytes));
                    if (got != text.expected) {
                        ++mismatches;
                    }
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
