#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "economy/ads/rewarded_videos.h"
#include "engine/scene/singleton.h"

namespace quoffles {

class IStorage;

/// The game's side of rewarded videos: it plays one for a placement with the sound muted, passes the reward
/// on, reports it, and counts each placement's rewards by game day. The energy video's count lives in the
/// player's storage, so that it travels with the valley; the others' in memory only. It lives as long as the
/// shared scene and provides RewardedVideos.
class RewardedAdService final : public Singleton<RewardedAdService>, public RewardedVideos {
public:
    /// The storage keys: today's count of energy videos, and the server time that began its day.
    static constexpr std::string_view kEnergyCountKey = "RewardedVideo_1";
    static constexpr std::string_view kDayStartKey = "RewardedVideo_1_ts";
    /// How long a video that closed without its reward still waits for it before it counts as not watched.
    static constexpr double kLateRewardSeconds = 1;

    explicit RewardedAdService(IStorage& storage);

    /// The placement that the network is asked for: the target's name.
    static std::string_view PlacementOf(RewardedVideoTarget target);

    bool IsAdLoaded(RewardedVideoTarget target) const override;
    /// Begins a new day first when one has begun since the counting day did.
    int GetTodaysRewardsAmount(RewardedVideoTarget target) const override;
    Signal<RewardedVideoTarget>& evRewardedVideoAdLoaded() override { return evRewardedVideoAsLoaded; }
    Task<bool> Show(RewardedVideoTarget target) override;
    void Show(RewardedVideoTarget target, std::function<void(bool alreadyClosed)> onUserRewarded) override;

    /// Admins' videos send no reward reports.
    static bool UseTestUnitID();

    /// Once for each target, in their order, whenever a video has become available.
    Signal<RewardedVideoTarget> evRewardedVideoAsLoaded;

private:
    struct Showing;

    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

    /// `onEnded` comes once, when the show is over without a reward: refused, failed, closed early or
    /// replaced by the next.
    void Play(RewardedVideoTarget target, std::function<void(bool)> onUserRewarded,
              std::function<void()> onEnded);
    void OnRewarded(const std::shared_ptr<Showing>& show);
    void OnClosed(const std::shared_ptr<Showing>& show);
    void OnFailed(const std::shared_ptr<Showing>& show);
    void End(const std::shared_ptr<Showing>& show);
    /// Once a show: puts the master mute back as it was before the video.
    static void RestoreSound(Showing& show);
    Routine WaitForLateReward(std::shared_ptr<Showing> show);

    void CountView(RewardedVideoTarget target);
    void StoreEnergyCount() const;
    int CountOf(RewardedVideoTarget target) const;

    Handle<IStorage> m_Storage;
    mutable std::map<RewardedVideoTarget, int> m_RewardsCount;
    std::shared_ptr<Showing> m_Showing;
};

}  // namespace quoffles
