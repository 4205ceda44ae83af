#pragma once

#include "engine/base/port.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// The placements whose rewarded videos pay for something. The numbers are the ones that reports and saved
/// records carry.
enum class RewardedVideoTarget {
    /// 60 energy from the shop, a few times a day.
    Energy_60 = 1,
    ResearchSpeedup = 2,
    FishingSpeedup = 3,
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
    /// Plays the video; true only when the player watched it to the end.
    virtual Task<bool> Show(RewardedVideoTarget target) = 0;
};

}  // namespace quoffles
