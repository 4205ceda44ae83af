#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "features/travel/friend_level_provider.h"

namespace quoffles {

class IGameEvent;
struct LevelObject;

/// Passes on the valleys of another provider with their event garbage made fit for the player's own
/// calendar: without a running event it turns into ordinary stones and bushes, and with one it becomes that
/// event's garbage, of which a few more stones and bushes become too. Only kinds change. A component of the
/// scene "shared".
class FriendLevelEventGarbageReplacingDecorator final : public Component, public IFriendLevelProvider {
public:
    /// In percent: how many ordinary stones and bushes become the running event's garbage.
    static constexpr int kMoreEventGarbageChance = 15;

    /// It must outlive the decorator, and yield a level whenever it succeeds.
    explicit FriendLevelEventGarbageReplacingDecorator(IFriendLevelProvider& inner)
        : m_RealLevelProvider(&inner) {}

    /// Fails when the inner provider yields no valley.
    Task<std::shared_ptr<Level>> GetRandomFriendLevel() override;
    Task<std::shared_ptr<Level>> GetFriendLevel(UserId user) override;

    static std::shared_ptr<Level> LevelWithReplacedGarbage(std::shared_ptr<Level> level);
    /// Throws std::runtime_error when a replacement needs stones or bushes and none is shown in travels.
    static void ReplaceEventGarbageWithNonEventGarbage(std::vector<LevelObject*>& objects);
    static void MakeMoreEventGarbage(std::vector<LevelObject*>& objects, const IGameEvent& gameEvent);

private:
    IFriendLevelProvider* m_RealLevelProvider;
};

}  // namespace quoffles
