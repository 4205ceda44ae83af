#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "sdk/ads/agent.h"

namespace quoffles {

class Corvane;

/// The SDK's front for advertising: rewarded videos, interstitials and banners. Game code calls these
/// static members and never an ad network; they check the switches and the SDK's state, hand the request
/// to the agent, and turn its events into the callbacks and signals below. The facade object exists from
/// the SDK's ads step on, and only when the SDK's settings enable advertising. Main thread only.
class Advertisement final : public Object {
public:
    using RewardCallback = std::function<void(const Ads::RewardedVideoReward&)>;

    /// Made by the ads step of the facade's start, once a run.
    static void StartAds(Corvane& parent);
    /// The same with an agent of the caller's choice, such as the simulated one.
    static void StartAds(Corvane& parent, std::unique_ptr<Ads::IAgent> agent);
    /// Empty until the ads have started.
    static const Handle<Advertisement>& Instance();

    /// Called on every pause and resume once the ads have started.
    void OnAppPause(bool paused);
    /// The advertiser id.
    std::string GetId();

    // ---- Switches. They are all on at launch; the first three are also written to the preferences.

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static bool EnabledInterstitials();
    static void SetEnabledInterstitials(bool enabled);
    static bool EnabledRewarded();
    static void SetEnabledRewarded(bool enabled);
    static bool EnabledBanner();
    static void SetEnabledBanner(bool enabled);

    // ---- Rewarded videos

    /// The SDK has started, both switches are on, and the agent has a video.
    static bool IsRewardedVideoAvailable();
    /// Plays a video. Each callback may be empty; they replace those of a show still pending. A reward
    /// reported after the close still reaches `onReward`, while a failed show calls only `onFailed`. Returns
    /// false, calling nothing, when the request is refused: by a switch, or before the SDK or the ads have
    /// started.
    static bool ShowRewardedVideo(RewardCallback onReward, std::optional<std::string> placement,
                                  std::function<void()> onClosed, std::function<void()> onFailed);

    // ---- Interstitials

    static void ShowInterstitialAd();
    static bool IsInterstitialReady();
    /// Consults no switch.
    static void LoadInterstitial();

    // ---- Banners

    static void LoadBanner(Ads::BannerSize size, Ads::BannerPosition position, const std::string& placement);
    static void DisplayBanner();
    static void HideBanner();
    /// Checks nothing: only once the ads have started.
    static void DestroyBanner();

    // ---- What happens. The signals outlive the facade object and may be joined before it exists.

    /// True while a rewarded video or an interstitial is on the screen. A plain callback, set or cleared.
    static void SetOnShow(std::function<void(bool shown)> onShow);
    static Signal<bool>& OnRewardedVideoAvailabilityChangedEvent();
    static Signal<>& OnInterstitialReadyEvent();
    static Signal<>& OnInterstitialClosedEvent();
    static Signal<Ads::AdvertisementError>& OnInterstitialLoadFailedEvent();
    static Signal<Ads::AdvertisementError>& OnInterstitialShowFailedEvent();
    static Signal<>& OnBannerLoaded();

    /// The device's count of rewarded and interstitial views, kept in the preferences.
    static constexpr std::string_view CV_AD_VIEW_KEY = "cv_ad_view";

    Advertisement(Corvane& parent, std::unique_ptr<Ads::IAgent> agent);
    ~Advertisement() override;

    Ads::IAgent& Agent() const { return *m_Agent; }

private:
    void SubscribeRewarded();
    void SubscribeInterstitial();
    void SubscribeBanner();
    void OnRewardedOpened();
    void OnRewarded(const Ads::RewardedVideoReward& reward);
    void OnRewardedShowFailed(const Ads::AdvertisementError& error);
    void OnRewardedClosed();
    void CountAdView();

    Handle<Corvane> m_Parent;
    std::unique_ptr<Ads::IAgent> m_Agent;

    RewardCallback m_OnReward;
    std::function<void()> m_OnClosed;
    std::function<void()> m_OnFailed;

    bool m_RewardedSubscribed = false;
    bool m_InterstitialSubscribed = false;
    bool m_BannerSubscribed = false;
};

}  // namespace quoffles
