/*
 * Stands in for the rewarded video service and leaves the outcome to public fields. The awaited
 * Show polls `ended` and then returns `watched`, while the callback Show stores its callback until
 * Reward runs it.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "economy/ads/rewarded_videos.h"
#include "engine/base/port.h"
#include "engine/tasks/waits.h"

namespace quoffles {

/// A video service whose videos end when the test says so.
class FakeVideos final : public Object, public RewardedVideos {
public:
    FakeVideos() { Port<RewardedVideos>::Provide(*this); }

    bool IsAdLoaded(RewardedVideoTarget) const override { return loaded; }
    int GetTodaysRewardsAmount(RewardedVideoTarget) const override { return 0; }
    Signal<RewardedVideoTarget>& evRewardedVideoAdLoaded() override { return m_Loaded; }
    Task<bool> Show(RewardedVideoTarget target) override {
        shown.push_back(target);
        // The flag is not reset here, so once it is true later shows finish without waiting for
        // another change.
        co_await Until([this] { return ended; });
        co_return watched;
    }
    void Show(RewardedVideoTarget target, std::function<void(bool)> onUserRewarded) override {
        shown.push_back(target);
        m_OnRewarded = std::move(onUserRewarded);
    }
    /// Grants the reward of the last show that took a callback.
    void Reward(bool alreadyClosed = true) {
        // Emptying the member before the call makes a second Reward do nothing, and lets the
        // callback start a new show whose callback is kept.
        if (auto onRewarded = std::exchange(m_OnRewarded, {})) onRewarded(alreadyClosed);
    }

    bool loaded = true;
    bool ended = false;
    bool watched = true;
    std::vector<RewardedVideoTarget> shown;

private:
    Signal<RewardedVideoTarget> m_Loaded;
    std::function<void(bool)> m_OnRewarded;
};

}  // namespace quoffles
