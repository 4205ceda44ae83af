/*
 * Builds the speed-up offers and works out how much time each one skips. A simple offer takes a
 * percentage of the whole time and a video a fixed number of seconds, both capped by what remains.
 */
#include "economy/speedups/speeduper.h"

#include <algorithm>
#include <stdexcept>

namespace quoffles::Speedups {

std::shared_ptr<const Speeduper> Speeduper::TenPercentSpeedup(std::string name, NKind price) {
    return std::make_shared<SimpleSpeeduper>(std::move(name), 10, std::move(price));
}

std::shared_ptr<const Speeduper> Speeduper::GoldSpeedup(std::string name, int golds) {
    return std::make_shared<SimpleSpeeduper>(std::move(name), 100, NKind{"Gold", golds});
}

SimpleSpeeduper::SimpleSpeeduper(std::string kind, int value, NKind price)
    : Speeduper(std::move(kind), value) {
    if (value < 0 || value > 100)
        throw std::invalid_argument("Speedup: value argument must lay in range [0; 100]");
    m_Price = std::move(price);
}

TimeSpan SimpleSpeeduper::CalculateTimeDelta(TimeSpan total, TimeSpan remaining) const {
    // The share is of the whole time, not of the rest: 10 percent of 600 seconds is 60, but with
    // 45 left only 45 are skipped.
    const TimeSpan share{total.count() * Value() / 100.0};
    return std::min(remaining, share);
}

// The cast drops the fraction, so 90.7 seconds are kept as 90.
RewardedVideoSpeeduper::RewardedVideoSpeeduper(RewardedVideoTarget target, TimeSpan amount)
    : Speeduper("RewardedVideo", static_cast<int>(amount.count())), m_Target(target) {}

TimeSpan RewardedVideoSpeeduper::CalculateTimeDelta(TimeSpan, TimeSpan remaining) const {
    return std::min(remaining, TimeSpan{static_cast<double>(Value())});
}

}  // namespace quoffles::Speedups
