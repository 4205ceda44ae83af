/*
 * Plays the part of an ad network with timers: a load is a wait that sets a ready flag and raises
 * an event, and a show spends that flag and covers the screen. Rewarded videos and interstitials
 * share Cover and Uncover, which hold the one full-screen ad in m_Screen and, if asked, stop the
 * game's time under it. Init must come first for rewarded videos, as it starts their first load;
 * each later load follows a close. Interstitials load only on request, and the banner lives apart
 * in m_Banner.
 */
#include "sdk/ads/stand_in_network.h"

#include <stdexcept>

#include "engine/base/port.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/image.h"
#include "sdk/ads/stand_in_screen.h"
#include "sdk/lang/lang.h"

namespace quoffles::Ads {
namespace {

constexpr std::string_view kRewardName = "Reward";
constexpr int kRewardAmount = 1;

// The ready events of the full-screen ads name no placement, since one is chosen only when a
// rewarded video is shown.
AdNetwork::AdInfo Info(std::string_view unit, std::string placement = {}) {
    return {std::string(unit), std::move(placement)};
}

/// Heights of the strip by size, in the interface's units; a rectangle is also narrower.
Vec2 BannerSizeOf(AdNetwork::BannerSize size) {
    switch (size) {
        case AdNetwork::BannerSize::Large:
            return {0, 270};
        case AdNetwork::BannerSize::Rectangle:
            return {900, 750};
        // A width of 0 tells LoadBanner to stretch the strip across the screen, so only Rectangle
        // gets a fixed width. Banner and Smart share the height of 150 below.
        case AdNetwork::BannerSize::Banner:
        case AdNetwork::BannerSize::Smart:
            break;
    }
    return {0, 150};
}

}  // namespace

void StandInAdNetwork::Wake() {
    // One that is there already, as a test's, stays.
    if (!Port<AdNetwork>::Get()) Port<AdNetwork>::Provide(*this);
}

void StandInAdNetwork::OnDestroy() {
    Uncover();
}

void StandInAdNetwork::Init(const std::string& appKey) {
    if (appKey.empty()) throw std::invalid_argument("The ad network needs an application key");
    // A repeated Init ends here, so the completion event and the first load happen once. The key
    // is checked before this, so an empty one throws on every call.
    if (std::exchange(m_Initialized, true)) return;
    // The lambda captures nothing and takes `self` as a parameter: parameters are kept in the
    // coroutine's frame, while captures would die with the temporary lambda at the first wait.
    StartRoutine([](StandInAdNetwork* self) -> Routine {
        // The frame's wait lets a caller connect to the completion event just after Init returns
        // and still hear it.
        co_await Frames(1);
        self->evInitializationCompleted.Raise();
        self->StartRoutine(self->LoadRewardedVideo());
    }(this));
}

std::string StandInAdNetwork::AdvertiserId() const {
    return m_UserId.empty() ? "stand-in" : "stand-in-" + m_UserId;
}

Routine StandInAdNetwork::LoadRewardedVideo() {
    // With an ad ready the exchange is not reached, so the loading flag stays false. With a load
    // under way it gives true, and the second routine ends without raising a second event.
    if (m_RewardedReady || std::exchange(m_RewardedLoading, true)) co_return;
    co_await RealSeconds(kLoadSeconds);
    m_RewardedLoading = false;
    m_RewardedReady = true;
    evRewardedVideoAvailable.Raise(Info("rewarded_video"));
}

void StandInAdNetwork::ShowRewardedVideo(const std::string& placement) {
    if (!m_RewardedReady || IsShowing()) {
        evRewardedVideoShowFailed.Raise({kNoFillCode, "No ads to show"}, Info("rewarded_video", placement));
        return;
    }
    // The flag falls before the event, so a listener that asks IsRewardedVideoAvailable gets the
    // new answer.
    m_RewardedReady = false;
    evRewardedVideoUnavailable.Raise();
    Cover(
        kVideoSeconds, true,
        [this, placement] {
            evRewardedVideoRewarded.Raise({placement, std::string(kRewardName), kRewardAmount},
                                          Info("rewarded_video", placement));
        },
        [this, placement] {
            // Uncover goes first, so listeners to the closed event already find IsShowing false.
            // Closing before the countdown ends brings only this callback, hence no reward.
            Uncover();
            evRewardedVideoClosed.Raise(Info("rewarded_video", placement));
            StartRoutine(LoadRewardedVideo());
        });
    evRewardedVideoOpened.Raise(Info("rewarded_video", placement));
}

void StandInAdNetwork::LoadInterstitial() {
    StartRoutine(LoadInterstitialAd());
}

Routine StandInAdNetwork::LoadInterstitialAd() {
    // A call during a load joins it and gets its single event; a call with an ad already ready is
    // answered at once with a fresh event.
    if (m_InterstitialReady || std::exchange(m_InterstitialLoading, true)) {
        if (m_InterstitialReady) evInterstitialReady.Raise(Info("interstitial"));
        co_return;
    }
    co_await RealSeconds(kLoadSeconds);
    m_InterstitialLoading = false;
    m_InterstitialReady = true;
    evInterstitialReady.Raise(Info("interstitial"));
}

void StandInAdNetwork::ShowInterstitial() {
    if (!m_InterstitialReady || IsShowing()) {
        evInterstitialShowFailed.Raise({kNoFillCode, "No ads to show"}, Info("interstitial"));
        return;
    }
    m_InterstitialReady = false;
    // There is no reward to give, so the countdown callback is empty, which the screen checks for.
    // Nothing reloads on closing: the next interstitial needs another LoadInterstitial.
    Cover(kInterstitialSeconds, false, nullptr, [this] {
        Uncover();
        evInterstitialClosed.Raise(Info("interstitial"));
    });
    evInterstitialOpened.Raise(Info("interstitial"));
    evInterstitialShowSucceeded.Raise(Info("interstitial"));
}

void StandInAdNetwork::Cover(float seconds, bool rewarded, std::function<void()> onCountedDown,
                             std::function<void()> onClosed) {
    m_Screen = GetNode().AddChild("StandInAd", [&](Node& node) {
        node.Add<StandInAdScreen>(
            StandInAdScreen::Options{seconds, rewarded, std::move(onCountedDown), std::move(onClosed)});
    });
    if (m_PauseGame) {
        // The scale is kept rather than assumed to be 1: a game running at 0.5 stands at 0 during
        // the ad and goes back to 0.5.
        m_ScaleBeforeShow = Time::Scale();
        Time::SetScale(0);
    }
}

void StandInAdNetwork::Uncover() {
    // Emptying m_Screen first makes a second call harmless: when OnDestroy follows a normal close,
    // it returns below and does not touch the time scale again.
    const Handle<Node> screen = std::exchange(m_Screen, nullptr);
    if (!screen) return;
    screen->Destroy();
    if (m_PauseGame) Time::SetScale(m_ScaleBeforeShow);
}

void StandInAdNetwork::LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) {
    DestroyBanner();
    const Vec2 extent = BannerSizeOf(size);
    m_Banner = GetNode().AddChild("StandInBanner", [&](Node& node) {
        // One below the ad screen's order, 30999 against 31000, so a full-screen ad covers the
        // banner.
        node.Add<ScreenCanvas>(StandInAdScreen::kSortOrder - 1);
        Box& strip = AddBox(node, "Strip").Pin(position == BannerPosition::Top ? Spot::kTop : Spot::kBottom);
        strip.SetHeight(extent.y);
        if (extent.x > 0) {
            strip.SetWidth(extent.x);
        } else {
            strip.Stretch(kHorizontal);
        }
        strip.GetNode().Add<Image>(Color::Hex(0xfffaf0, 0.95f));
        Node& text = AddBox(strip.GetNode(), "Text").Stretch(Padding::Symmetric(24, 8)).GetNode();
        text.Add<Label>(Lang::GetString("ad_standin_banner"),
                        TextFormat{.size = 40, .minSize = 32, .bold = true},
                        TextLook{.fill = Color::Hex(0x4a2f1b)});
    });
    // The banner is built hidden and waits for DisplayBanner, whether or not the loaded event has
    // come.
    m_Banner->SetActive(false);
    // The placement is taken by value, as the caller's string may be gone when the routine goes on
    // a frame later.
    StartRoutine([](StandInAdNetwork* self, std::string placement) -> Routine {
        co_await Frames(1);
        self->evBannerLoaded.Raise(Info("banner", std::move(placement)));
    }(this, placement));
}

void StandInAdNetwork::DisplayBanner() {
    if (m_Banner) m_Banner->SetActive(true);
}

void StandInAdNetwork::HideBanner() {
    if (m_Banner) m_Banner->SetActive(false);
}

void StandInAdNetwork::DestroyBanner() {
    if (const Handle<Node> banner = std::exchange(m_Banner, nullptr)) banner->Destroy();
}

}  // namespace quoffles::Ads
