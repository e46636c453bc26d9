// Work done on many threads, its results taken in the order the work was
// given: the calling thread takes items from a source and hands the results
// to a sink, in order, while the workers turn items into results. At most a
// window of items is in the pipeline at once, so memory stays the same
// however many items pass.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// Source: bool(Item&), false when there is no more.
// Work: Result(const Item&), called on the worker threads at once: it must be
// safe to call from many threads.
// Sink: bool(Result&&), on the calling thread, in the source's order; false
// stops the run (the items in flight are finished and dropped).
// Idle: void(), on the calling thread whenever it is about to wait for the
// next result (a place to flush output that is waiting).
// With one job everything runs on the calling thread, one item at a time.
template <typename Item, typename Result, typename Source, typename Work, typename Sink,
          typename Idle>
void RunOrdered(int jobs, size_t window, Source&& source, Work&& work, Sink&& sink, Idle&& idle) {
    if (jobs <= 1) {
        Item item;
        while (source(item)) {
            if (!sink(work(item))) {
                return;
            }
        }
        return;
    }
    window = std::max<size_t>(window, static_cast<size_t>(jobs));

    std::mutex lock;
    std::condition_variable workWaiting; // an item was queued, or the run ends
    std::condition_variable resultDone;  // a result is in its slot
    std::deque<std::pair<size_t, Item>> queue;
    std::vector<std::optional<Result>> slots(window);
    bool closing = false;

    auto worker = [&] {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            workWaiting.wait(held, [&] { return closing || !queue.empty(); });
            if (queue.empty()) {
                return;
            }
            auto [sequence, item] = std::move(queue.front());
            queue.pop_front();
            held.unlock();
            Result result = work(item);
            held.lock();
            slots[sequence % window].emplace(std::move(result));
            resultDone.notify_one();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(jobs));
    for (int i = 0; i < jobs; ++i) {
        workers.emplace_back(worker);
    }

    size_t given = 0; // items handed to the workers
    size_t taken = 0; // results handed to the sink
    bool sourceDone = false;
    bool stopped = false;
    while (!stopped) {
        // Keep the window full; the source runs without the lock, since it
        // may block on the file system.
        while (!sourceDone && given - taken < window) {
            Item item;
            if (!source(item)) {
                sourceDone = true;
                break;
            }
            std::lock_guard<std::mutex> held(lock);
            queue.emplace_back(given++, std::move(item));
            workWaiting.notify_one();
        }
        if (taken == given) {
            break;
        }
        std::optional<Result> next;
        {
            std::unique_lock<std::mutex> held(lock);
            std::optional<Result>& slot = slots[taken % window];
            if (!slot) {
                held.unlock();
                idle();
                held.lock();
                resultDone.wait(held, [&] { return slot.has_value(); });
            }
            next.swap(slot);
        }
        ++taken;
        stopped = !sink(std::move(*next));
    }

    {
        std::lock_guard<std::mutex> held(lock);
        closing = true;
        queue.clear();
    }
    workWaiting.notify_all();
    for (std::thread& thread : workers) {
        thread.join();
    }
}
