/*
 * Gives an agent ready storage for its events: the public accessors hand out references to
 * protected signals, and a derived class raises those signals itself. The operations stay pure
 * virtual, so the class can't be created on its own. Simulation raises the members from its
 * routines, ISAgent from handlers joined to the network's events.
 */
#pragma once

#include "engine/base/object.h"
#include "sdk/ads/agent.h"

namespace quoffles::Ads {

/// The events of an agent that raises them itself, one signal each.
class AgentSignals : public Object, public IAgent {
public:
    // The accessors must return references: a handler has to join the very signal that the derived
    // class raises.
    Signal<>& OnSdkInitializationCompletedEvent() override { return m_Initialized; }

    Signal<>& OnInterstitialReadyEvent() override { return m_InterstitialReady; }
    Signal<AdvertisementError>& OnInterstitialLoadFailedEvent() override { return m_InterstitialLoadFailed; }
    Signal<>& OnInterstitialOpenedEvent() override { return m_InterstitialOpened; }
    Signal<>& OnInterstitialShowSucceededEvent() override { return m_InterstitialShowSucceeded; }
    Signal<AdvertisementError>& OnInterstitialShowFailedEvent() override { return m_InterstitialShowFailed; }
    Signal<>& OnInterstitialClosedEvent() override { return m_InterstitialClosed; }

    Signal<>& OnRewardedVideoAvailableEvent() override { return m_RewardedAvailable; }
    Signal<>& OnRewardedVideoUnavailableEvent() override { return m_RewardedUnavailable; }
    Signal<>& OnRewardedVideoOpenedEvent() override { return m_RewardedOpened; }
    Signal<RewardedVideoReward>& OnRewardedVideoRewardedEvent() override { return m_Rewarded; }
    Signal<AdvertisementError>& OnRewardedVideoShowFailedEvent() override { return m_RewardedShowFailed; }
    Signal<>& OnRewardedVideoClosedEvent() override { return m_RewardedClosed; }
    Signal<AdvertisementError>& OnRewardedVideoLoadFailedEvent() override { return m_RewardedLoadFailed; }

    Signal<>& OnBannerLoadedEvent() override { return m_BannerLoaded; }
    Signal<AdvertisementError>& OnBannerLoadFailedEvent() override { return m_BannerLoadFailed; }
    Signal<>& OnBannerScreenDismissedEvent() override { return m_BannerDismissed; }
    Signal<>& OnBannerScreenPresentedEvent() override { return m_BannerPresented; }

protected:
    // ISAgent overrides the accessors of this signal and of m_RewardedUnavailable with the
    // network's own, so raising either member there would reach nobody who joined through the
    // accessor.
    Signal<> m_Initialized;

    Signal<> m_InterstitialReady;
    Signal<AdvertisementError> m_InterstitialLoadFailed;
    Signal<> m_InterstitialOpened;
    Signal<> m_InterstitialShowSucceeded;
    Signal<AdvertisementError> m_InterstitialShowFailed;
    Signal<> m_InterstitialClosed;

    Signal<> m_RewardedAvailable;
    Signal<> m_RewardedUnavailable;
    Signal<> m_RewardedOpened;
    // Simulation raises this between opened and closed, but handlers can't count on that order, as
    // a reward may also follow the close.
    Signal<RewardedVideoReward> m_Rewarded;
    Signal<AdvertisementError> m_RewardedShowFailed;
    Signal<> m_RewardedClosed;
    Signal<AdvertisementError> m_RewardedLoadFailed;

    Signal<> m_BannerLoaded;
    Signal<AdvertisementError> m_BannerLoadFailed;
    Signal<> m_BannerDismissed;
    Signal<> m_BannerPresented;
};

}  // namespace quoffles::Ads
