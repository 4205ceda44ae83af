#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quoffles {

class Backpack;
class Label;
class LevelOwner;
class OwnerCard;
class Player;
namespace Views {
class ActionPointsView;
}

/// The strip at the top of a friend's valley: the action points left for this visit, the backpack's fill and
/// energy, which open the backpack, and the valley owner's profile, which slides in once the valley has
/// loaded.
class FriendFarmTopHudController final : public Component {
public:
    /// A visit's action points, and so the pips of the strip.
    static constexpr int kActionPoints = 5;
    /// The profile's anchored position from the top right corner before it slides in, and once it has.
    static constexpr Vec2 kProfileStart{169, -169};
    static constexpr Vec2 kProfileShown{-169, -169};
    static constexpr float kProfileSlideSeconds = 0.5f;
    /// The order of its canvas: that of the own valley's strip.
    static constexpr int kSortOrder = 50;

    /// Builds it on a canvas of its own below `root`.
    static FriendFarmTopHudController& AddTo(Node& root);

    /// "7<size=55%>/20": the amount, and its limit smaller.
    static std::string AmountOfLimit(int amount, int limit);

    void SyncUI();
    void SyncActionPoints(int points);
    void SyncItemsCount();
    void SyncEnergy();
    void SyncOwnerInfo();
    void OpenBackpackDialog();

    // What it shows, for those that look.
    Label& ItemsBackpackText() const { return *m_ItemsBackpackText; }
    Label& EnergyBackpackText() const { return *m_EnergyBackpackText; }
    Label& Nickname() const { return *m_Nickname; }
    Views::ActionPointsView& ActionPoints() const { return *m_ActionPointsView; }
    OwnerCard& Avatar() const { return *m_Avatar; }
    Node& Profile() const { return *m_Profile; }

private:
    void Start() override;
    void OnDestroy() override;

    Routine Run();

    Handle<Label> m_EnergyBackpackText, m_ItemsBackpackText, m_Nickname;
    Handle<Views::ActionPointsView> m_ActionPointsView;
    Handle<OwnerCard> m_Avatar;
    Handle<Node> m_Profile;
    Handle<Player> m_Player;
    Handle<Backpack> m_Backpack;
    Tween m_Slide;
};

}  // namespace quoffles
