/*
 * Draws the daily gift panel and turns its two buttons into calls on DailyGiftsService. Make
 * builds the tree and binds its parts into the component's handles; Start subscribes, and
 * UpdateDailyBonusContext redraws everything from the service, so the panel keeps no copy of the
 * gift. A tap on the take button goes straight to the service. A tap on the doubling button runs
 * ShowVideo, and a video watched through ends in OnUserRewarded, which raises the amount of the
 * gift on offer.
 */
#include "features/daily_gifts/daily_gift_panel.h"

#include <fmt/core.h>

#include "economy/ads/rewarded_videos.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "features/daily_gifts/daily_gifts_service.h"
#include "sdk/lang/lang.h"
#include "ui/floating/fade_away.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/layouts.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr float kGiftSize = 150;
constexpr std::string_view kDoubledCountColor = "#008800";

/// One day's gift: the day, the picture and the count.
Element Day(std::string_view titleKey, const char* name, Handle<Image>& icon, Handle<Label>& count,
            Element below) {
    return Tile(Text(titleKey, kNoteText).Named("Day"), Picture(kGiftSize).Named("Icon").Bind(icon),
                Verbatim("", kHeadingText).Named("Count").Bind(count), std::move(below))
        .Named(name)
        .Share();
}

/// "{0}" with the count; a doubled count shows its two halves, the second in green.
std::string CountText(const NKind& gift, bool doubled) {
    // A doubled 20 comes out as 10 followed by a green +10. Halving is exact for an amount that
    // OnUserRewarded set, which is twice a whole count.
    if (!doubled) return fmt::format("{0}", gift.count);
    return fmt::format("{0}<color={2}>+{1}</color>", gift.count / 2, gift.count / 2, kDoubledCountColor);
}

}  // namespace

Element DailyGiftPanel::Make() {
    return Element(
               "DailyGiftPanel",
               [](Node& node) {
                   node.Add<LayersLayout>();
                   // The component comes before the column, since the parts below bind into its
                   // handles and their clicks capture it.
                   DailyGiftPanel& panel = node.Add<DailyGiftPanel>();
                   Column(
                       Text("daily_gift_title", kHeadingText).Named("Title"),
                       Row(Day("daily_gift_today", "Today", panel.todayDailyIcon, panel.todayDailyCount,
                               Layers(TextButton("bt_take_gift")
                                          .Named("TakeGift")
                                          .Bind(panel.todayDailyBtTake)
                                          .OnClick(panel, [&panel] { panel.OnGetDailyBonusButtonClick(); }),
                                      Text("daily_gift_received", kNoteText)
                                          .Named("Received")
                                          .Bind(panel.todayReceivedLabel)
                                          .Hidden())),
                           Layers(ButtonOf(Hue::Gold, Picture("RewardedVideo", kIconSize),
                                           Verbatim("x2", kCaptionText))
                                      .Named("DoubleGift")
                                      .Bind(panel.m_DoubleDailyBonusPanel)
                                      .OnClick(panel, [&panel] { panel.OnDoubleDailyBonusButtonClick(); })
                                      .Hidden(),
                                  Picture("glyph_check", kTapSize)
                                      .Named("Doubled")
                                      .Bind(panel.m_DoubleDailyBonusCheckMark)
                                      .Hidden())
                               .Named("Double")
                               .Align(Spot::kCenter),
                           Day("daily_gift_tomorrow", "Tomorrow", panel.tomorrowDailyIcon,
                               panel.tomorrowDailyCount, Spacer()))
                           .Gap(kGap)
                           .Wide())
                       .Gap(kSmallGap)
                       .Wide()
                       .AddTo(node);
               })
        .Wide();
}

void DailyGiftPanel::OnEnable() {
    // Until Start has subscribed this does nothing; the subscription itself makes the first
    // drawing, as SubscribeAvailability calls its handler at once.
    if (m_Subscribed) UpdateDailyBonusContext();
}

void DailyGiftPanel::Start() {
    if (const auto& gifts = DailyGiftsService::Instance()) {
        m_Subscribed = true;
        gifts->SubscribeAvailability(*this, [this](bool) { UpdateDailyBonusContext(); });
    }
    // A video that comes ready, as after one closed early, brings the doubling button back.
    if (const auto& videos = Port<RewardedVideos>::Get()) {
        videos->evRewardedVideoAdLoaded().Connect(*this, [this](RewardedVideoTarget target) {
            // Videos for other targets and a hidden panel are passed over; OnEnable redraws when
            // the panel is shown again.
            if (target == RewardedVideoTarget::DoubleDailyBonus && m_Subscribed && GetNode().IsActive())
                UpdateDailyBonusContext();
        });
    }
}

