/*
 * Adapts the ad network behind the AdNetwork port to the agent interface. Calls go down through
 * Network(), which checks the handle first. Events come up through handlers that the constructor
 * joins: they drop the network's ad info, convert its error and placement types, and raise the
 * inherited signals. Two events skip that relay, initialization completed and rewarded video
 * unavailable, which are handed out as the network's own signals.
 */
#include "sdk/ads/is_agent.h"

#include <stdexcept>

#include "engine/base/port.h"
#include "sdk/ads/ad_network.h"
#include "sdk/settings/corvane_settings.h"

namespace quoffles::Ads {
namespace {

// Copies code and description into the agent's own type, so that subscribers need not know the
// network's.
AdvertisementError Converted(const AdNetwork::Error& error) {
    return {error.code, error.description};
}

}  // namespace

ISAgent::ISAgent() : m_Network(Port<AdNetwork>::Get()) {
    // Checked before the first Connect: with no network the constructor throws here, and no agent
    // with half its events joined comes to exist.
    AdNetwork& network = Network();
    using Info = const AdNetwork::AdInfo&;
    using Error = const AdNetwork::Error&;
    network.evRewardedVideoAvailable.Connect(*this, [this](Info) { m_RewardedAvailable.Raise(); });
    network.evRewardedVideoOpened.Connect(*this, [this](Info) { m_RewardedOpened.Raise(); });
    network.evRewardedVideoRewarded.Connect(*this, [this](const AdNetwork::Placement& placement, Info) {
        // The values go in by position: reward name, amount, then placement name. A placement
        // "daily" paying 5 "coins" is raised as {"coins", 5, "daily"}.
        m_Rewarded.Raise({placement.rewardName, placement.rewardAmount, placement.name});
    });
    network.evRewardedVideoShowFailed.Connect(
        *this, [this](Error error, Info) { m_RewardedShowFailed.Raise(Converted(error)); });
    network.evRewardedVideoClosed.Connect(*this, [this](Info) { m_RewardedClosed.Raise(); });
    network.evRewardedVideoLoadFailed.Connect(
        *this, [this](Error error) { m_RewardedLoadFailed.Raise(Converted(error)); });

    network.evInterstitialReady.Connect(*this, [this](Info) { m_InterstitialReady.Raise(); });
    network.evInterstitialLoadFailed.Connect(
        *this, [this](Error error) { m_InterstitialLoadFailed.Raise(Converted(error)); });
    network.evInterstitialOpened.Connect(*this, [this](Info) { m_InterstitialOpened.Raise(); });
    network.evInterstitialShowSucceeded.Connect(*this, [this](Info) { m_InterstitialShowSucceeded.Raise(); });
    network.evInterstitialClosed.Connect(*this, [this](Info) { m_InterstitialClosed.Raise(); });
    network.evInterstitialShowFailed.Connect(
        *this, [this](Error error, Info) { m_InterstitialShowFailed.Raise(Converted(error)); });

    network.evBannerLoaded.Connect(*this, [this](Info) { m_BannerLoaded.Raise(); });
    network.evBannerLoadFailed.Connect(*this,
                                       [this](Error error) { m_BannerLoadFailed.Raise(Converted(error)); });
    network.evBannerScreenDismissed.Connect(*this, [this](Info) { m_BannerDismissed.Raise(); });
    network.evBannerScreenPresented.Connect(*this, [this](Info) { m_BannerPresented.Raise(); });
}

AdNetwork& ISAgent::Network() const {
    // Tested on every use, so an empty handle ends in an exception rather than a null dereference.
    if (!m_Network) throw std::runtime_error("There is no ad network");
    return *m_Network;
}

void ISAgent::Init(const CorvaneSettings& settings, const std::string& uuid) {
    AdNetwork& network = Network();
    std::string appKey = settings.adNetworkAndroidAppKey;
    // The key from the settings wins; the network's own is asked for only when that one is empty.
    if (appKey.empty()) appKey = network.SettingsAppKey();
    // Set before Init, so the network already has the user id when it starts.
    network.SetUserId(uuid);
    network.Init(appKey);
    network.SetPauseGame(true);
}

Signal<>& ISAgent::OnSdkInitializationCompletedEvent() {
    // Needs no relay, as the event carries no arguments to drop or convert.
    return Network().evInitializationCompleted;
}

std::string ISAgent::GetAdvertiserId() {
    return Network().AdvertiserId();
}

void ISAgent::OnAppPause(bool paused) {
    Network().OnApplicationPause(paused);
}

void ISAgent::ShowInterstitial() {
    Network().ShowInterstitial();
}

bool ISAgent::IsInterstitialReady() {
    return Network().IsInterstitialReady();
}

void ISAgent::LoadInterstitial() {
    Network().LoadInterstitial();
}

bool ISAgent::IsRewardedVideoAvailable() {
    return Network().IsRewardedVideoAvailable();
}

Signal<>& ISAgent::OnRewardedVideoUnavailableEvent() {
    return Network().evRewardedVideoUnavailable;
}

void ISAgent::ShowRewardedVideo() {
    Network().ShowRewardedVideo();
}

void ISAgent::ShowRewardedVideo(const std::string& placement) {
    Network().ShowRewardedVideo(placement);
}

void ISAgent::LoadBanner(BannerSize bannerSize, BannerPosition pos, const std::string& placement) {
    AdNetwork::BannerSize size{};
    // Matched by name, so the two size enumerations may number their values differently. A value
    // outside the four lands in default and throws before the network is called.
    switch (bannerSize) {
        case BannerSize::Banner:
            size = AdNetwork::BannerSize::Banner;
            break;
        case BannerSize::Large:
            size = AdNetwork::BannerSize::Large;
            break;
        case BannerSize::Rectangle:
            size = AdNetwork::BannerSize::Rectangle;
            break;
        case BannerSize::Smart:
            size = AdNetwork::BannerSize::Smart;
            break;
        default:
            throw std::out_of_range("bannerSize");
    }
    // The position, unlike the size, crosses by its number, so TOP and BOTTOM must have the same
    // values in both enumerations.
    if (pos != BannerPosition::TOP && pos != BannerPosition::BOTTOM) throw std::out_of_range("position");
    Network().LoadBanner(size, static_cast<AdNetwork::BannerPosition>(static_cast<int>(pos)), placement);
}

void ISAgent::DisplayBanner() {
    Network().DisplayBanner();
}

void ISAgent::HideBanner() {
    Network().HideBanner();
}

void ISAgent::DestroyBanner() {
    Network().DestroyBanner();
}

}  // namespace quoffles::Ads
