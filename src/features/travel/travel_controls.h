#pragma once

#include <string_view>

#include "board/objects/dirty_flags.h"
#include "economy/drops/drop_manager.h"
#include "engine/scene/singleton.h"
#include "features/shop/energy_shop_dialog.h"
#include "features/travel/guest_visits.h"
#include "objects/scene/scene_start_ports.h"
#include "quests/help/help_ports.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {

class Button;
class Image;
class Label;

/// The controls of trips between valleys, in both board scenes. In a friend's valley: the backpack on the
/// hedgehog's back, the pop-ups that say the backpack is full or the action points are spent, the buttons
/// that go on to the next valley or home, and the invitation to the guest houses. In the own valley: the
/// emptying of the backpack into the player's stores. In both, the way to the travel map.
///
/// It provides ValleyTravel, TravelMap and TravelShortcut to the layers below.
class TravelControls final : public Singleton<TravelControls>,
                             public ValleyTravel,
                             public TravelMap,
                             public TravelShortcut {
public:
    /// Both pop-up cases lock the board under this reason.
    static constexpr std::string_view kBackpackLockReason = "GameScene:OnBackpackContentsChange";
    static constexpr std::string_view kReturnLockReason = "GameScene::Start";
    /// Seconds between the icons of the emptied backpack.
    static constexpr float kPurgeInterval = 0.15f;
    /// A guest whose points are spent may be visited again a day later, with this many.
    static constexpr int kGuestActionPoints = 5;
    static constexpr double kGuestVisitPause = 86'400;
    /// The quest with which travelling opens.
    static constexpr std::string_view kTravelQuest = "buyOldFence";
    static constexpr int kSortOrder = 56;

    explicit TravelControls(ValleyMode mode) : m_Mode(mode) {}

    // ---- ValleyTravel
    Level* FriendLevel() override;
    void OnFriendValleyLoaded() override;
    /// Credits the backpack's experience at once, then flies its energy, its items and the goods bought
    /// from the trader from the hedgehog into the player's stores, and empties it.
    void PurgeBackpack() override;
    void ReturnFromGuest(const UserId& guest) override;

    // ---- TravelMap and TravelShortcut
    void SwitchToTravelScene(const TravelLearn& learn) override;
    int JourneyKcal() const override;
    bool IsTravelOpen() const override;
    void SwitchToTravelScene() override { SwitchToTravelScene(TravelLearn{}); }

    /// Empties the backpack, its icons flying from `source`. Nothing without a player to take it.
    static void PurgeBackpack(const DropOrigin& source);
    /// Saves, and goes to that guest's valley.
    void VisitGuest(const Guest& guest);
    /// The go-home control: to the travel map, or home from a guest's, asking first while the backpack has
    /// room.
    void ExitFromFriendFarm();
    void OnTravelNextFarmButtonClick();
    void OnGuestHouseControlButtonClick();
    void UpdateBackpackSize();
    void UpdateGuestHouseControlButton();

    enum class Popup { None, NextFarm, GoBackHome, GoBackHomeFromGuest };
    /// The pop-up shown, if any.
    Popup ShownPopup() const;
    bool IsPopupButtonInteractable() const;

private:
    void OnAwake() override;
    void OnDestroy() override;

    static int Index(Popup popup) { return static_cast<int>(popup) - 1; }
    void Build();
    void OnFFActionPointsChange();
    void OnBackpackContentsChange();
    void ShowPopup(Popup popup, bool buttonUsable);
    void HidePopups();
    void LockBoard();
    bool IsGuestVisit() const;
    const LevelOwner* Owner() const;
    Task<> ExecuteTravelTask(Task<> task);

    ValleyMode m_Mode;
    bool m_SwitchingToTravelScene = false;
    Popup m_Shown = Popup::None;
    BoardLock m_PopupLock;
    BoardLock m_ReturnLock;

    Handle<Node> m_Popups[3];
    Handle<Button> m_PopupButtons[3];
    Handle<Node> m_GuestHouseButton;
    Handle<Node> m_GuestHouseHeartIcon;
    Handle<Label> m_GuestHouseControlButtonLabel;
};

}  // namespace quoffles
