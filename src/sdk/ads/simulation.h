#pragma once

#include "engine/tasks/task.h"
#include "sdk/ads/agent_signals.h"

namespace quoffles::Ads {

/// An agent that plays every ad's life out by itself, one frame a step, with no network: for tests and
/// for builds without one. Its routines run on the SDK facade's node. It is always ready, never fails and
/// never tells of its start or of availability.
class Simulation : public AgentSignals {
public:
    void Init(const CorvaneSettings& /*settings*/, const std::string& /*uuid*/) override {}
    std::string GetAdvertiserId() override { return "fake_advertisement_id"; }
    void OnAppPause(bool /*paused*/) override {}

    void ShowInterstitial() override;
    bool IsInterstitialReady() override { return true; }
    void LoadInterstitial() override;

    bool IsRewardedVideoAvailable() override { return true; }
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(const std::string& /*placement*/) override { ShowRewardedVideo(); }

    void LoadBanner(BannerSize /*bannerSize*/, BannerPosition /*pos*/,
                    const std::string& /*placement*/) override;
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

private:
    void Run(Routine routine);
    Routine PlayRewardedVideo();
    Routine PlayInterstitial();
    Routine AfterAFrame(Signal<> Simulation::* event);
};

}  // namespace quoffles::Ads
