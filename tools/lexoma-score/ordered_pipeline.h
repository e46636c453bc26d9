// Work done on many threads, its results taken in the order the work was
// given: the calling thread takes items from a source and hands the results
// to a sink, in order, while the workers turn items into results. At most a
// window of items is in the pipeline at once, so memory stays the same
// however many items pass.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// Source: bool(Item&), false when there is no more.
// Work: Result(const Item&), called on the worker threads at once: it must be
// safe to call from many threads.
// Sink: bool(Result&&), on the calling thread, in the source's order; false
// stops the run (the items in flight are dropped, once those being worked
// are finished).
// Idle: void(), on the calling thread whenever it is about to wait for the
// next result (a place to flush output that is waiting).
// With one job everything runs on the calling thread, one item at a time.
//
// The items live in a ring of cells, one a place in the window. The calling
// thread fills the cells and publishes how many it has filled; workers claim
// the published cells in short runs and mark each cell done when its result
// is in. No lock is taken: each cell belongs to the calling thread until it
// is published, to one worker from its claim until it is done, and to the
// calling thread again until its result is taken.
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
    // Cells are claimed a few at a time: fewer turns at the shared counter,
    // while a slow file holds up only the few claimed with it.
    constexpr size_t MostPerClaim = 4;

    enum class CellState : uint32_t { Free, Done };
    struct alignas(64) Cell {
        Item item;
        std::optional<Result> result;
        std::atomic<CellState> state{CellState::Free};
    };
    std::unique_ptr<Cell[]> cells(new Cell[window]);
    auto cellOf = [&](size_t sequence) -> Cell& { return cells[sequence % window]; };

    alignas(64) std::atomic<size_t> published{0}; // cells filled, in sequence
    alignas(64) std::atomic<size_t> claimed{0};   // cells taken by workers
    alignas(64) std::atomic<size_t> awaited{0};   // 1 + the cell the sink sleeps on, or 0
    std::atomic<int> sleepers{0};                 // workers asleep, or about to be
    std::atomic<uint32_t> workSignal{0};          // bumped to wake the sleepers
    std::atomic<bool> closing{false};

    auto workAvailable = [&] {
        return closing.load() || claimed.load(std::memory_order_relaxed) < published.load();
    };
    auto waitForWork = [&] {
        // Counted before the last look, so that a publish after it sees a
        // sleeper and wakes it.
        sleepers.fetch_add(1);
        uint32_t signal = workSignal.load();
        if (!workAvailable()) {
            workSignal.wait(signal);
        }
        sleepers.fetch_sub(1);
    };
    auto worker = [&] {
        while (!closing.load(std::memory_order_relaxed)) {
            size_t first = claimed.load(std::memory_order_relaxed);
            size_t end = published.load(std::memory_order_acquire);
            if (first >= end) {
                waitForWork();
                continue;
            }
            // A share of what waits, so that every worker gets some.
            size_t take =
                std::clamp<size_t>((end - first) / static_cast<size_t>(jobs), 1, MostPerClaim);
            if (!claimed.compare_exchange_weak(first, first + take, std::memory_order_acquire,
                                               std::memory_order_relaxed)) {
                continue;
            }
            for (size_t sequence = first; sequence < first + take; ++sequence) {
                Cell& cell = cellOf(sequence);
                cell.result.emplace(work(cell.item));
                // Both in one order with the sink's two steps below, so
                // that one of them sees the other: the sink its result, or
                // this worker that the sink sleeps.
                cell.state.store(CellState::Done);
                if (awaited.load() == sequence + 1) {
                    cell.state.notify_one();
                }
            }
        }
    };
    auto publish = [&](size_t count) {
        published.store(count);
        if (sleepers.load() > 0) {
            workSignal.fetch_add(1);
            workSignal.notify_all();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(jobs));
    for (int i = 0; i < jobs; ++i) {
        workers.emplace_back(worker);
    }

    // Cells are published in steps as they are filled, so that the workers
    // start before a long fill ends; results are taken a few at a time, so
    // that the window is filled again while the workers still have work.
    const size_t publishStep = std::max<size_t>(static_cast<size_t>(jobs) * MostPerClaim, 1);
    const size_t drainStep = std::max<size_t>(window / 8, 1);
    size_t given = 0; // cells filled from the source
    size_t taken = 0; // results handed to the sink
    bool sourceDone = false;
    bool stopped = false;
    while (!stopped) {
        // The source runs while the workers work: it may block on the file
        // system. The cell it fills was emptied by the sink.
        while (!sourceDone && given - taken < window) {
            if (!source(cellOf(given).item)) {
                sourceDone = true;
                break;
            }
            ++given;
            if (given - published.load(std::memory_order_relaxed) >= publishStep) {
                publish(given);
            }
        }
        if (given != published.load(std::memory_order_relaxed)) {
            publish(given);
        }
        if (taken == given) {
            break;
        }
        Cell& head = cellOf(taken);
        if (head.state.load(std::memory_order_acquire) != CellState::Done) {
            idle();
            awaited.store(taken + 1);
            while (head.state.load() != CellState::Done) {
                head.state.wait(CellState::Free, std::memory_order_acquire);
            }
            awaited.store(0);
        }
        for (size_t n = 0; n < drainStep && taken < given; ++n) {
            Cell& cell = cellOf(taken);
            if (cell.state.load(std::memory_order_acquire) != CellState::Done) {
                break;
            }
            Result result = std::move(*cell.result);
            cell.result.reset();
            cell.state.store(CellState::Free, std::memory_order_relaxed);
            ++taken;
            if (!sink(std::move(result))) {
                stopped = true;
                break;
            }
        }
    }

    closing.store(true);
    workSignal.fetch_add(1);
    workSignal.notify_all();
    for (std::thread& thread : workers) {
        thread.join();
    }
}
