/*
 * Plays rewarded videos and keeps the daily counts. Play creates a Showing that the SDK callbacks
 * share, and mutes the game once the request is accepted. Reward and close may come in either
 * order, so each marks the Showing and the later one finishes it; a close without a reward waits a
 * moment before End reports failure. m_Showing is the current show, and callbacks clear it only if
 * it is still theirs. Counts live in memory, with the energy count mirrored to storage, and a new
 * day is noticed when a count is read.
 */
#include "economy/ads/rewarded_ad_service.h"

#include "core/clock/game_clock.h"
#include "core/storage/istorage.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "sdk/admin/admin_service.h"
#include "sdk/ads/advertisement.h"
#include "sdk/facade/corvane.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

constexpr RewardedVideoTarget kTargets[] = {
    RewardedVideoTarget::Energy_60,      RewardedVideoTarget::ResearchSpeedup,
    RewardedVideoTarget::FishingSpeedup, RewardedVideoTarget::DoubleDailyBonus,
    RewardedVideoTarget::ForgeSpeedup,   RewardedVideoTarget::MineSpeedup,
};

constexpr int kSecondsADay = 24 * 60 * 60;

Sound::SoundEffect* SoundEngine() {
    const Handle<SoundProxy>& proxy = SoundProxy::Instance();
    return proxy ? &proxy->SoundEngine() : nullptr;
}

/// The game day runs from 03:00 to 03:00 at UTC+3, so it begins at midnight UTC.
int DayStartOf(int serverTime) {
    // Division rounds toward zero, so negative times are shifted to round down: -1 gives day -1,
    // which starts at -86400.
    const int day =
        serverTime >= 0 ? serverTime / kSecondsADay : (serverTime - kSecondsADay + 1) / kSecondsADay;
    return day * kSecondsADay;
}

}  // namespace

/// One show, from the request to its end.
struct RewardedAdService::Showing {
    RewardedVideoTarget target;
    std::function<void(bool)> onUserRewarded;
    // Empty for the callback form of Show, which hears of rewards only.
    std::function<void()> onEnded;
    /// The master mute before the video, which its end puts back.
    bool wasMuted = false;
    // True once this show has no mute left to undo: it was restored, refused or replaced.
    bool soundRestored = false;
    bool closed = false;
    bool rewarded = false;
    // Makes End report at most once.
    bool ended = false;
};

RewardedAdService::RewardedAdService(IStorage& storage) : m_Storage(storage) {}

std::string_view RewardedAdService::PlacementOf(RewardedVideoTarget target) {
    switch (target) {
        case RewardedVideoTarget::Energy_60:
            return "Energy_60";
        case RewardedVideoTarget::ResearchSpeedup:
            return "ResearchSpeedup";
        case RewardedVideoTarget::FishingSpeedup:
            return "FishingSpeedup";
        case RewardedVideoTarget::DoubleDailyBonus:
            return "DoubleDailyBonus";
        case RewardedVideoTarget::ForgeSpeedup:
            return "ForgeSpeedup";
        case RewardedVideoTarget::MineSpeedup:
            return "MineSpeedup";
    }
    throw std::invalid_argument(fmt::format("bad target='{0}'", static_cast<int>(target)));
}

bool RewardedAdService::UseTestUnitID() {
    return AdminService::FeaturesOn();
}

void RewardedAdService::OnAwake() {
    // Only the energy count is read back; the other placements start from 0. It is loaded before
    // the port is provided, so nobody reads a count too early.
    m_RewardsCount[RewardedVideoTarget::Energy_60] = m_Storage->GetValue(kEnergyCountKey, 0);
    Port<RewardedVideos>::Provide(*this);
}

void RewardedAdService::Start() {
    Advertisement::OnRewardedVideoAvailabilityChangedEvent().Connect(*this, [this](bool available) {
        // Without listeners the news is dropped, not kept for later ones.
        if (!available || !evRewardedVideoAsLoaded.HasHandlers()) return;
        for (const RewardedVideoTarget target : kTargets) evRewardedVideoAsLoaded.Raise(target);
    });
}

void RewardedAdService::OnDestroy() {
    // A video still on the screen gives the sound back when it closes, through its own callbacks; only the
    // awaiting callers are told here.
    if (const auto show = std::exchange(m_Showing, nullptr)) End(show);
    Singleton::OnDestroy();
}

bool RewardedAdService::IsAdLoaded(RewardedVideoTarget /*target*/) const {
    return Advertisement::IsRewardedVideoAvailable();
}

Task<bool> RewardedAdService::Show(RewardedVideoTarget target) {
    Promise<bool> watched;
    // The lambdas hold copies of the promise, because this method returns while the video is still
    // playing.
    Play(target, [watched](bool) { watched.Resolve(true); }, [watched] { watched.Resolve(false); });
    return watched.GetTask();
}

void RewardedAdService::Show(RewardedVideoTarget target, std::function<void(bool)> onUserRewarded) {
    Play(target, std::move(onUserRewarded), nullptr);
}

