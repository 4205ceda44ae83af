/*
 * Puts a static interface in front of an ad agent. The switches and signals live in one shared
 * AdvertisementState, so they can be set and connected before StartAds creates the facade.
 * ShowRewardedVideo, ShowInterstitialAd and LoadBanner check the switches, then that the SDK and
 * the ads have started, then connect the agent's events on first use and hand the request to the
 * agent. The agent's events come back through the facade to the shared signals, the callbacks of
 * the current video and the onShow callback, and some of them count a view.
 */
#include "sdk/ads/advertisement.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "sdk/ads/is_agent.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/corvane_constants.h"
#include "sdk/settings/corvane_settings.h"

namespace quoffles {
namespace {

constexpr std::string_view kRewardedGroup = "[Advertizement]";
constexpr std::string_view kGroup = "[Advertisement]";
constexpr std::string_view kThreadGroup = "ADVERTISEMENT";

/// What outlives the facade object, and is there before it: the switches and the signals. They start anew
/// with each run of the application, never from the preferences.
struct AdvertisementState : Object {
    // The handle is what the rest of the code tests and uses, while owned keeps the object alive.
    // StartAds sets both.
    Handle<Advertisement> instance;
    std::unique_ptr<Advertisement> owned;

    bool enabled = true;
    bool enabledInterstitials = true;
    bool enabledRewarded = true;
    bool enabledBanner = true;

