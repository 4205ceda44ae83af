#pragma once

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
        co_await Until([this] { return ended; });
        co_return watched;
    }

    bool loaded = true;
    bool ended = false;
    bool watched = true;
    std::vector<RewardedVideoTarget> shown;

private:
    Signal<RewardedVideoTarget> m_Loaded;
};

}  // namespace quoffles
