/*
 * Turns rows of a valley table into levels, either for a given user id or for the next index of a
 * shuffled order. The order is kept in a device preference and not in the object, so it carries on
 * after a restart. A random request takes an index from its front, saves what is left, and only
 * then builds the level, by the same path as a request by id.
 */
#include "features/travel/fake_friend_level_provider.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/level/shipped_level.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "engine/data/random.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"

namespace quoffles {

namespace Data {
// The id and objectsAssetName are required because GetFriendLevel finds a valley by the one and
// CreateLevelFromValley reads its objects by the other.
void FriendValley::Members(JsonMembers& m) {
    m("nickname", nickname);
    m.Required("id", id);
    m("level", level);
    m("comfort", comfort);
    m("hat", hat);
    m("vest", vest);
    m.Required("objectsAssetName", objectsAssetName);
}
}  // namespace Data

namespace {

// Empty pieces are dropped, so "3,,5" gives 3 and 5. A text without entries gives an empty order,
// which GetRandomFarmIndex takes as used up.
std::vector<int> ReadOrder(std::string_view text) {
    std::vector<int> order;
    for (const std::string& entry : Split(text, ",", EmptyPieces::Drop)) {
        const std::optional<int> index = ParseNumber<int>(entry);
        if (!index)
            throw std::invalid_argument(
                fmt::format("{} holds {}, which is no index", "SHUFFLED_INDICES", entry));
        order.push_back(*index);
    }
    return order;
}

}  // namespace

std::size_t FakeFriendLevelProvider::GetRandomFarmIndex() {
    Preferences& preferences = Service<Preferences>();
    const int count = static_cast<int>(m_Valleys->Items().size());
    std::vector<int> order = ReadOrder(preferences.GetString(k_ShuffledIndices));
    if (order.empty()) {
        for (int i = 0; i < count; ++i) order.push_back(i);
        Service<Random>().Shuffle(order);
    }
    // The table may have grown shorter since the order was saved.
    std::size_t taken = 0;
    int index = 0;
    // With three valleys and a saved order of 7,1,2, the 7 is passed over, 1 is returned and "2"
    // is saved. If no entry fits, index stays 0 and an empty order is saved, so the next call
    // shuffles anew.
    while (taken < order.size()) {
        index = order[taken++];
        if (index >= 0 && index < count) break;
        index = 0;
    }
    std::vector<std::string> rest;
    for (std::size_t i = taken; i < order.size(); ++i) rest.push_back(std::to_string(order[i]));
    preferences.SetString(k_ShuffledIndices, Join(rest, ","));
    return static_cast<std::size_t>(index);
}

std::shared_ptr<Level> FakeFriendLevelProvider::CreateLevelFromValley(
    const Data::FriendValley& valley) const {
    LevelData objects = ShippedLevel::ReadObjects(valley.objectsAssetName);
    LevelOwner owner({valley.id, std::string(FriendNetworks::kInternal)}, valley.nickname, valley.hat,
                     valley.vest, "", valley.level, valley.comfort);
    return FriendLevelProviderTools::BuildLevel(std::move(owner), std::move(objects.objects),
                                                m_Shipped->DefaultLevel().Data().objects,
                                                m_Shipped->Areas().areas, m_IsKnownKind);
}

Task<std::shared_ptr<Level>> FakeFriendLevelProvider::GetRandomFriendLevel() {
    const Data::FriendValley& valley = m_Valleys->Items()[GetRandomFarmIndex()];
    co_return CreateLevelFromValley(valley);
}

Task<std::shared_ptr<Level>> FakeFriendLevelProvider::GetFriendLevel(UserId user) {
    for (const Data::FriendValley& valley : *m_Valleys) {
        if (valley.id == user.id) co_return CreateLevelFromValley(valley);
    }
    throw std::runtime_error("Friend valley not found for user " + user.id);
}

}  // namespace quoffles
