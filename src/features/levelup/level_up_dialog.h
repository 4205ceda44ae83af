#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/player/player_requests.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {

class Animator;
class Label;
class ScrollView;

/// The card of the level-up dialog: the new level, the two bonuses and a card for each kind that the level
/// opens. Its animator has the states "Show" and "Hide"; the end of "Hide" runs onHideAnimCompleted.
class LevelUpDialogView final : public Component {
public:
    static constexpr float kShowSeconds = 0.7f;
    static constexpr float kHideSeconds = 0.35f;
    /// Raised by "Hide" at its end.
    static constexpr std::string_view kHideEvent = "AnimCall_Hide";

    Handle<Animator> animator;
    Handle<Label> levelLabel;
    Handle<Label> energyLabel;
    Handle<Label> goldLabel;
    Handle<ScrollView> scrollRect;
    /// The row that holds the cards.
    Handle<Node> cards;
    Handle<Node> unlocks;
    std::function<void()> onHideAnimCompleted;

    void Init(std::function<void()> callback) { onHideAnimCompleted = std::move(callback); }

    /// The OK button: the card goes, and the dialog closes once it has.
    void OnOkButtonClick();
    void AnimCall_Hide();
};

/// Shown when the player gains a level: the level, the energy and gold that came with it and what it opens,
/// with fireworks over the screen. The board takes no taps while it is visible. It goes away only at the end
/// of its hide animation, which the OK button (and the back key) start.
///
/// One view serves both orientations: it is arranged anew when the screen turns, in the pose it has reached.
class LevelUpDialog final : public BaseDialog {
public:
    static constexpr float kFireworksSeconds = 2;

    void Open(const ShowLevelUp& request);

    int level = 0;
    int gold = 0;
    int energy = 0;
    std::vector<std::string> unlocked;

    bool visible() const;
    void visible(bool value);
    void PlayShowAnim(float normalizedTime);

    void UpdateContext() override;
    void OnBackKey() override;

    LevelUpDialogView* View() const { return curView.Get(); }
    /// The kinds on the cards that are shown, in order.
    std::vector<std::string> ShownCards() const;

private:
    void Build() override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogShow() override;
    void DialogHide() override;
    bool IsVisible() const override { return visible(); }
    void SetVisible(bool value) override { visible(value); }

    void InitView(const std::function<void()>& onOrientationChanged);
    void FillCards();
    void AlignCards();

    Handle<LevelUpDialogView> view;
    Handle<LevelUpDialogView> curView;
    BoardLock m_BoardLock;
};

}  // namespace quoffles
