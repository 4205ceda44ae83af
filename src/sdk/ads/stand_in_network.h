#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/ads/ad_network.h"

namespace quoffles::Ads {

/// The ad network that the game ships with: it shows a short clip of the game's own art, plainly marked as a
/// stand-in, that sells nothing and sends nothing anywhere. A rewarded video pays once its countdown has run
/// out, and the player may close it at any time before, for nothing. Interstitials are the same clip without
/// a reward; a banner is a strip that says what it is. It lives on the SDK's node and provides AdNetwork.
class StandInAdNetwork final : public Component, public AdNetwork {
public:
    static constexpr std::string_view kAppKey = "stand-in";
    /// How long a rewarded video runs before it pays, and an interstitial before it says that it may go.
    static constexpr float kVideoSeconds = 5;
    static constexpr float kInterstitialSeconds = 3;
    /// How long it takes to have the next ad ready.
    static constexpr double kLoadSeconds = 1.5;
    /// The error of a show without an ad ready.
    static constexpr int kNoFillCode = 509;

    std::string SettingsAppKey() const override { return std::string(kAppKey); }
    void SetUserId(const std::string& id) override { m_UserId = id; }
    void Init(const std::string& appKey) override;
    void SetPauseGame(bool pause) override { m_PauseGame = pause; }
    std::string AdvertiserId() const override;
    void OnApplicationPause(bool /*paused*/) override {}

    bool IsRewardedVideoAvailable() const override { return m_RewardedReady; }
    void ShowRewardedVideo() override { ShowRewardedVideo("DefaultRewardedVideo"); }
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialReady() const override { return m_InterstitialReady; }

    void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    /// Whether an ad covers the screen.
    bool IsShowing() const { return static_cast<bool>(m_Screen); }

private:
    void Wake() override;
    void OnDestroy() override;

    Routine LoadRewardedVideo();
    Routine LoadInterstitialAd();
    /// Covers the screen with the clip; `onCountedDown` comes when the countdown has run out, `onClosed`
    /// when the player closes it.
    void Cover(float seconds, bool rewarded, std::function<void()> onCountedDown,
               std::function<void()> onClosed);
    void Uncover();

    std::string m_UserId;
    bool m_Initialized = false;
    bool m_PauseGame = false;
    float m_ScaleBeforeShow = 1;

    bool m_RewardedReady = false;
    bool m_RewardedLoading = false;
    bool m_InterstitialReady = false;
    bool m_InterstitialLoading = false;

    Handle<Node> m_Screen;
    Handle<Node> m_Banner;
};

}  // namespace quoffles::Ads
