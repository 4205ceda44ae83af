#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/object.h"
#include "engine/scene/singleton.h"
#include "features/fishing/fishing_order.h"
#include "features/fishing/fishing_spots.h"

namespace quoffles {

class Button;
class Label;
class BubbleText;

namespace ui {
class BarView;
}

namespace Data {
struct FishItem;
struct LureItem;
}  // namespace Data

namespace Fishing {

/// The button that the player taps to pull a fish or a crab out, with the ring of its progress and the
/// splashes of the water.
class FishCatchControl final : public Component {
public:
    Handle<Button> catchButton;
    Handle<ui::BarView> progressImage;
    Handle<Node> waterClip_1;
    Handle<Node> waterClip_2;
    Handle<Label> moto;
    bool clicked = false;

    float progress() const { return m_Progress; }
    void SetProgress(float value);
    /// Afresh on every showing: untapped, with the call to tap.
    void OnShown();
    void OnButtonClick();

    /// Which of the two splashes a tap with the draw `v` (0 to 1) shows: the first, the second, or both.
    struct Splashes {
        bool first = false;
        bool second = false;
    };
    static Splashes SplashesFor(float v);

private:
    void Start() override;
    void HideClips();

    float m_Progress = 0;
    Tween m_HideClips;
};

/// Runs the fishing and the crab traps: the logic delegate of every spot. A spot tells of a tap or a bite,
/// and the manager opens the dialogs, takes the lure or the trap's goods, makes the order, poses the
/// hedgehog, runs the tapping that pulls the catch out, and pays the reward. One attempt runs at a time,
/// in the board's fishing mode. Nothing of it is saved: an attempt under way is lost with the game.
class FishingManager final : public Singleton<FishingManager>,
                             public IFishSpotLogicDelegate,
                             public ICrabSpotLogicDelegate {
public:
    static constexpr int kThoughtsCount = 30;
    static constexpr double kThoughtSeconds = 8;
    static constexpr double kThoughtPause = 3;
    /// What a watched video skips of a rest or a wait.
    static constexpr int kVideoSpeedupSeconds = 20 * 60;

    /// With its panel, veils and catch control on a canvas of its own below `root`.
    static FishingManager& AddTo(Node& root);

    // ---- IFishSpotLogicDelegate
    void SelectLureAndThrowRod(FishSpot& spot) override;
    void PulloutFish(FishSpot& spot) override;
    void SelectAndApplySpeeduper(FishSpot& spot, const NKind& assignedSpeeduper, TimeLeft timeLeft) override;

    // ---- ICrabSpotLogicDelegate
    void SelectCrabOrderAndSetTrap(CrabSpot& spot) override;
    void PulloutCrab(CrabSpot& spot) override;
    void SelectAndApplySpeeduper(CrabSpot& spot, const NKind& assignedSpeeduper, TimeLeft timeLeft) override;

    /// The crab orders on offer, drawn anew.
    std::vector<Order> GetFishingOrders() const;
    /// What the crab dialog offers until a trap is set.
    const std::vector<Order>& CachedOrders() const { return m_CachedOrders; }

    void OnLureSelected(const Data::LureItem& lure, FishSpot& spot);
    void OnCatchFishButtonClick();
    void OnCatchingTimeout() { HandleFishingResult(false); }
    void OnCancelFishingButtonClick();
    void EndFishing();

    /// Whether an attempt runs.
    bool InAttempt() const { return m_InAttempt; }
    const std::optional<Order>& ActiveOrder() const { return m_ActiveOrder; }
    FishCatchControl* CatchControl() const { return m_CatchControl.Get(); }
    /// The thought keys for a spot in `area`, in order.
    static std::vector<std::string> ThoughtKeys(int area);

private:
    void Start() override;
    void StartFishing(AbstractFishingSpot& spot);
    void HandleFishingResult(bool success);
    void ShowHedghogThoughts();
    void HideHedghogThoughts();
    void SyncOrientation();
    void ShowCatchControl();
    void ShowVeils(bool shown);
    void OpenSpeedupDialog(AbstractFishingSpot& spot, bool crab, const NKind& assignedSpeeduper,
                           TimeLeft timeLeft, int goldPrice, Handle<Node> auxView);
    std::vector<std::string> WantedTraps() const;

    Handle<FishCatchControl> m_CatchControl;
    Handle<Node> m_ActiveFishingPanel;
    std::vector<Handle<Node>> m_Veils;
    const Data::FishItem* m_FishItem = nullptr;
    int m_ClicksDone = 0;
    std::optional<Order> m_ActiveOrder;
    Handle<AbstractFishingSpot> m_Spot;
    Handle<BubbleText> m_HedgehogThoughtsBubble;
    std::vector<Order> m_CachedOrders;
    Tween m_CatchingTimeout;
    bool m_InAttempt = false;
    bool m_FollowsOrientation = false;
};

}  // namespace Fishing
}  // namespace quoffles
