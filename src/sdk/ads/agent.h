#pragma once

#include <string>

#include "engine/base/signal.h"
#include "sdk/ads/ad_types.h"

namespace quoffles {
struct CorvaneSettings;
}

namespace quoffles::Ads {

/// The one object through which the advertisement facade reaches an ad network. Its events are raised
/// on the thread on which the network delivers them, which must be the main one.
class IAgent {
public:
    virtual ~IAgent() = default;

    // ---- Start

    virtual void Init(const CorvaneSettings& settings, const std::string& uuid) = 0;
    virtual Signal<>& OnSdkInitializationCompletedEvent() = 0;
    virtual std::string GetAdvertiserId() = 0;
    virtual void OnAppPause(bool paused) = 0;

    // ---- Interstitials

    virtual Signal<>& OnInterstitialReadyEvent() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual Signal<AdvertisementError>& OnInterstitialLoadFailedEvent() = 0;
    virtual Signal<>& OnInterstitialOpenedEvent() = 0;
    virtual Signal<>& OnInterstitialShowSucceededEvent() = 0;
    virtual Signal<AdvertisementError>& OnInterstitialShowFailedEvent() = 0;
    virtual Signal<>& OnInterstitialClosedEvent() = 0;

    // ---- Rewarded videos

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual Signal<>& OnRewardedVideoAvailableEvent() = 0;
    virtual Signal<>& OnRewardedVideoUnavailableEvent() = 0;
    /// The default placement.
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual Signal<>& OnRewardedVideoOpenedEvent() = 0;
    virtual Signal<RewardedVideoReward>& OnRewardedVideoRewardedEvent() = 0;
    virtual Signal<AdvertisementError>& OnRewardedVideoShowFailedEvent() = 0;
    virtual Signal<>& OnRewardedVideoClosedEvent() = 0;
    virtual Signal<AdvertisementError>& OnRewardedVideoLoadFailedEvent() = 0;

    // ---- Banners

    /// Throws std::out_of_range, naming the argument, for a size or position outside its enumeration.
    virtual void LoadBanner(BannerSize bannerSize, BannerPosition pos, const std::string& placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual Signal<>& OnBannerLoadedEvent() = 0;
    virtual Signal<AdvertisementError>& OnBannerLoadFailedEvent() = 0;
    virtual Signal<>& OnBannerScreenDismissedEvent() = 0;
    virtual Signal<>& OnBannerScreenPresentedEvent() = 0;
};

}  // namespace quoffles::Ads
