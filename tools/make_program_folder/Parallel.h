#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace vuvudi::tree {

// Runs job(i) for every i in [0, count) on all cores; returns when every job is done.
inline void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    const std::size_t workers =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (std::size_t w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    for (auto& t : threads) t.join();
}

}  // namespace vuvudi::tree
