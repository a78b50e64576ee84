#pragma once

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bake {

namespace detail {

/// Threads that may still be started, shared by every loop so that loops inside loops do not start one for each core
/// each. The calling thread of a loop always works too, so a loop finishes even when none is spare.
inline std::atomic<int> gSpareThreads = std::max<int>(1, std::thread::hardware_concurrency()) - 1;

inline bool TakeSpareThread() {
    for (int spare = gSpareThreads; spare > 0;)
        if (gSpareThreads.compare_exchange_weak(spare, spare - 1)) return true;
    return false;
}

}  // namespace detail

/// Calls `work` with every index below `count`, on the cores that are free, taking more as they come free. When calls
/// fail, the others still run, and the failure of the lowest index is thrown, so the message does not depend on timing.
template <class Work>
void ParallelFor(int count, const Work& work) {
    std::atomic<int> next = 0;
    std::vector<std::optional<std::runtime_error>> failures(std::max(count, 0));
    const auto run = [&](int i) {
        try {
            work(i);
        } catch (const std::runtime_error& error) {
            failures[i] = error;
        }
    };
    const auto drain = [&] {
        for (int i = next++; i < count; i = next++) run(i);
    };
    std::vector<std::jthread> helpers;
    for (int i = next++; i < count; i = next++) {
        while (static_cast<int>(helpers.size()) < count - i - 1 && detail::TakeSpareThread())
            helpers.emplace_back(drain);
        run(i);
    }
    const int started = static_cast<int>(helpers.size());
    helpers.clear();
    detail::gSpareThreads += started;
    for (const std::optional<std::runtime_error>& failure : failures)
        if (failure) throw *failure;
}

}  // namespace bake
