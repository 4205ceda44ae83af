#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/values/nkind.h"
#include "economy/ads/rewarded_videos.h"

namespace quoffles::Speedups {

using TimeSpan = std::chrono::duration<double>;

/// One way to shorten a running timer, offered by the timer's owner in the speed-up dialog. The dialog only
/// hands back the chosen one: the owner takes its price, asks it how much time to skip and applies that.
/// Immutable, and made anew for each showing.
class Speeduper {
public:
    virtual ~Speeduper() = default;

    /// The offer's name and the name of its icon.
    const std::string& Kind() const { return m_Kind; }
    /// Percent of the whole time for a simple offer, whole seconds for a video.
    int Value() const { return m_Value; }

    /// What to skip of `remaining`, never more than that.
    virtual TimeSpan CalculateTimeDelta(TimeSpan total, TimeSpan remaining) const = 0;

    /// A tenth of the whole time for `price`; `name` is the price's item, so the icon is the item's.
    static std::shared_ptr<const Speeduper> TenPercentSpeedup(std::string name, NKind price);
    /// All that is left, for gold.
    static std::shared_ptr<const Speeduper> GoldSpeedup(std::string name, int golds);

protected:
    Speeduper(std::string kind, int value) : m_Kind(std::move(kind)), m_Value(value) {}

private:
    std::string m_Kind;
    int m_Value;
};

class SimpleSpeeduper final : public Speeduper {
public:
    /// Throws std::invalid_argument for a value outside 0..100.
    SimpleSpeeduper(std::string kind, int value, NKind price);

    const NKind& Price() const { return m_Price; }
    TimeSpan CalculateTimeDelta(TimeSpan total, TimeSpan remaining) const override;

private:
    NKind m_Price;
};

class RewardedVideoSpeeduper final : public Speeduper {
public:
    /// `amount` is kept in whole seconds.
    RewardedVideoSpeeduper(RewardedVideoTarget target, TimeSpan amount);

    RewardedVideoTarget VideoTarget() const { return m_Target; }
    /// The total is ignored: a video skips a fixed time.
    TimeSpan CalculateTimeDelta(TimeSpan total, TimeSpan remaining) const override;

private:
    RewardedVideoTarget m_Target;
};

}  // namespace quoffles::Speedups