void RewardedAdService::Play(RewardedVideoTarget target, std::function<void(bool)> onUserRewarded,
                             std::function<void()> onEnded) {
    const std::string placement(PlacementOf(target));
    auto show = std::make_shared<Showing>(Showing{target, std::move(onUserRewarded), std::move(onEnded)});
    Sound::SoundEffect* sound = SoundEngine();
    // A show that this one replaces will never close, so its mute is the one to come back to.
    show->wasMuted =
        m_Showing && !m_Showing->soundRestored ? m_Showing->wasMuted : sound && sound->MasterMuted();

    // The SDK may call back after the service is gone. The callbacks therefore check this handle,
    // and own the Showing themselves so that the sound can still be restored.
    const Handle<RewardedAdService> self = this;
    const bool accepted = Advertisement::ShowRewardedVideo(
        [self, show](const Ads::RewardedVideoReward&) {
            if (self) self->OnRewarded(show);
        },
        placement,
        [self, show] {
            if (self) {
                self->OnClosed(show);
            } else {
                RestoreSound(*show);
            }
        },
        [self, show] {
            RestoreSound(*show);
            if (self) self->OnFailed(show);
        });
    if (!accepted) {
        // Ads off, or the SDK or its ads not started: nothing was shown and nothing will come, and the sound
        // and any show still on the screen are left as they were.
        show->soundRestored = true;
        End(show);
        return;
    }
    // The SDK has dropped the callbacks of the show before. A show that failed at once is over already.
    const std::shared_ptr<Showing> replaced = std::exchange(m_Showing, show->soundRestored ? nullptr : show);
    if (replaced) {
        // Set before End, so that a stray callback of the old show cannot unmute the game under
        // the new video.
        replaced->soundRestored = true;
        End(replaced);
    }
    // Muting waits for acceptance, so a refused request never touches the sound.
    if (!show->soundRestored && sound) sound->SetMasterMuted(true);
}

void RewardedAdService::OnRewarded(const std::shared_ptr<Showing>& show) {
    Log::Info("[AdService] OnReward callback");
    // Set before the caller's code runs, so that from here on End can no longer report this show
    // as unwatched.
    show->rewarded = true;
    if (show->onUserRewarded) Guarded([&] { show->onUserRewarded(show->closed); });
    CountView(show->target);
    if (!UseTestUnitID()) {
        Corvane::SendEventWithMMP("af_ad_rewarded", {{"target", std::string(PlacementOf(show->target))}});
    }
    // Only the first reward sets the day's start; later changes come from GetTodaysRewardsAmount.
    if (m_Storage->GetValue(kDayStartKey, 0) == 0) m_Storage->SetValue(kDayStartKey, Utils::ServerTime(true));
    show->ended = true;
    // If the video is still open, the show stays current and OnClosed clears it.
    if (m_Showing == show && show->closed) m_Showing = nullptr;
}

void RewardedAdService::OnClosed(const std::shared_ptr<Showing>& show) {
    Log::Info("[AdService] OnClose callback");
    show->closed = true;
    RestoreSound(*show);
    if (show->rewarded) {
        if (m_Showing == show) m_Showing = nullptr;
        return;
    }
    StartRoutine(WaitForLateReward(show));
}

// Takes the pointer by value, since a reference could dangle once the coroutine is suspended.
Routine RewardedAdService::WaitForLateReward(std::shared_ptr<Showing> show) {
    co_await RealSeconds(kLateRewardSeconds);
    // The reward may have come during the wait, and OnRewarded has then finished the show.
    if (show->rewarded) co_return;
    // Another show may have started meanwhile, and it must stay current.
    if (m_Showing == show) m_Showing = nullptr;
    End(show);
}

void RewardedAdService::OnFailed(const std::shared_ptr<Showing>& show) {
    if (m_Showing == show) m_Showing = nullptr;
    End(show);
}

void RewardedAdService::End(const std::shared_ptr<Showing>& show) {
    if (show->rewarded || std::exchange(show->ended, true)) return;
    // The callback is moved out before it runs, so whatever it captured is released afterwards.
    if (const auto onEnded = std::exchange(show->onEnded, nullptr)) Guarded(onEnded);
}

void RewardedAdService::RestoreSound(Showing& show) {
    // The flag is set even when there is no sound engine, so one attempt is all a show gets.
    if (std::exchange(show.soundRestored, true)) return;
    if (Sound::SoundEffect* sound = SoundEngine()) sound->SetMasterMuted(show.wasMuted);
}

// ---- Counting

void RewardedAdService::CountView(RewardedVideoTarget target) {
    ++m_RewardsCount[target];
    StoreEnergyCount();
}

void RewardedAdService::StoreEnergyCount() const {
    m_Storage->SetValue(kEnergyCountKey, CountOf(RewardedVideoTarget::Energy_60));
}

int RewardedAdService::CountOf(RewardedVideoTarget target) const {
    const auto found = m_RewardsCount.find(target);
    return found == m_RewardsCount.end() ? 0 : found->second;
}

int RewardedAdService::GetTodaysRewardsAmount(RewardedVideoTarget target) const {
    if (const int dayBegan = m_Storage->GetValue(kDayStartKey, 0); dayBegan != 0) {
        const int now = Utils::ServerTime(true);
        // dayBegan is the time of the first reward or of the last reset, not midnight. With 100000
        // stored, a time of 150000 has its day start at 86400 and keeps the counts; 172800 starts
        // a new day and clears them.
        if (DayStartOf(now) >= dayBegan) {
            m_Storage->SetValue(kDayStartKey, now);
            m_Storage->SetValue(kEnergyCountKey, 0);
            m_RewardsCount.clear();
        }
    }
    // Memory overrules storage: each read writes the energy count back, which is 0 after a reset.
    StoreEnergyCount();
    return CountOf(target);
}

}  // namespace quoffles
