#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

namespace quoffles::baker {

/// Runs work(0) to work(count - 1) on all cores. Failures do not stop the rest: they are thrown together
/// at the end, a line each, so that one bake reports every bad source.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

template <class Items, class Work>
void ForEachInParallel(Items& items, Work work) {
    InParallel(std::size(items), [&](std::size_t index) { work(items[index]); });
}

/// Runs `work`, and puts `culprit` in front of the message of whatever it throws.
template <class Work>
auto Blaming(const std::string& culprit, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(culprit + ": " + error.what());
    }
}

}  // namespace quoffles::baker
