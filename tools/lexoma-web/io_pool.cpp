/*
 * Spreads work over at least one io_context, even when zero threads are asked for. Run blocks its
 * caller, which serves the first context itself, until Stop has ended them all.
 */
#include "io_pool.h"

#include <thread>

IoPool::IoPool(unsigned threads) {
    for (unsigned i = 0; i < std::max(1u, threads); ++i) {
        contexts_.push_back(std::make_unique<boost::asio::io_context>(1));
    }
}

boost::asio::io_context& IoPool::Next() {
    boost::asio::io_context& chosen = *contexts_[next_];
    // Wraps round: three contexts are handed out as 0, 1, 2, 0. The index has no lock, so calls
    // must not overlap.
    next_ = (next_ + 1) % contexts_.size();
    return chosen;
}

void IoPool::Run() {
    // A context with nothing to do yet must not return at once.
    std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> busy;
    for (auto& context : contexts_) {
        busy.push_back(boost::asio::make_work_guard(*context));
    }
    std::vector<std::thread> threads;
    for (size_t i = 1; i < contexts_.size(); ++i) {
        threads.emplace_back([context = contexts_[i].get()] { context->run(); });
    }
    contexts_.front()->run();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void IoPool::Stop() {
    for (auto& context : contexts_) {
        context->stop();
    }
}