    std::function<void(bool)> onShow;
    Signal<bool> rewardedAvailability;
    Signal<> interstitialReady;
    Signal<> interstitialClosed;
    Signal<Ads::AdvertisementError> interstitialLoadFailed;
    Signal<Ads::AdvertisementError> interstitialShowFailed;
    Signal<> bannerLoaded;
};

AdvertisementState& State() {
    return Service<AdvertisementState>();
}

void Debug(std::string_view line) {
    // The line is passed as an argument and not as the format, so braces in an error text are
    // printed as they are.
    if (Corvane::DebugEnabled()) Log::Info("{}", line);
}

/// Reports an event that came on another thread, and lets it be handled all the same.
void CheckMainThread(std::string_view message) {
    const Handle<Corvane> facade = Corvane::Instance();
    // Before the Corvane facade exists there is no main thread to compare with, and nothing is
    // reported.
    if (facade && !facade->IsMainThread())
        Corvane::ReportError(std::string(kThreadGroup), std::string(message));
}

void CallOnShow(bool shown) {
    // A copy is called, so the callback may replace itself through SetOnShow while it runs.
    if (const auto onShow = State().onShow) onShow(shown);
}

void StoreSwitch(bool& field, bool value, std::string_view key) {
    // The field decides for this run; the preference is a record of it, written as 1 or 0.
    field = value;
    Service<Preferences>().SetInt(key, value ? 1 : 0);
}

/// The SDK and the ads have both started; else reports `what` in `group` and answers false.
bool Started(std::string_view group, std::string_view what, std::string_view adsWhat) {
    // The SDK is checked first, so when neither has started just the SDK's message is reported.
    if (!Corvane::Initialized()) {
        Corvane::ReportError(std::string(group), std::string(what));
        return false;
    }
    if (!Advertisement::Instance()) {
        Corvane::ReportError(std::string(group), std::string(adsWhat));
        return false;
    }
    return true;
}

}  // namespace

// ---- Start

void Advertisement::StartAds(Corvane& parent) {
    StartAds(parent, std::make_unique<Ads::ISAgent>());
}

void Advertisement::StartAds(Corvane& parent, std::unique_ptr<Ads::IAgent> agent) {
    AdvertisementState& state = State();
    // A second start throws before a new facade is made, so the running one and its agent stay as
    // they are.
    if (state.instance) throw std::logic_error("The ads have started already");
    // The constructor also initializes the agent, and Instance is still null while it runs. A
    // handler called from inside Init can receive a signal, but IsRewardedVideoAvailable and
    // IsInterstitialReady still answer false there.
    auto facade = std::make_unique<Advertisement>(parent, std::move(agent));
    // The handle must be set before the move, which leaves the local pointer empty.
    state.instance = *facade;
    state.owned = std::move(facade);
}

const Handle<Advertisement>& Advertisement::Instance() {
    return State().instance;
}

Advertisement::Advertisement(Corvane& parent, std::unique_ptr<Ads::IAgent> agent)
    : m_Parent(parent), m_Agent(std::move(agent)) {
    // These events are connected for the whole life of the facade, since they can come without any
    // show request. Those of a running ad are connected by the Subscribe methods on first use.
    Ads::IAgent& ads = *m_Agent;
    ads.OnSdkInitializationCompletedEvent().Connect(*this,
                                                    [this] { Debug("[adv] Initialized: " + GetId()); });
    ads.OnRewardedVideoAvailableEvent().Connect(*this, [] {
        CheckMainThread("onRewardedVideoAvailablebleEvent not in main thread");
        Debug("[adv] On Rewarded Availabile Event");
        State().rewardedAvailability.Raise(true);
    });
    ads.OnRewardedVideoUnavailableEvent().Connect(*this, [] {
        CheckMainThread("onRewardedVideoUnavailableleEvent not in main thread");
        Debug("[adv] On Rewarded Unavailable Event");
        State().rewardedAvailability.Raise(false);
    });
    // A failed load of a rewarded video is written to the debug log and goes no further; the
    // availability signal is what tells the game.
    ads.OnRewardedVideoLoadFailedEvent().Connect(*this, [](const Ads::AdvertisementError& error) {
        CheckMainThread("onRewardedVideoAdLoadFailedEvent not in main thread");
        Debug("[adv] RewardLoadFailedEvent " + error.ToString());
    });
    ads.OnInterstitialReadyEvent().Connect(*this, [] {
        CheckMainThread("onInterstitialAdReadyEvent not in main thread");
        Debug("[adv] On Interstitial Ready Event");
        State().interstitialReady.Raise();
    });
    ads.OnInterstitialLoadFailedEvent().Connect(*this, [](const Ads::AdvertisementError& error) {
        CheckMainThread("RaiseInterstitialAdLoadFailed not in main thread");
        Debug("[adv] Interstitial LoadFailed");
        State().interstitialLoadFailed.Raise(error);
    });
    // Init comes last, so that events the agent raises during it already find their handlers.
    ads.Init(CorvaneSettings::Instance(), Corvane::UUID());
}

Advertisement::~Advertisement() = default;

void Advertisement::OnAppPause(bool paused) {
    m_Agent->OnAppPause(paused);
}

std::string Advertisement::GetId() {
    return m_Agent->GetAdvertiserId();
}

// ---- Switches

bool Advertisement::Enabled() {
    return State().enabled;
}

void Advertisement::SetEnabled(bool enabled) {
    StoreSwitch(State().enabled, enabled, CorvaneConstants::kAdvertisementEnabledKey);
}

bool Advertisement::EnabledInterstitials() {
    return State().enabledInterstitials;
}

void Advertisement::SetEnabledInterstitials(bool enabled) {
    StoreSwitch(State().enabledInterstitials, enabled,
                CorvaneConstants::kAdvertisementInterstitialEnabledKey);
}

bool Advertisement::EnabledRewarded() {
    return State().enabledRewarded;
}

void Advertisement::SetEnabledRewarded(bool enabled) {
    StoreSwitch(State().enabledRewarded, enabled, CorvaneConstants::kAdvertisementRewardedEnabledKey);
}

bool Advertisement::EnabledBanner() {
    return State().enabledBanner;
}

void Advertisement::SetEnabledBanner(bool enabled) {
    State().enabledBanner = enabled;
}

// ---- Rewarded videos

bool Advertisement::IsRewardedVideoAvailable() {
    const AdvertisementState& state = State();
    // The order matters: the instance is tested before its agent is used. Before the start, or
    // with either switch off, the answer is plainly false and nothing is reported.
    return Corvane::Initialized() && state.enabled && state.enabledRewarded && state.instance &&
           state.instance->m_Agent->IsRewardedVideoAvailable();
}

bool Advertisement::ShowRewardedVideo(RewardCallback onReward, std::optional<std::string> placement,
                                      std::function<void()> onClosed, std::function<void()> onFailed) {
    const AdvertisementState& state = State();
    // The switches come before the start checks, so a call while ads are switched off gives a
    // warning and no error report.
    if (!state.enabled || !state.enabledRewarded) {
        Log::Warning("[Advertizement] ShowRewardedVideo: Ads manually disabled");
        return false;
    }
    if (!Started(kRewardedGroup, "ShowRewardVideo when not initialized",
                 "ShowRewardVideo when not advertizement not initialized")) {
        return false;
    }
    Advertisement& facade = *state.instance;
    // The callbacks are stored before the agent is asked to show, because its events may come
    // during that call. A further request replaces the callbacks of the one before.
    facade.m_OnReward = std::move(onReward);
    facade.m_OnClosed = std::move(onClosed);
    facade.m_OnFailed = std::move(onFailed);
    facade.SubscribeRewarded();
    // No placement and an empty one differ: the first takes the agent's call without an argument,
    // the second is passed on as an empty string.
    if (placement) {
        facade.m_Agent->ShowRewardedVideo(*placement);
    } else {
        facade.m_Agent->ShowRewardedVideo();
    }
    // Without a placement the event still carries the key, with a default value.
    AnalyticsValue value;
    if (placement) value = *placement;
    Corvane::SendEvent("rv_start", AnalyticsValues{{"placement", std::move(value)}}, true);
    // True means that the request reached the agent, not that a video was seen. A failed show is
    // told later through onFailed.
    return true;
}

void Advertisement::SubscribeRewarded() {
    // The exchange returns the old flag: false on the first call, which goes on to connect, and
    // true afterwards. Connecting twice would run each handler twice for one video.
    if (std::exchange(m_RewardedSubscribed, true)) return;
    m_Agent->OnRewardedVideoOpenedEvent().Connect(*this, &Advertisement::OnRewardedOpened);
    m_Agent->OnRewardedVideoRewardedEvent().Connect(
        *this, [this](const Ads::RewardedVideoReward& reward) { OnRewarded(reward); });
    m_Agent->OnRewardedVideoShowFailedEvent().Connect(
        *this, [this](const Ads::AdvertisementError& error) { OnRewardedShowFailed(error); });
    m_Agent->OnRewardedVideoClosedEvent().Connect(*this, &Advertisement::OnRewardedClosed);
}

void Advertisement::OnRewardedOpened() {
    Debug("[adv] OnRewardVideoOpened");
    CallOnShow(true);
}

void Advertisement::OnRewarded(const Ads::RewardedVideoReward& reward) {
    CheckMainThread("onRewardedVideoAdRewardedEvent not in main thread");
    Debug("[adv] OnRewarded rewarded");
    // The close leaves this callback pending: a reward that comes after it still counts.
    const RewardCallback onReward = std::exchange(m_OnReward, {});
    // The callback was taken out above, so a repeated reward event stops here: it grants nothing,
    // sends no rv_finish and counts no view.
    if (!onReward) return;
    onReward(reward);
    AnalyticsValue placement;
    if (reward.Placement) placement = *reward.Placement;
    Corvane::SendEvent("rv_finish", AnalyticsValues{{"placement", std::move(placement)}}, true);
    // A rewarded video counts as a view when its reward is granted, not when it opens.
    CountAdView();
}

void Advertisement::OnRewardedShowFailed(const Ads::AdvertisementError& /*error*/) {
    CheckMainThread("onRewardedVideoAdShowFailedEvent not in main thread");
    Debug("[adv] OnRewarded show failed");
    // The other two callbacks are dropped before onFailed runs. If onFailed asks for another
    // video, the callbacks stored by that request are not wiped afterwards.
    m_OnClosed = {};
    m_OnReward = {};
    if (const auto onFailed = std::exchange(m_OnFailed, {})) onFailed();
}

void Advertisement::OnRewardedClosed() {
    CheckMainThread("onRewardedVideoAdClosedEvent not in main thread");
    Debug("[adv] OnRewarded closed");
    // After a close the video can no longer fail, so that callback is dropped. onClosed is taken
    // out before its call for the same reason as onFailed above, and runs before onShow hears
    // false.
    m_OnFailed = {};
    if (const auto onClosed = std::exchange(m_OnClosed, {})) onClosed();
    CallOnShow(false);
}

// ---- Interstitials

void Advertisement::ShowInterstitialAd() {
    const AdvertisementState& state = State();
    // Either switch is enough to refuse: enabled covers all kinds of ads, enabledInterstitials
    // this one.
    if (!state.enabled || !state.enabledInterstitials) {
        Log::Warning("[adv] ShowInterstitialAd: Ads manually disabled");
        return;
    }
    if (!Started(kGroup, "ShowInterstitialAd when not initialized",
                 "ShowInterstitialAd when not advertisement not initialized")) {
        return;
    }
    Advertisement& facade = *state.instance;
    // Connecting precedes showing, so an opened or failed event raised during the call is not
    // missed.
    facade.SubscribeInterstitial();
    facade.m_Agent->ShowInterstitial();
}

void Advertisement::SubscribeInterstitial() {
    if (std::exchange(m_InterstitialSubscribed, true)) return;
    // Opening and closing give onShow a pair of true and false, as rewarded videos do, so one
    // callback can follow both kinds.
    m_Agent->OnInterstitialOpenedEvent().Connect(*this, [] { CallOnShow(true); });
    m_Agent->OnInterstitialShowSucceededEvent().Connect(*this, [this] {
        CheckMainThread("OnInterstitialShowSucceeded not in main thread");
        Debug("[adv] On Interstitial ShowSucceedEvent");
        // An interstitial has no reward to wait for, so it counts once the agent says that it was
        // shown.
        CountAdView();
    });
    m_Agent->OnInterstitialClosedEvent().Connect(*this, [] {
        CheckMainThread("onInterstitialClosedEvent not in main thread");
        Debug("[adv] On Interstitial ClosedEvent");
        State().interstitialClosed.Raise();
        CallOnShow(false);
    });
    // A failed show raises just its own signal: onShow is not called and no view is counted.
    m_Agent->OnInterstitialShowFailedEvent().Connect(
        *this, [](const Ads::AdvertisementError& error) { State().interstitialShowFailed.Raise(error); });
}

bool Advertisement::IsInterstitialReady() {
    const AdvertisementState& state = State();
    return Corvane::Initialized() && state.instance && state.enabled && state.enabledInterstitials &&
           state.instance->m_Agent->IsInterstitialReady();
}

void Advertisement::LoadInterstitial() {
    // The switches play no part in loading; they are checked when the interstitial is to be shown.
    if (!Started(kGroup, "LoadInterstitial when not initialized",
                 "LoadInterstitial when not advertisement not initialized")) {
        return;
    }
    Instance()->m_Agent->LoadInterstitial();
}

// ---- Banners

void Advertisement::LoadBanner(Ads::BannerSize size, Ads::BannerPosition position,
                               const std::string& placement) {
    const AdvertisementState& state = State();
    if (!state.enabled || !state.enabledBanner) {
        Log::Warning("[Advertisement] LoadBanner: Ads manually disabled");
        return;
    }
    if (!Started(kGroup, "LoadBanner when not initialized",
                 "LoadBanner when not advertisement not initialized")) {
        return;
    }
    Advertisement& facade = *state.instance;
    // The handlers are connected before the load, whose result may come at once.
    facade.SubscribeBanner();
    facade.m_Agent->LoadBanner(size, position, placement);
}

void Advertisement::SubscribeBanner() {
    if (std::exchange(m_BannerSubscribed, true)) return;
    m_Agent->OnBannerLoadedEvent().Connect(*this, [] {
        CheckMainThread("OnBannerLoaded not in main thread");
        Debug("[adv] Banner loaded");
        State().bannerLoaded.Raise();
    });
    // A failed load is logged whether or not debugging is on, and no signal is raised for it.
    m_Agent->OnBannerLoadFailedEvent().Connect(*this, [](const Ads::AdvertisementError& error) {
        CheckMainThread("OnBannerLoadFailed not in main thread");
        Log::Info("[adv] Banner load error: {0}", error.ToString());
    });
    m_Agent->OnBannerScreenDismissedEvent().Connect(*this,
                                                    [] { Debug("[adv] OnBannerAdScreenDismissedEvent"); });
    m_Agent->OnBannerScreenPresentedEvent().Connect(*this,
                                                    [] { Debug("[adv] OnBannerAdScreenPresentedEvent"); });
}

void Advertisement::DisplayBanner() {
    if (!Started(kGroup, "DisplayBanner when not initialized",
                 "DisplayBanner when not advertisement not initialized")) {
        return;
    }
    Instance()->m_Agent->DisplayBanner();
}

void Advertisement::HideBanner() {
    // The switches are not asked, so a banner that is already up can be hidden after ads were
    // switched off.
    if (!Started(kGroup, "HideBanner when not initialized",
                 "HideBanner when not advertisement not initialized")) {
        return;
    }
    Instance()->m_Agent->HideBanner();
}

void Advertisement::DestroyBanner() {
    Instance()->m_Agent->DestroyBanner();
}

// ---- What happens

void Advertisement::SetOnShow(std::function<void(bool)> onShow) {
    // There is room for one callback: a new one replaces the last, and an empty one ends the
    // calls.
    State().onShow = std::move(onShow);
}

Signal<bool>& Advertisement::OnRewardedVideoAvailabilityChangedEvent() {
    // The signal belongs to the shared state and not to the facade, so a handler can be connected
    // before the ads start. The same holds for the signals below.
    return State().rewardedAvailability;
}

Signal<>& Advertisement::OnInterstitialReadyEvent() {
    return State().interstitialReady;
}

Signal<>& Advertisement::OnInterstitialClosedEvent() {
    return State().interstitialClosed;
}

Signal<Ads::AdvertisementError>& Advertisement::OnInterstitialLoadFailedEvent() {
    return State().interstitialLoadFailed;
}

Signal<Ads::AdvertisementError>& Advertisement::OnInterstitialShowFailedEvent() {
    return State().interstitialShowFailed;
}

Signal<>& Advertisement::OnBannerLoaded() {
    return State().bannerLoaded;
}

// ---- The count of views

void Advertisement::CountAdView() {
    auto& preferences = Service<Preferences>();
    // The first view finds no key and stores 1. The count lives in the preferences, so it goes on
    // from one run to the next.
    if (!preferences.Has(CV_AD_VIEW_KEY)) {
        preferences.SetInt(CV_AD_VIEW_KEY, 1);
        return;
    }
    // This is the count before the current view, which is why the checks below are one lower than
    // the event names. With 9 stored, the current view is the tenth: 10 is written and ad_view10
    // is sent. The next call reads 10 and sends nothing, so a milestone is reported once while the
    // count keeps growing.
    const int views = preferences.GetInt(CV_AD_VIEW_KEY);
    preferences.SetInt(CV_AD_VIEW_KEY, views + 1);
    if (views == 9) Corvane::SendEventWithMMP("ad_view10");
    if (views == 19) Corvane::SendEventWithMMP("ad_view20");
    if (views == 29) Corvane::SendEventWithMMP("ad_view30");
}

}  // namespace quoffles
