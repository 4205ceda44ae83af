#pragma once

#include <string>
#include <string_view>

#include "economy/drops/drop_ports.h"
#include "engine/animation/tween.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "play/modes/mode_ports.h"
#include "ui/layout/screen_cover.h"

namespace quoffles {

class HudPromotionsPanel;
class Image;
class Label;
class Player;
namespace ui {
class BarView;
}
namespace Views {
class TimerView;
}

/// The strip at the top of the own valley: the level with the experience bar, energy with the time to its
/// next point (or the infinite energy's countdown), comfort, coins and gold, the settings button, the
/// daily gift's button while a gift waits (DailyGiftAvailability), shaking now and then, and, until the
/// player has used it once, the language button. It follows the player's counters, and slides out of the
/// screen while the valley is being rearranged.
///
/// It provides DropTargets (its counters, where drops fly), ModeHud (the modes that rearrange the valley
/// hide it; the cancel-actions button goes to the game scene) and ScreenCover (the strip's height on screen).
class TopHudController final : public Singleton<TopHudController>,
                               public DropTargets,
                               public ModeHud,
                               public ScreenCover {
public:
    static constexpr std::string_view kHudLangClickedKey = "Hud_Lang_Clicked";
    /// How often the time to the next point of energy is written anew.
    static constexpr double kRestoreTimerPeriod = 0.9;
    static constexpr float kSlideSeconds = 0.3f;
    /// The order of its canvas: under the modes' pieces and the dialogs.
    static constexpr int kSortOrder = 50;
    /// The promotions panel's distance from the left edge while shown.
    static constexpr float kGapX = 24;
    /// While a daily gift waits, its button shakes this often, for this long.
    static constexpr double kDailyGiftShakePeriod = 30;
    static constexpr float kDailyGiftShakeSeconds = 0.5f;

    /// Builds it on a canvas of its own below `root`.
    static TopHudController& AddTo(Node& root);

    /// A counted pair: the first Hide slides it out, and the Show that matches the last Hide brings it back.
    /// A Show without a Hide is ignored.
    void Hide();
    void Show();
    bool IsHidden() const { return m_HideCounter > 0; }

    /// The language button has been used: it goes for good.
    void SetHudLangClickedKey();
    static bool IsHudLangClicked();

    /// The counters' buttons: 0 the energy shop, 1 the coin shop, 2 the bank, 3 the bank from the gift
    /// button; anything else nothing.
    static void ButtonClick(int clickType);

    float CoveredTop() const override;

    /// "+1 / 4:32" while energy is below its maximum, else empty. Empty too while no time is left: the
    /// countdown starts in the frame after energy falls below its maximum, and a point that is due is
    /// credited within a few frames, so "0s" would only flash.
    static std::string RestoreText(int energy, int maxEnergy, int secondsLeft);
    /// The share of the level that `experience` has reached, from `levelStart` up to `nextLevel`, as "63%".
    /// A level that spans nothing shows 0.
    static std::string ExperiencePercent(int experience, int levelStart, int nextLevel);

    /// Where drops of anything but the counters fly: the storage's button of the bottom HUD.
    void SetStorageTarget(Node& target) { m_StorageTarget = target; }

    // ---- DropTargets
    const Node& GetTarget(std::string_view kind) const override;

    // ---- ModeHud
    void SetQuestListShown(bool shown) override;
    void SetTopHudShown(bool shown) override;
    void SetCancelActionsButtonShown(bool shown) override;

    // What it shows, for those that look.
    const Label& EnergyText() const { return *m_EnergyText; }
    const Label& RestoreLabel() const { return *m_RestoreText; }
    const Label& LevelText() const { return *m_LevelText; }
    const Label& ExperienceText() const { return *m_ExpText; }
    const Label& ComfortText() const { return *m_ComfortText; }
    const Label& CoinsText() const { return *m_CoinsText; }
    const Label& GoldText() const { return *m_GoldText; }
    const ui::BarView& EnergyBar() const { return *m_EnergyBar; }
    Node& Strip() const { return *m_Strip; }
    Node& LanguageButton() const { return *m_LangButton; }
    Node& DailyGiftButton() const { return *m_DailyGift; }
    Node& InfiniteEnergy() const { return *m_InfiniteEnergy; }
    HudPromotionsPanel& PromotionsPanel() const { return *m_PromotionsPanel; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void Connect(Player& player);
    void DrawEnergy();
    void DrawRestoreText();
    void DrawExperience();
    void DrawLevel(int level);
    void RefreshEnergyInfinite();
    void RefreshLanguageButton();
    void LayOut();
    /// Where the strip rests: 0, or just past the top of the screen while hidden.
    float TargetY() const;
    /// Where the promotions panel rests: at the left edge, or past it while hidden.
    float PanelTargetX() const;
    void PlayVisibilityAnimation();
    Routine RestoreTimer();
    void ChangeDailyGiftAvailable(bool available);
    Routine ShakeDailyGift();
    /// Draws the restore text again in the next frame, once the countdown has begun.
    Routine RedrawRestoreText();

    Handle<Player> m_Player;
    Handle<Node> m_Strip;
    Handle<Node> m_SafeArea;
    Handle<HudPromotionsPanel> m_PromotionsPanel;
    Handle<Node> m_EnergyIcon, m_InfiniteIcon, m_InfiniteEnergy;
    Handle<Label> m_EnergyText, m_RestoreText;
    Handle<Views::TimerView> m_InfiniteTimer;
    Handle<ui::BarView> m_EnergyBar, m_ExpBar;
    Handle<Label> m_ExpText, m_LevelText, m_ComfortText, m_CoinsText, m_GoldText;
    Handle<Node> m_EnergyTarget, m_ExpTarget, m_CoinsTarget, m_GoldTarget, m_StorageTarget;
    Handle<Node> m_LangButton;
    Handle<Node> m_DailyGift;
    Task<> m_DailyGiftShaking;
    Handle<Image> m_LangFlag;
    Connection m_Orientation;
    Tween m_Slide;
    int m_HideCounter = 0;
    bool m_IsHideMode = false;
    /// The first update has drawn the counters and started the restore timer.
    bool m_Started = false;
    bool m_RestoreRedrawQueued = false;
};

}  // namespace quoffles
