#pragma once

#include <string>

#include "economy/player/player_ports.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "quests/help/help_ports.h"
#include "save/game_state/save_flags.h"

namespace quoffles {

class Backpack;
class Button;
class IStorage;
class Label;
class Player;
class TravelLearnArrow;
class Travelling;

/// The controller of the scene "travel", the map between the own valley and the valleys visited.
///
/// Back from a trip it hands the backpack's experience to the player and empties the backpack into the
/// player's stores, with an icon flying for each kind. It shows the backpack's two limits with their upgrade
/// buttons, the player's kcal, today's journeys and the price of the next one; its travel button starts a
/// journey, and its back button goes home. Help opens the map with a TravelLearn as the switch's argument,
/// which points the learn arrow at one of its buttons.
class TravelScene final : public Singleton<TravelScene>, public MapSaving {
public:
    /// After the scene has started, the backpack is emptied this much later.
    static constexpr double kPurgeDelay = 0.3;
    /// The learn arrow hides itself this long after it was last pointed, or after the map came in sight.
    static constexpr double kLearnArrowSeconds = 3;
    /// What the map can change: the player's storage, the quests and the backpack.
    static constexpr SaveFlags kSaveFlags = SaveFlags::STORAGE | SaveFlags::QUESTS | SaveFlags::BACKPACK;
    /// How far the learn arrow stands from its button: over the travel button, and under the others.
    static constexpr float kArrowOffsetUp = 40;
    static constexpr float kArrowOffsetDown = 20;
    /// How far the icons of an emptied backpack drift to either side before they fly.
    static constexpr float kDropSpread = 5;

    /// Builds the map, its controls and its hedgehog below `root`.
    static TravelScene& AddTo(Node& root);

    /// The service behind the journeys. Given by the scene's builder before the scene starts.
    void Construct(Travelling& travelling);

    /// Refreshes every label and button.
    void SyncUI();
    void SyncBackpackCapacity();
    void SyncBackpackEnergy();
    void SyncKCal();

    /// Credits the backpack's experience, and empties it once no level-up dialog is in the way.
    void AddExperienceAndPurgeBackpack();
    /// Moves all that the backpack holds to the player, and clears it.
    void PurgeBackpack();

    /// Points the arrow at the button that `learn` asks for; another call moves it and starts its time anew.
    void ShowLearnArrow(const TravelLearn& learn);
    void HideLearnArrow();

    /// Starts a journey behind the screen lock; a failure ends in a message.
    void OnTravelButtonClick();
    /// The backpack's upgrades, of its room and of its energy alike.
    void OnBackpackButtonClick();
    /// The kcal dialog, open at the dish that help asked for, if it did.
    void OnKCalButtonClick();
    void OnBackToGameButtonClick();

    /// Saves what the map can change, and quits the application afterwards when `quit` is set. The player's
    /// back key saves through it here, unless the key closes a dialog.
    void SaveGame(bool quit) override;

    /// The admins' line of the trader's offer positions: "ADMIN: Travel Offers " and, for each position
    /// above 0, how many valleys away it lies, joined with ","; or "not found" in place of the list.
    static std::string AdminTravelOfferIndexes(const IStorage& backpack);

    // What it shows, for those that look.
    Button& TravelButton() const { return *m_TravelButton; }
    Button& AddKCalButton() const { return *m_AddKCalButton; }
    Button& ItemsBackpackButton() const { return *m_ItemsBackpackButton; }
    Button& EnergyBackpackButton() const { return *m_EnergyBackpackButton; }
    Label& KCalCountLabel() const { return *m_KCalCountLabel; }
    Label& TodayTravelsLabel() const { return *m_TodayTravelsLabel; }
    Label& TravelButtonKCalLabel() const { return *m_TravelButtonKCalLabel; }
    Label& ItemsBackpackCapacityLabel() const { return *m_ItemsBackpackCapacityLabel; }
    Label& EnergyBackpackCapacityLabel() const { return *m_EnergyBackpackCapacityLabel; }
    TravelLearnArrow& LearnArrow() const { return *m_LearnArrow; }
    /// The number of icons thrown since the scene started.
    int ThrownDrops() const { return m_ThrownDrops; }

private:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnPause(bool paused) override;

    Routine PurgeAfterDelay();
    Routine Journey();
    Routine HideLearnArrowLater();
    void ShowNoKCalMessage();
    void ThrowDrop(const std::string& kind, int index);
    void OnAdminFeaturesChanged(bool on);

    Travelling* m_Travelling = nullptr;
    Handle<Backpack> m_Backpack;
    Handle<Player> m_Player;

    Handle<Button> m_ItemsBackpackButton, m_EnergyBackpackButton, m_AddKCalButton, m_TravelButton,
        m_BackButton;
    Handle<Label> m_ItemsBackpackCapacityLabel, m_EnergyBackpackCapacityLabel, m_KCalCountLabel;
    Handle<Label> m_TravelButtonKCalLabel, m_TodayTravelsLabel, m_AdminTravelOfferIndexes;
    Handle<TravelLearnArrow> m_LearnArrow;
    Handle<Node> m_DropCanvas, m_DropsTarget;
    Task<> m_LearnArrowHiding;
    Task<> m_Journey;
    int m_ThrownDrops = 0;
    /// Something that the map saves has changed in this frame.
    bool m_Dirty = false;
    /// The dish that the kcal dialog opens with next: what the help of a provision named.
    std::string m_KCalOpenKind;
};

}  // namespace quoffles
