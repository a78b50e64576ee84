#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work` with every index below `count`, on all cores. `work` must not throw.
template <class Work>
void ParallelFor(int count, const Work& work) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::jthread> others;
    for (int i = 1; i < std::min<int>(count, std::thread::hardware_concurrency()); ++i) others.emplace_back(drain);
    drain();
}

}  // namespace bake
