#pragma once

#include <string>

#include "engine/base/signal.h"

namespace quoffles::Ads {

/// The ad network that the mediation agent drives. The game ships with a stand-in of its own
/// (StandInAdNetwork), which provides this port; without a provider the ads do not start.
class AdNetwork {
public:
    /// What the network tells about the ad of an event. The agent passes none of it on.
    struct AdInfo {
        std::string adUnit;
        std::string placement;
    };
    /// A placement as the network is set up: the reward that a watched video of it grants.
    struct Placement {
        std::string name;
        std::string rewardName;
        int rewardAmount = 0;
    };
    struct Error {
        int code = 0;
        std::string description;
    };
    enum class BannerSize { Banner, Large, Rectangle, Smart };
    /// Numbered as the agent's positions.
    enum class BannerPosition { Top = 1, Bottom = 2 };

    virtual ~AdNetwork() = default;

    /// The application key of the network's own settings, for a build whose SDK settings name none.
    virtual std::string SettingsAppKey() const = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Init(const std::string& appKey) = 0;
    /// Whether the game stands still while an ad is on the screen.
    virtual void SetPauseGame(bool pause) = 0;
    virtual std::string AdvertiserId() const = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    Signal<> evInitializationCompleted;

    Signal<AdInfo> evRewardedVideoAvailable;
    Signal<> evRewardedVideoUnavailable;
    Signal<AdInfo> evRewardedVideoOpened;
    Signal<Placement, AdInfo> evRewardedVideoRewarded;
    Signal<Error, AdInfo> evRewardedVideoShowFailed;
    Signal<AdInfo> evRewardedVideoClosed;
    Signal<Error> evRewardedVideoLoadFailed;

    Signal<AdInfo> evInterstitialReady;
    Signal<Error> evInterstitialLoadFailed;
    Signal<AdInfo> evInterstitialOpened;
    Signal<AdInfo> evInterstitialShowSucceeded;
    Signal<AdInfo> evInterstitialClosed;
    Signal<Error, AdInfo> evInterstitialShowFailed;

    Signal<AdInfo> evBannerLoaded;
    Signal<Error> evBannerLoadFailed;
    Signal<AdInfo> evBannerScreenDismissed;
    Signal<AdInfo> evBannerScreenPresented;
};

}  // namespace quoffles::Ads
