#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/port.h"
#include "sdk/ads/advertisement.h"
#include "sdk/ads/simulation.h"
#include "sdk/facade/corvane.h"
#include "sdk/facade/ports.h"

namespace quoffles {

/// An ad agent whose events the test raises; it notes what it is asked.
class RecordingAgent final : public Ads::Simulation {
public:
    explicit RecordingAgent(std::vector<std::string>& asked) : m_Asked(asked) {}

    void ShowRewardedVideo() override { m_Asked.push_back("show"); }
    void ShowRewardedVideo(const std::string& placement) override { m_Asked.push_back("show " + placement); }
    void ShowInterstitial() override { m_Asked.push_back("interstitial"); }
    void LoadInterstitial() override { m_Asked.push_back("load interstitial"); }
    bool IsRewardedVideoAvailable() override { return available; }

    bool available = true;

private:
    std::vector<std::string>& m_Asked;
};

/// Starts the SDK's ads with a RecordingAgent, when `startsAds` says so, in place of the game's network.
/// Provide it before the SDK starts.
class RecordingAds final : public Object, public AdvertisementPort {
public:
    RecordingAds() { Port<AdvertisementPort>::Provide(*this); }

    void StartAdvertisement() override {
        if (!startsAds) return;
        auto made = std::make_unique<RecordingAgent>(asked);
        agent = made.get();
        Advertisement::StartAds(*Corvane::Instance(), std::move(made));
    }
    void SetAdvertisementPaused(bool /*paused*/) override {}

    std::vector<std::string> TakeAsked() { return std::exchange(asked, {}); }

    bool startsAds = true;
    RecordingAgent* agent = nullptr;
    std::vector<std::string> asked;
};

}  // namespace quoffles
