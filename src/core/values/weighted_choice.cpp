/*
 * Picks an index at random in proportion to integer weights, summing them in 64 bits.
 */
#include "core/values/weighted_choice.h"

#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles::Utils {

int RandomIndex(std::span<const int> probabilities) {
    if (probabilities.empty()) return -1;

    const auto total = std::accumulate(probabilities.begin(), probabilities.end(), std::int64_t{0});
    auto rest = total > 0 ? static_cast<std::int64_t>(Service<Random>().Index(total)) : 0;
    // With weights {2, 0, 3} and a draw of 2, rest goes 0, 0, -3, so index 2 wins; a zero weight
    // is never chosen.
    for (int i = 0; i < std::ssize(probabilities); ++i) {
        rest -= probabilities[i];
        if (rest < 0) return i;
    }
    throw std::runtime_error("RandomIndex: Can't be here");
}

}  // namespace quoffles::Utils
