#pragma once

#include <cstddef>

#include "engine/scene/component.h"
#include "features/travel/friend_level_provider.h"
#include "features/travel/friend_level_tools.h"
#include "features/travel/friend_valleys.h"

namespace quoffles {

class ShippedLevel;

/// The valleys that ship with the game. A random one comes from a shuffled order of them that is kept on
/// the device, so that each comes once before any comes again. Both requests complete at once. A component
/// of the scene "shared".
class FakeFriendLevelProvider final : public Component, public IFriendLevelProvider {
public:
    /// The device preference that holds the rest of the shuffled order: indices joined by ",".
    static constexpr char k_ShuffledIndices[] = "SHUFFLED_INDICES";

    /// The table holds at least one valley. Both must outlive it.
    FakeFriendLevelProvider(
        const Data::FriendValleys& valleys, const ShippedLevel& shipped,
        FriendLevelProviderTools::KindTest isKnownKind = FriendLevelProviderTools::IsKnownKind)
        : m_Valleys(&valleys), m_Shipped(&shipped), m_IsKnownKind(std::move(isKnownKind)) {}

    Task<std::shared_ptr<Level>> GetRandomFriendLevel() override;
    /// Fails with std::runtime_error when no valley of the table has that id; the network is not compared.
    Task<std::shared_ptr<Level>> GetFriendLevel(UserId user) override;

    std::shared_ptr<Level> CreateLevelFromValley(const Data::FriendValley& valley) const;
    /// The next index of the shuffled order, which it shuffles anew once it is used up. Throws
    /// std::invalid_argument for a saved entry that is not a decimal number.
    std::size_t GetRandomFarmIndex();

private:
    const Data::FriendValleys* m_Valleys;
    const ShippedLevel* m_Shipped;
    FriendLevelProviderTools::KindTest m_IsKnownKind;
};

}  // namespace quoffles
