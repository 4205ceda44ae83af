#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/speedups/speedup_requests.h"
#include "economy/speedups/speeduper.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/lists/list_element.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class Button;
class Image;
class Label;

namespace ui {
class Element;
}

using SpeeduperPtr = std::shared_ptr<const Speedups::Speeduper>;

/// One offer of the speed-up dialog. Its button hands the offer to the dialog.
class SpeeduperView : public BaseElement<SpeeduperPtr> {
public:
    /// The button that picks this offer.
    virtual Button& PickButton() const = 0;
};

/// An offer that costs items or gold: what it skips, its icon, how many of the price the player has, and
/// the price on its button.
class SimpleSpeeduperView final : public SpeeduperView {
public:
    Handle<Label> m_EffectLabel;
    Handle<Image> m_Icon;
    Handle<Label> m_AvailableAmountLabel;
    Handle<Image> m_ButtonIcon;
    Handle<Label> m_ButtonCaption;
    Handle<Button> m_Button;

    /// Throws std::invalid_argument for an offer that is no SimpleSpeeduper.
    void AssignData(const SpeeduperPtr& speeduper) override;
    Button& PickButton() const override { return *m_Button; }
};

/// An offer that a rewarded video pays for: the time it skips, and the button that plays the video.
class RewardedVideoSpeeduperView final : public SpeeduperView {
public:
    Handle<Label> m_EffectLabel;
    Handle<Button> m_Button;

    /// Throws std::invalid_argument for an offer that is no RewardedVideoSpeeduper.
    void AssignData(const SpeeduperPtr& speeduper) override;
    Button& PickButton() const override { return *m_Button; }
    Button& GetButton() const { return *m_Button; }

    /// "-" and the time, its units in smaller letters.
    static std::string EffectText(int seconds);
};

/// Shows three ways of shortening a running timer, with a countdown read from the timer's owner, and hands
/// back the one that the player picks. It takes no payment and changes no timer: the owner does both in
/// its result callback, which answers true once its timer is over. An owner that keeps the dialog open
/// calls UpdateContext again, which restarts the countdown and the wait for a video.
class SpeedupDialog final : public ResultDialog<SpeeduperPtr, SwipePanelDialog> {
public:
    /// How often the countdown reads the owner's time.
    static constexpr double kTimerPeriod = 0.2;

    void Open(const ShowSpeedupDialog& request);

    // Set by the opener before showing.
    std::function<int()> RemainingTimeDelegate;
    SpeeduperPtr TenPercentSpeeduper;
    SpeeduperPtr GoldSpeeduper;
    /// None hides the video offer.
    SpeeduperPtr RewardedVideoSpeeduper;
    std::string Title;
    std::string SubTitle;
    std::string Action;

    /// Shown inside the dialog, which takes it over and destroys the one before.
    void SetAuxView(Handle<Node> view);
    Node* AuxView() const { return m_AuxView.Get(); }

    void UpdateContext() override;

    /// Picks the offer of `view`.
    void OnSpeedupDialogElementSelected(const SpeeduperView& view);

    SimpleSpeeduperView& TenPercentView() const { return *m_SimpleSpeeduperView; }
    SimpleSpeeduperView& GoldView() const { return *m_GoldSpeedupView; }
    RewardedVideoSpeeduperView& VideoView() const { return *m_RewardedVideoSpeedupView; }
    bool IsWaitingForVideo() const { return m_AdLoaded.IsConnected(); }

private:
    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogWillClose(bool dismissed) override;
    void OnDestroy() override;

    ui::Element SimpleOffer(std::string name, ui::Hue hue, Handle<SimpleSpeeduperView>& view);
    ui::Element VideoOffer();
    void Bind(SpeeduperView& view);
    void RefreshVideoAvailability();
    void OnRewardedVideoAdLoaded(RewardedVideoTarget target);
    void StopWaiting();
    Routine CountDown();

    Handle<Label> m_SubTitleLabel;
    Handle<Label> m_ActionLabel;
    Handle<SimpleSpeeduperView> m_SimpleSpeeduperView;
    Handle<SimpleSpeeduperView> m_GoldSpeedupView;
    Handle<RewardedVideoSpeeduperView> m_RewardedVideoSpeedupView;
    Handle<Label> m_TimerLabel;
    Handle<Node> m_AuxViewContainer;
    Handle<Node> m_AuxView;
    Connection m_AdLoaded;
    Routine m_Timer;
};

}  // namespace quoffles
