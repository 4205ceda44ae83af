#pragma once

#include <functional>

#include "engine/base/port.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// The placements whose rewarded videos pay for something. The numbers are the ones that reports and saved
/// records carry, and the names are the placements that the ad network is asked for.
enum class RewardedVideoTarget {
    /// 60 energy from the shop, a few times a day.
    Energy_60 = 1,
    ResearchSpeedup = 2,
    FishingSpeedup = 3,
    /// Twice the daily gift.
    DoubleDailyBonus = 4,
    ForgeSpeedup = 5,
    MineSpeedup = 6,
};

/// Provided by the rewarded-video service. Without it no video is ever loaded, so an offer that a video
/// pays for stays on the screen but cannot be taken.
class RewardedVideos {
public:
    virtual ~RewardedVideos() = default;

    virtual bool IsAdLoaded(RewardedVideoTarget target) const = 0;
    /// The rewards that the placement has granted since the day began.
    virtual int GetTodaysRewardsAmount(RewardedVideoTarget target) const = 0;
    /// Raised when a video for that placement has become ready.
    virtual Signal<RewardedVideoTarget>& evRewardedVideoAdLoaded() = 0;
    /// Plays the video; true only when the player watched it to the end. False when it was closed early,
    /// failed, or could not be shown at all.
    virtual Task<bool> Show(RewardedVideoTarget target) = 0;
    /// Plays the video and calls `onUserRewarded` when, and only when, the reward is granted, with whether
    /// the player had already closed the video by then.
    virtual void Show(RewardedVideoTarget target, std::function<void(bool alreadyClosed)> onUserRewarded) = 0;
};

}  // namespace quoffles
