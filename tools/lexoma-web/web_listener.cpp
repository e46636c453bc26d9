#include "web_listener.h"

namespace asio = boost::asio;

namespace {
// Out of descriptors, accepting again at once would only spin: the
// connections waiting in the backlog are taken once some have closed.
constexpr std::chrono::milliseconds RetryAfter{50};
} // namespace

WebListener::WebListener(IoPool& pool, asio::ip::tcp::acceptor& acceptor,
                         std::shared_ptr<const ServerContext> context)
    : pool_(pool), acceptor_(acceptor), context_(std::move(context)), retry_(pool.First()) {}

void WebListener::Accept() {
    acceptor_.async_accept(pool_.Next(),
                           [this](boost::beast::error_code error, asio::ip::tcp::socket socket) {
                               OnAccept(error, std::move(socket));
                           });
}

void WebListener::OnAccept(boost::beast::error_code error, asio::ip::tcp::socket socket) {
    if (error == asio::error::operation_aborted || !acceptor_.is_open()) {
        return;
    }
    if (error) {
        retry_.expires_after(RetryAfter);
        retry_.async_wait([this](boost::beast::error_code waited) {
            if (!waited) {
                Accept();
            }
        });
        return;
    }
    std::make_shared<WebSession>(std::move(socket), context_)->Start();
    Accept();
}
