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
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

// Filled in by main before the clients start and only read from then on, so the threads share it
// without a lock.
struct Load {
    std::string host;
    int port = 0;
    std::string text;
    std::string path = "/api/rate";
    std::string expected;
    size_t requests = 10000;
    size_t clients = 32;
};

// What the clients found together. Each adds its own figures once, under the lock, when it has no
// more requests to send.
struct Tally {
    std::mutex lock;
    std::vector<double> latencies_ms;
    size_t wrong = 0;
    std::string first_wrong;
};

struct Answer {
    int status = 0; // 0 when the exchange failed
    // The error text when status is 0.
    std::string body;
};

// One kept-alive connection, opened again when the server closes it.
class Client {
  public:
    explicit Client(const Load& load) : load_(load), socket_(io_) {}

    // Tries twice, because a connection the server has closed in the meantime shows only when it
    // is next used. A failure closes the socket, which makes the second attempt connect afresh.
    // After two failures the answer has status 0 and the last error's text, so no exception of an
    // exchange reaches the caller.
    Answer Post() {
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                if (!socket_.is_open()) {
                    Connect();
                }
                return Exchange();
            } catch (const std::exception& error) {
                last_error_ = error.what();
                boost::system::error_code ignored;
                // The overload with an error code does not throw, so a failing close cannot escape
                // from this handler.
                socket_.close(ignored);
            }
        }
        return {0, last_error_};
    }

  private:
    void Connect() {
        tcp::resolver resolver(io_);
        asio::connect(socket_, resolver.resolve(load_.host, std::to_string(load_.port)));
        socket_.set_option(tcp::no_delay(true));
    }

    Answer Exchange() {
        // 11 stands for HTTP/1.1, where a connection stays open unless one side asks to close it.
        http::request<http::string_body> request{http::verb::post, load_.path, 11};
        request.set(http::field::host, load_.host + ":" + std::to_string(load_.port));
        request.set(http::field::content_type, "text/plain; charset=utf-8");
        request.body() = load_.text;
        request.prepare_payload();
        http::write(socket_, request);
        http::response_parser<http::string_body> parser;
        // Beast limits the body of a response by default; a long rating would otherwise fail as an
        // error.
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        http::read(socket_, buffer_, parser);
        // Once the socket is closed here, the next Post sees it and connects again without
        // spending an attempt.
        if (!parser.get().keep_alive()) {
            socket_.close();
        }
        return {static_cast<int>(parser.get().result_int()), std::move(parser.get().body())};
    }

    const Load& load_;
    // Declared before socket_, which is built on it and has to be destroyed first.
    asio::io_context io_;
    tcp::socket socket_;
    boost::beast::flat_buffer buffer_;
    std::string last_error_;
};

// One thread's work: sends requests until the shared counter runs out, keeping its figures in
// locals so that no client waits for another's lock between requests.
void RunClient(const Load& load, std::atomic<size_t>& next, Tally& tally) {
    Client client(load);
    std::vector<double> mine;
    size_t wrong = 0;
    std::string first_wrong;
    // fetch_add returns the value before the addition, so with 10000 requests the claims 0 to 9999
    // are sent, by whichever client is free. Each client's last claim lands at or past the limit
    // and ends its loop.
    while (next.fetch_add(1) < load.requests) {
        auto start = Clock::now();
        Answer answer = client.Post();
        // Failed and wrong answers are timed as well, and a reconnection inside Post counts
        // towards the latency.
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (answer.status != 200 || answer.body != load.expected) {
            if (wrong++ == 0) {
                first_wrong = std::to_string(answer.status) + " " + answer.body;
            }
        }
    }
    std::lock_guard<std::mutex> hold(tally.lock);
    tally.latencies_ms.insert(tally.latencies_ms.end(), mine.begin(), mine.end());
    // Takes this client's text, perhaps empty, as long as no wrong answer has been added; after
    // that the text stays. It has to run before the count is raised.
    if (tally.wrong == 0) {
        tally.first_wrong = first_wrong;
    }
    tally.wrong += wrong;
}

// The value at the nearest rank, with no interpolation. Of 10000 values, 0.99 gives 0.99 * 9999 +
// 0.5 = 9899.51, so index 9899. The values must be sorted and not empty, since size() - 1 would
// wrap round at zero.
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
        // Text that is not a number gives 0, which is refused below along with a plain 0.
        load.requests = std::strtoul(argv[4], nullptr, 10);
    }
    if (argc > 5) {
        load.clients = std::strtoul(argv[5], nullptr, 10);
    }
    if (argc > 6) {
        load.path = argv[6];
    }
    // Sent before the clock starts and left out of the figures; its body becomes the one that
    // every later answer is compared with.
    Answer reference = Client(load).Post();
    if (reference.status != 200 || load.requests == 0 || load.clients == 0) {
        std::fprintf(stderr, "%s: no answer from %s:%d to rate the text\n", argv[0],
                     load.host.c_str(), load.port);
        return 1;
    }
    load.expected = reference.body;

    std::atomic<size_t> next = 0;
    Tally tally;
    std::vector<std::thread> clients;
    auto start = Clock::now();
    for (size_t i = 0; i < load.clients; ++i) {
        // std::thread copies its arguments, so the shared objects are passed through reference
        // wrappers.
        clients.emplace_back(RunClient, std::cref(load), std::ref(next), std::ref(tally));
    }
    // After the joins no client is left to touch the tally, so it is read below without its lock.
    for (std::thread& client : clients) {
        client.join();
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Another name for the tally's own vector, which is sorted in place. It holds at least one
    // value, because zero requests or clients were refused above.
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
