#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/values/cost.h"
#include "engine/scene/component.h"

namespace quoffles {

class Player;

namespace Data {
struct CraftItem;
struct DecorItem;
}  // namespace Data

/// Read-only probes of the game's state for automated interface tests, on the Player's node. The game
/// itself never calls them.
class TestHelper final : public Component {
public:
    int Coins() const;
    int Comfort() const;
    int FriendFarmActionPoints() const;
    /// The backpack's price of its next level of capacity and of energy.
    Cost UpgradeCapacityCost() const;
    Cost UpgradeEnergyCost() const;

    /// 0 when the storage holds none.
    int GetStorageValue(std::string_view kind) const;
    /// The dishes and the fruits that the storage holds, in table order.
    std::vector<std::string> GetUserCooks() const;
    std::vector<std::string> GetUserFruits() const;
    /// The buyable decoration for coins with the lowest price whose requirements are met; the first of
    /// equal prices. Null when there is none.
    const Data::DecorItem* GetSmallPriceDecor() const;
    /// The recipes of that building whose requirements are met, in table order.
    std::vector<const Data::CraftItem*> GetCraftsByBuild(std::string_view buildKind) const;
    /// The device's physical orientation: 0 unknown, 1 portrait, 2 upside down, 3 landscape left, 4 right.
    int GetDeviceOrientation() const;

private:
    void Wake() override;

    Handle<Player> _player;
};

}  // namespace quoffles
