// The listening socket of lexoma-web: each connection accepted becomes a
// session of its own, served by the pool's threads in turn.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <memory>

#include "io_pool.h"
#include "web_session.h"

class WebListener {
  public:
    WebListener(IoPool& pool, boost::asio::ip::tcp::acceptor& acceptor,
                std::shared_ptr<const ServerContext> context);
    void Accept();

  private:
    void OnAccept(boost::beast::error_code error, boost::asio::ip::tcp::socket socket);

    IoPool& pool_;
    boost::asio::ip::tcp::acceptor& acceptor_;
    std::shared_ptr<const ServerContext> context_;
    boost::asio::steady_timer retry_;
};
