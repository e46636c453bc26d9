// Load on lexoma-web from one process: many clients, each on its own kept-
// alive connection, send the same text to POST /api/rate as fast as the
// server answers. Prints the requests per second and the latency
// percentiles as "name=value" words on one line; every answer must be a 200
// equal to the first one, or the run fails.
//
// Usage: lexoma_web_load HOST PORT TEXT-FILE [REQUESTS] [CLIENTS] [PATH]
// PATH is /api/rate by default; a query may follow it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <httplib.h>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// Filled in by main before any client thread starts and only read afterwards, so the threads share
// it without a lock.
struct Load {
    std::string host;
    int port = 0;
    std::string text;
    std::string path = "/api/rate";
    std::string expected;
    size_t requests = 10000;
    size_t clients = 32;
};

// Shared by all clients: each adds its own results once, under lock, and main reads them only
// after joining the threads.
struct Tally {
    std::mutex lock;
    std::vector<double> latencies_ms;
    size_t wrong = 0;
    std::string first_wrong;
};

void RunClient(const Load& load, std::atomic<size_t>& next, Tally& tally) {
    httplib::Client client(load.host, load.port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<double> mine;
    size_t wrong = 0;
    std::string first_wrong;
    while (next.fetch_add(1) < load.requests) {
        auto start = Clock::now();
        auto answer = client.Post(load.path.c_str(), load.text, "text/plain; charset=utf-8");
        // Recorded before the answer is checked, so failed and wrong answers count in the
        // latencies too.
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!answer || answer->status != 200 || answer->body != load.expected) {
            if (wrong++ == 0) {
                first_wrong = answer ? std::to_string(answer->status) + " " + answer->body
                                     : httplib::to_string(answer.error());
            }
        }
    }
    // Taken once, after the client's last request, so that waiting for the lock never adds to a
    // measured latency.
    std::lock_guard<std::mutex> hold(tally.lock);
    tally.latencies_ms.insert(tally.latencies_ms.end(), mine.begin(), mine.end());
    // Must come before the addition below: once this client's count is in, the test would fail and
    // its message would be lost.
    if (tally.wrong == 0) {
        tally.first_wrong = first_wrong;
    }
    tally.wrong += wrong;
}

// Picks the nearest rank without interpolating; sorted must be ascending and not empty, as size()
// - 1 would wrap. With 10000 values, 0.99 gives 0.99 * 9999 + 0.5 = 9899.51, so index 9899.
double Percentile(std::vector<double>& sorted, double fraction) {
    size_t index = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s HOST PORT TEXT-FILE [REQUESTS] [CLIENTS] [PATH]\n",
                     argv[0]);
        return 2;
    }
    Load load;
    load.host = argv[1];
    load.port = std::atoi(argv[2]);
    std::ifstream file(argv[3], std::ios::binary);
    load.text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (argc > 4) {
        load.requests = std::strtoul(argv[4], nullptr, 10);
    }
    if (argc > 5) {
        load.clients = std::strtoul(argv[5], nullptr, 10);
    }
    if (argc > 6) {
        load.path = argv[6];
    }
    httplib::Client probe(load.host, load.port);
    auto reference = probe.Post(load.path.c_str(), load.text, "text/plain; charset=utf-8");
    // Zero requests or clients would leave no latencies for Percentile and back() below. strtoul
    // gives 0 for an argument that is not a number, so that ends here as well.
    if (!reference || reference->status != 200 || load.requests == 0 || load.clients == 0) {
        std::fprintf(stderr, "%s: no answer from %s:%d to rate the text\n", argv[0],
                     load.host.c_str(), load.port);
        return 1;
    }
    load.expected = reference->body;

    std::atomic<size_t> next = 0;
    Tally tally;
    std::vector<std::thread> clients;
    auto start = Clock::now();
    for (size_t i = 0; i < load.clients; ++i) {
        // std::thread copies its arguments unless they are wrapped, and neither the atomic nor the
        // mutex in Tally can be copied.
        clients.emplace_back(RunClient, std::cref(load), std::ref(next), std::ref(tally));
    }
    for (std::thread& client : clients) {
        client.join();
    }
    // Covers starting the threads, connecting and merging the results as well as the requests.
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double>& sorted = tally.latencies_ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("requests=%zu clients=%zu seconds=%.3f per_second=%.0f p50_ms=%.3f p99_ms=%.3f "
                "max_ms=%.3f wrong=%zu\n",
                sorted.size(), load.clients, seconds, static_cast<double>(sorted.size()) / seconds,
                Percentile(sorted, 0.50), Percentile(sorted, 0.99), sorted.back(), tally.wrong);
    if (tally.wrong > 0) {
        std::fprintf(stderr, "%s: %zu answers differ from the first; one was: %.200s\n", argv[0],
                     tally.wrong, tally.first_wrong.c_str());
        return 1;
    }
    return 0;
}
