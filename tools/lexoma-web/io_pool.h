// The threads that serve lexoma-web's connections: one io_context each, run
// by its own thread, so that a connection's handlers never wait on a lock
// that the other threads' connections take too.
#pragma once

#include <boost/asio/io_context.hpp>
#include <memory>
#include <vector>

class IoPool {
  public:
    explicit IoPool(unsigned threads);
    // The context for the next connection, in turn.
    boost::asio::io_context& Next();
    boost::asio::io_context& First() { return *contexts_.front(); }
    // Runs every context, one on the calling thread, until Stop.
    void Run();
    void Stop();

  private:
    std::vector<std::unique_ptr<boost::asio::io_context>> contexts_;
    size_t next_ = 0;
};
