// Work done on many threads, its results taken in the order the work was
// given: the calling thread takes items from a source and hands the results
// to a sink, in order, while the workers turn items into results. At most a
// window of items is in the pipeline at once, so memory stays the same
// however many items pass.
#pragma once

#include <algorithm>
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
    // Items and results pass in batches and threads are woken only when one
    // waits for them: a wake-up per item cost more than many items' work.
    constexpr size_t MostPerBatch = 4;

    std::mutex lock;
    std::condition_variable workWaiting; // items were queued, or the run ends
    std::condition_variable resultDone;  // the result the sink waits for is in
    std::deque<std::pair<size_t, Item>> queue;
    std::vector<std::optional<Result>> slots(window);
    int idleWorkers = 0;
    bool sinkWaiting = false;
    size_t awaited = 0;
    bool closing = false;

    auto worker = [&] {
        std::vector<std::pair<size_t, Item>> batch;
        std::vector<Result> results;
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            while (queue.empty() && !closing) {
                ++idleWorkers;
                workWaiting.wait(held);
                --idleWorkers;
            }
            if (queue.empty()) {
                return;
            }
            // A share of what waits, so that every worker gets some.
            size_t take =
                std::clamp<size_t>(queue.size() / static_cast<size_t>(jobs), 1, MostPerBatch);
            batch.clear();
            for (size_t i = 0; i < take; ++i) {
                batch.push_back(std::move(queue.front()));
                queue.pop_front();
            }
            held.unlock();
            results.clear();
            for (auto& [sequence, item] : batch) {
                results.push_back(work(item));
            }
            // The whole batch in at once: taking the lock for every result
            // made the threads queue for it.
            held.lock();
            bool awaitedIn = false;
            for (size_t i = 0; i < batch.size(); ++i) {
                slots[batch[i].first % window].emplace(std::move(results[i]));
                awaitedIn |= batch[i].first == awaited;
            }
            if (sinkWaiting && awaitedIn) {
                resultDone.notify_one();
            }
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
    std::vector<Item> fresh;
    std::vector<Result> ready;
    while (!stopped) {
        // Keep the window full; the source runs without the lock, since it
        // may block on the file system.
        fresh.clear();
        while (!sourceDone && given + fresh.size() - taken < window) {
            Item item;
            if (!source(item)) {
                sourceDone = true;
                break;
            }
            fresh.push_back(std::move(item));
        }
        std::unique_lock<std::mutex> held(lock);
        for (Item& item : fresh) {
            queue.emplace_back(given++, std::move(item));
        }
        if (!fresh.empty() && idleWorkers > 0) {
            workWaiting.notify_all();
        }
        if (taken == given) {
            break;
        }
        if (!slots[taken % window]) {
            held.unlock();
            idle();
            held.lock();
            sinkWaiting = true;
            awaited = taken;
            resultDone.wait(held, [&] { return slots[taken % window].has_value(); });
            sinkWaiting = false;
        }
        // Every result that is in, in order, out of the lock.
        ready.clear();
        while (taken + ready.size() < given && slots[(taken + ready.size()) % window]) {
            std::optional<Result>& slot = slots[(taken + ready.size()) % window];
            ready.push_back(std::move(*slot));
            slot.reset();
        }
        held.unlock();
        for (Result& result : ready) {
            ++taken;
            if (!sink(std::move(result))) {
                stopped = true;
                break;
            }
        }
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
