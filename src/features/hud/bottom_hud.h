#pragma once

#include "play/modes/edit_mode_menu.h"
#include "ui/layout/screen_cover.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {

class Button;
class Image;
class ModeManager;
class TopHudController;

namespace ui {
class BadgeView;
}

/// The bar along the bottom of the own valley: the edit button of the modes at its left; the festival,
/// travel, the mail with the number of gifts that wait, the achievements with the number of prizes that wait
/// there, the storage and the shop with the mark of a running event or sale at its right, short of the corner
/// where the button that cancels the hedgehog's work appears. The game scene answers the festival, travel and
/// mail buttons and keeps their states. It tells how much of the screen it covers (BottomCover). The
/// edit-mode menu takes its place while it is open, sliding it below the screen.
///
/// Upright it stands on a wide board; on its side, where height is short, on a low ledge. The menu also
/// sets LittleOffsetY, how far below its rest the bar lies: on its side the ledge and the buttons rise by
/// that much, so that they keep to the screen's edge.
class HudBottomPanel final : public AbstractByOrientationAdjuster, public BottomMenu, public BottomCover {
public:
    /// Under the modes' canvas, whose menu covers it.
    static constexpr int kSortOrder = 52;
    /// What the buttons keep clear of the bar's bottom upright, which lies that much below the screen's
    /// edge where the screen has no inset at its bottom.
    static constexpr float kUprightBottom = 24 + 30;
    /// The height of the ledge on its side.
    static constexpr float kLedgeHeight = 84;

    /// Builds it on a canvas of its own below `root`, and takes in the edit button of `modes` when there is
    /// one. Makes its storage button the target of the drops that fly to no counter of `top`.
    static HudBottomPanel& AddTo(Node& root, ModeManager* modes, TopHudController* top);

    /// The marks on the shop button's corner.
    static constexpr float kAuxIconSize = 56;

    Button& StorageButton() const { return *m_Storage; }
    Button& MailButton() const { return *m_Mail; }
    ui::BadgeView& MailBadge() const { return *m_MailBadge; }
    Button& TravelButton() const { return *m_Travel; }
    Button& FestivalButton() const { return *m_Festival; }
    /// Shows the picture of the running event.
    Image& EventIcon() const { return *m_EventIcon; }
    Node& SaleIcon() const { return *m_SaleIcon; }
    Node& Bar() const { return *m_Bar; }
    Node& VerticalBg() const { return *m_VerticalBg; }
    Node& HorizontalBg() const { return *m_HorizontalBg; }

    float LittleOffsetY() const { return m_LittleOffsetY; }
    /// Lays the bar out again.
    void SetLittleOffsetY(float offset) override;
    float CoveredBottom() const override;

private:
    void RefreshInternal(const OrientationObserver& screen) override;
    void Wake() override;
    void Start() override;
    void RefreshAchievementsBadge() const;

    Handle<Node> m_Bar;
    Handle<Node> m_VerticalBg;
    Handle<Node> m_HorizontalBg;
    Handle<ui::BadgeView> m_AchievementsBadge;
    float m_LittleOffsetY = 0;
    Handle<Button> m_Storage;
    Handle<Button> m_Mail;
    Handle<ui::BadgeView> m_MailBadge;
    Handle<Button> m_Travel;
    Handle<Button> m_Festival;
    Handle<Image> m_EventIcon;
    Handle<Node> m_SaleIcon;
};

}  // namespace quoffles
