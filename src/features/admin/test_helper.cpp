/*
 * Answers questions about the running game by three main routes: the Player component found once
 * in Wake, the Backpack singleton looked up at each call, and DataRegistry tables filtered by what
 * the storage holds or by which requirements are met. Wake has to run before any method that goes
 * through _player. Only that handle is kept, so each answer is computed at the moment of the call.
 */
#include "features/admin/test_helper.h"

#include <optional>

#include "core/data/data_registry.h"
#include "core/data/items/decorations.h"
#include "core/data/items/goods.h"
#include "core/data/production/crafts.h"
#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "engine/runtime/screen_pose.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

// Throws when there is no instance, so the two upgrade price methods need a live Backpack.
const Backpack& TheBackpack() {
    if (!Backpack::HasInstance()) throw std::runtime_error("no Backpack");
    return *Backpack::Instance();
}

}  // namespace

void TestHelper::Wake() {
    _player = GetNode().Require<Player>();
}

int TestHelper::Coins() const {
    return _player->Coins().Value();
}

int TestHelper::Comfort() const {
    return _player->Comfort().Value();
}

int TestHelper::FriendFarmActionPoints() const {
    return _player->FriendFarmActionPoints().Value();
}

Cost TestHelper::UpgradeCapacityCost() const {
    return TheBackpack().UpgradeCapacityCost();
}

Cost TestHelper::UpgradeEnergyCost() const {
    return TheBackpack().UpgradeEnergyCost();
}

int TestHelper::GetStorageValue(std::string_view kind) const {
    return _player->GetStorage().GetValue(kind, 0);
}

std::vector<std::string> TestHelper::GetUserCooks() const {
    std::vector<std::string> kinds;
    for (const Data::RareItem& item : DataRegistry::Get<Data::RareItems>()) {
        // The table is not limited to dishes, so the type is checked as well as the stock.
        if (item.type == Data::ItemType::Cook && GetStorageValue(item.kind) > 0) kinds.push_back(item.kind);
    }
    return kinds;
}

std::vector<std::string> TestHelper::GetUserFruits() const {
    std::vector<std::string> kinds;
    for (const Data::FruitItem& item : DataRegistry::Get<Data::Fruits>()) {
        if (GetStorageValue(item.kind) > 0) kinds.push_back(item.kind);
    }
    return kinds;
}

// The result points at the table's own entry; the caller does not own it.
const Data::DecorItem* TestHelper::GetSmallPriceDecor() const {
    const Data::DecorItem* cheapest = nullptr;
    for (const Data::DecorItem& item : DataRegistry::Get<Data::Decors>()) {
        // The currency is checked before the counts are compared, since an amount in another
        // currency says nothing about which is cheaper in coins.
        if (!item.canBuy || !item.price.IsCoins() || !item.requirements.AreMet()) continue;
        // The strict comparison keeps the earlier of equals: of 50, 30 and 30, the second entry is
        // returned.
        if (!cheapest || item.price.nkind.count < cheapest->price.nkind.count) cheapest = &item;
    }
    return cheapest;
}

std::vector<const Data::CraftItem*> TestHelper::GetCraftsByBuild(std::string_view buildKind) const {
    std::vector<const Data::CraftItem*> crafts;
    for (const Data::CraftItem& item : DataRegistry::Get<Data::Crafts>()) {
        if (item.building == buildKind && item.requirements.AreMet()) crafts.push_back(&item);
    }
    return crafts;
}

int TestHelper::GetDeviceOrientation() const {
    const std::optional<ScreenOrientation> orientation = Service<ScreenPose>().orientation;
    // Shifted up by one so that 0 stays free for a missing reading: an enumerator of value 0 is
    // returned as 1.
    return orientation ? static_cast<int>(*orientation) + 1 : 0;
}

}  // namespace quoffles
