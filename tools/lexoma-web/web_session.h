// One connection of lexoma-web: its requests read one after another, each
// within its deadlines and limits, and answered in the order they came.
#pragma once

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <memory>
#include <optional>

#include "host_check.h"
#include "web_options.h"
#include "web_routes.h"

// What every connection is served with; shared, read-only, by all of them.
struct ServerContext {
    HostPolicy Policy;
    WebDeadlines Deadlines;
    // Ratings run here, so that a long one holds no thread that serves the
    // connections.
    boost::asio::thread_pool::executor_type Raters;
};

class WebSession : public std::enable_shared_from_this<WebSession> {
  public:
    WebSession(boost::asio::ip::tcp::socket socket, std::shared_ptr<const ServerContext> context);
    void Start();

  private:
    void AwaitRequest();
    void ReadHeader();
    void OnHeader(boost::beast::error_code error);
    void ContinueToBody();
    void ReadBody();
    void OnBody(boost::beast::error_code error);
    void Dispatch();
    void Send(Reply reply, bool close);
    void OnSent(boost::beast::error_code error, size_t bytes);
    void Linger();
    void Drain();

    boost::beast::tcp_stream stream_;
    std::shared_ptr<const ServerContext> context_;
    std::string localAddress_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    Route route_ = Route::Page;
    bool head_ = false;
    bool close_ = false;
    bool first_ = true;
    boost::beast::http::response<boost::beast::http::empty_body> continue_;
    Reply reply_;
    size_t drained_ = 0;
    std::array<char, 16384> discard_{};
};
