#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "ui/kit/element.h"

namespace quoffles {

class Button;
class Image;
class Label;

/// The daily gift in the lower part of the bank: today's gift with its take button, or the one received
/// today; the button that doubles today's gift for a rewarded video, or the mark that it is doubled; and
/// tomorrow's gift. It draws itself from DailyGiftsService whenever it is shown, whenever the gift comes due
/// and whenever a video comes ready; the bank calls UpdateDailyBonusContext in its own refresh too.
///
///     card.Body(..., DailyGiftPanel::Make().Named("DailyGift"));
class DailyGiftPanel final : public Component {
public:
    /// The panel, with this component on its root.
    static ui::Element Make();

    void UpdateDailyBonusContext();
    /// Takes today's gift.
    void OnGetDailyBonusButtonClick();
    /// Shows a rewarded video, and doubles the gift once it has been watched to the end.
    void OnDoubleDailyBonusButtonClick();

    /// Whether the doubling button is there; for tests, and for a dialog that lays itself out by it.
    bool IsDoubleOffered() const;

    // The parts, which Make binds.
    Handle<Image> todayDailyIcon;
    Handle<Label> todayDailyCount;
    Handle<Node> todayDailyBtTake;
    Handle<Node> todayReceivedLabel;
    Handle<Node> m_DoubleDailyBonusPanel;
    Handle<Node> m_DoubleDailyBonusCheckMark;
    Handle<Image> tomorrowDailyIcon;
    Handle<Label> tomorrowDailyCount;

private:
    void OnEnable() override;
    void Start() override;

    Task<> ShowVideo();
    void OnUserRewarded(bool alreadyClosed);

    Task<> m_Video;
    /// From the tap until the video has closed.
    bool m_VideoShowing = false;
    bool m_Subscribed = false;
};

}  // namespace quoffles
