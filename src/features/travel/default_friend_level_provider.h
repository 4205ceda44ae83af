#pragma once

#include "engine/scene/component.h"
#include "features/travel/friend_level_provider.h"

namespace quoffles {

/// Sends each request where its valley lives: the built-in valleys by their network "internal", the game
/// server's players by theirs. A random valley comes from the server, else from those built in, so a
/// journey goes on without the network. A component of the scene "shared".
class DefaultFriendLevelProvider final : public Component, public IFriendLevelProvider {
public:
    /// Both must outlive it.
    DefaultFriendLevelProvider(IFriendLevelProvider& builtIn, IFriendLevelProvider& server)
        : m_FakeLevelProvider(&builtIn), m_RealLevelProvider(&server) {}

    Task<std::shared_ptr<Level>> GetRandomFriendLevel() override;
    /// Fails with std::invalid_argument for a user of any other network.
    Task<std::shared_ptr<Level>> GetFriendLevel(UserId user) override;

private:
    IFriendLevelProvider* m_FakeLevelProvider;
    IFriendLevelProvider* m_RealLevelProvider;
};

}  // namespace quoffles