bool DailyGiftPanel::IsDoubleOffered() const {
    return m_DoubleDailyBonusPanel && m_DoubleDailyBonusPanel->IsActiveSelf();
}

void DailyGiftPanel::UpdateDailyBonusContext() {
    const Handle<DailyGiftsService>& gifts = DailyGiftsService::Instance();
    GetNode().SetActive(static_cast<bool>(gifts));
    if (!gifts) return;
    // Read once, so that the parts below agree even if the cooldown runs out during the redraw.
    const bool takeable = gifts->canTakeGift();
    // Before the first gift there is nothing received to show, whatever the clock says.
    const NKind& today = takeable ? gifts->currentGift() : gifts->previousGift();
    // During the cooldown the gift on offer is already the following one, so it moves to
    // tomorrow's place, and the one received stands as today's.
    const NKind& tomorrow = takeable ? gifts->nextGift() : gifts->currentGift();
    // A doubling is recognised only by a count that differs from the chain's, such as 20 where the
    // chain has 10. previousGift throws before the first gift, so it is asked only during the
    // cooldown.
    const bool doubled = takeable ? gifts->currentGift().count != gifts->CalculatedCurrentGift().count
                                  : gifts->previousGift().count != gifts->CalculatedPreviousGift().count;
    Images::GetImage(todayDailyIcon, today.kind);
    todayDailyCount->SetText(CountText(today, doubled));
    Images::GetImage(tomorrowDailyIcon, tomorrow.kind);
    tomorrowDailyCount->SetText(CountText(tomorrow, false));

    todayDailyBtTake->SetActive(takeable);
    todayReceivedLabel->SetActive(!takeable);
    const auto& videos = Port<RewardedVideos>::Get();
    // One doubling per gift: an amount already doubled, a video in progress or none loaded takes
    // the button away.
    const bool canDouble = takeable && !doubled && !m_VideoShowing && videos &&
                           videos->IsAdLoaded(RewardedVideoTarget::DoubleDailyBonus);
    m_DoubleDailyBonusPanel->SetActive(canDouble);
    // The mark goes once the gift is taken, though its count still shows the green half.
    m_DoubleDailyBonusCheckMark->SetActive(takeable && doubled);
}

void DailyGiftPanel::OnGetDailyBonusButtonClick() {
    const Handle<DailyGiftsService>& gifts = DailyGiftsService::Instance();
    // ReceiveDailyGift throws while no gift is due, so a tap that comes too early stops here.
    if (!gifts || !gifts->canTakeGift()) return;
    gifts->ReceiveDailyGift();
    UpdateDailyBonusContext();
}

void DailyGiftPanel::OnDoubleDailyBonusButtonClick() {
    if (m_VideoShowing || !Port<RewardedVideos>::Get()) return;
    // Set before the task starts, since ShowVideo clears it at its end; until then it also turns
    // away a second tap.
    m_VideoShowing = true;
    m_DoubleDailyBonusPanel->SetActive(false);
    m_Video = StartTask(ShowVideo());
}

Task<> DailyGiftPanel::ShowVideo() {
    const Handle<RewardedVideos> videos = Port<RewardedVideos>::Get();
    bool watched = false;
    try {
        watched = videos && co_await videos->Show(RewardedVideoTarget::DoubleDailyBonus);
    } catch (const std::exception& error) {
        // A video that fails pays nothing, and another may be tried.
        Log::Error("The video that doubles the daily gift failed: {}", error.what());
    }
    // Cleared before either redraw below, because UpdateDailyBonusContext offers no doubling while
    // it is set.
    m_VideoShowing = false;
    if (watched) {
        OnUserRewarded(true);
    } else if (GetNode().IsActive()) {
        // Closed early: the gift stays as it was, and may be doubled by another video.
        UpdateDailyBonusContext();
    }
}

void DailyGiftPanel::OnUserRewarded(bool alreadyClosed) {
    const Handle<DailyGiftsService>& gifts = DailyGiftsService::Instance();
    // The video was for the gift on offer when it began; a gift taken since, or a day gone by, is no
    // longer the one that it doubles.
    if (!gifts || !gifts->canTakeGift()) return;
    // Twice the chain's count rather than twice the current one, so a repeated reward still gives
    // 20 for a chain's 10, not 40.
    gifts->UpdateCurrentGiftAmount(gifts->CalculatedCurrentGift().count * 2);
    if (GetNode().IsActive()) UpdateDailyBonusContext();
    if (alreadyClosed) {
        if (const auto& fade = FadeAway::Instance())
            fade->Message("x2", FadeAway::FontColor::GREEN, FadeAway::FontSize::XXL);
    }
}

}  // namespace quoffles
