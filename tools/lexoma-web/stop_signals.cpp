/*
 * Waits on the pool's first context for one signal, then stops the pool.
 */
#include "stop_signals.h"

#include <csignal>

StopSignals::StopSignals(IoPool& pool) : signals_(pool.First(), SIGINT, SIGTERM) {
    signals_.async_wait([&pool](const boost::system::error_code& error, int) {
        if (!error) {
            pool.Stop();
        }
    });
}
