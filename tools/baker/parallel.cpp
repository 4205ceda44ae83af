/*
 * Hands out numbered jobs to threads through an atomic counter and gathers their failures into one
 * exception.
 */
#include "tools/baker/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace quoffles::baker {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // One slot for each job needs no lock and keeps the report in order of index.
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                failures[index] = error.what();
            }
        }
    };
    {
        // The threads are joined where this block ends, before `failures` is read.
        std::vector<std::jthread> helpers;
        // Three jobs on eight cores get two helpers besides the caller.
        const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
        while (helpers.size() + 1 < threads) helpers.emplace_back(drain);
        drain();
    }

    std::string report;
    for (const std::string& failure : failures) {
        if (!failure.empty()) report += (report.empty() ? "" : "\n") + failure;
    }
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace quoffles::baker
