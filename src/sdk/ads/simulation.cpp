/*
 * Turns each show or load call into a routine on the SDK facade's node that waits out frames and
 * raises the inherited signals.
 */
#include "sdk/ads/simulation.h"

#include <stdexcept>

#include "engine/tasks/waits.h"
#include "sdk/facade/corvane.h"

namespace quoffles::Ads {

void Simulation::Run(Routine routine) {
    const Handle<Corvane> facade = Corvane::Instance();
    if (!facade) throw std::logic_error("The simulated ads play on the SDK's node, and there is none");
    facade->StartRoutine(std::move(routine));
}

void Simulation::ShowRewardedVideo() {
    Run(PlayRewardedVideo());
}

void Simulation::ShowInterstitial() {
    Run(PlayInterstitial());
}

void Simulation::LoadInterstitial() {
    Run(AfterAFrame(&Simulation::m_InterstitialReady));
}

void Simulation::LoadBanner(BannerSize /*bannerSize*/, BannerPosition /*pos*/,
                            const std::string& /*placement*/) {
    Run(AfterAFrame(&Simulation::m_BannerLoaded));
}

Routine Simulation::PlayRewardedVideo() {
    // Waiting first keeps the opened event out of the ShowRewardedVideo call itself, so no handler
    // runs before the caller has control back.
    co_await Frames(1);
    m_RewardedOpened.Raise();
    co_await Frames(1);
    m_Rewarded.Raise(RewardedVideoReward{});
    co_await Frames(1);
    m_RewardedClosed.Raise();
}

Routine Simulation::PlayInterstitial() {
    co_await Frames(1);
    m_InterstitialOpened.Raise();
    co_await Frames(1);
    // No wait between these two: success and close arrive in the same frame.
    m_InterstitialShowSucceeded.Raise();
    m_InterstitialClosed.Raise();
}

// Taking a pointer to member lets one routine serve both the interstitial and the banner load.
Routine Simulation::AfterAFrame(Signal<> Simulation::* event) {
    co_await Frames(1);
    (this->*event).Raise();
}

}  // namespace quoffles::Ads
