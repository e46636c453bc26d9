// The floor for lexoma-web's load bench: a server on the same library and
// the same shape (one io_context per thread, as many threads) that reads
// each request whole and answers one fixed body, rating nothing. Prints
// "serving http://127.0.0.1:PORT/" once it listens; runs until killed.
//
// Usage: lexoma_web_fixed_peer
#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

const char* const FixedBody = "{\"results\":[]}";

// One connection, which alternates between Read and Answer until an operation fails. The pending
// handler holds a shared_ptr to the session, so it lives exactly as long as something is in
// flight; after an error nothing new is started, the last reference goes and the socket closes
// with it.
class Session : public std::enable_shared_from_this<Session> {
  public:
    explicit Session(tcp::socket socket) : stream_(std::move(socket)) {}

    void Read() {
        // Starts from an empty message, so no field or body of the previous request carries over.
        // buffer_ is kept, because it may already hold the first bytes of the next request.
        request_ = {};
        http::async_read(stream_, buffer_, request_,
                         [self = shared_from_this()](beast::error_code error, size_t) {
                             if (!error) {
                                 self->Answer();
                             }
                         });
    }

  private:
    void Answer() {
        reply_ = {http::status::ok, request_.version()};
        reply_.set(http::field::content_type, "application/json; charset=utf-8");
        reply_.body() = FixedBody;
        reply_.keep_alive(request_.keep_alive());
        // Sets Content-Length from the body, so it has to come after the body is assigned.
        reply_.prepare_payload();
        http::async_write(stream_, reply_,
                          [self = shared_from_this()](beast::error_code error, size_t) {
                              if (!error) {
                                  self->Read();
                              }
                          });
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    // A member and not a local of Answer, since the asynchronous write refers to it until its
    // handler runs.
    http::response<http::string_body> reply_;
};

struct Peer {
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::unique_ptr<tcp::acceptor> acceptor;
    size_t next = 0;

    void Accept() {
        // Connections go round the contexts in turn: with 3 of them, to 0, 1, 2, then 0 again. The
        // accept handler runs on the first context's thread alone, so next needs no lock.
        asio::io_context& chosen = *contexts[next];
        next = (next + 1) % contexts.size();
        acceptor->async_accept(chosen, [this](beast::error_code error, tcp::socket socket) {
            if (!error) {
                socket.set_option(tcp::no_delay(true));
                std::make_shared<Session>(std::move(socket))->Read();
            }
            // Accepts again after an error too, so that one failed connection does not end the
            // serving.
            Accept();
        });
    }
};
} // namespace

int main() {
    // hardware_concurrency may answer 0, which becomes 1; 16 is cut to 8.
    unsigned threads = std::min(std::max(1u, std::thread::hardware_concurrency()), 8u);
    Peer peer;
    for (unsigned i = 0; i < threads; ++i) {
        peer.contexts.push_back(std::make_unique<asio::io_context>(1));
    }
    peer.acceptor = std::make_unique<tcp::acceptor>(
        *peer.contexts.front(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    peer.acceptor->listen(asio::socket_base::max_listen_connections);
    std::printf("serving http://127.0.0.1:%d/\n", peer.acceptor->local_endpoint().port());
    // Output to a pipe is buffered, and a script waiting for the address would not see it without
    // this.
    std::fflush(stdout);
    peer.Accept();
    std::vector<std::thread> running;
    for (auto& context : peer.contexts) {
        running.emplace_back([&context] {
            // Keeps run() from returning while this context has no connection yet.
            auto busy = asio::make_work_guard(*context);
            context->run();
        });
    }
    for (std::thread& thread : running) {
        thread.join();
    }
}
