#pragma once

#include "sdk/ads/agent_signals.h"

namespace quoffles::Ads {

class AdNetwork;

/// The agent of the ad network (the port AdNetwork): each operation is one call into the network and each
/// event one of the network's, passed on.
class ISAgent final : public AgentSignals {
public:
    /// Throws when no network provides the port.
    ISAgent();

    void Init(const CorvaneSettings& settings, const std::string& uuid) override;
    /// The network's own signal.
    Signal<>& OnSdkInitializationCompletedEvent() override;
    std::string GetAdvertiserId() override;
    void OnAppPause(bool paused) override;

    void ShowInterstitial() override;
    bool IsInterstitialReady() override;
    void LoadInterstitial() override;

    bool IsRewardedVideoAvailable() override;
    /// The network's own signal.
    Signal<>& OnRewardedVideoUnavailableEvent() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadBanner(BannerSize bannerSize, BannerPosition pos, const std::string& placement) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

private:
    AdNetwork& Network() const;

    Handle<AdNetwork> m_Network;
};

}  // namespace quoffles::Ads
