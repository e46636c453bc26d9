// SIGINT and SIGTERM stop lexoma-web at once, whatever its clients do.
#pragma once

#include <boost/asio/signal_set.hpp>

#include "io_pool.h"

// Made before any thread starts, so that a signal is never taken by the
// default action. On a signal every context of the pool stops: the threads
// that serve the connections return, and the connections left, slow or not,
// are dropped with them.
class StopSignals {
  public:
    explicit StopSignals(IoPool& pool);

  private:
    boost::asio::signal_set signals_;
};
