#include "features/travel/default_friend_level_provider.h"

#include <stdexcept>

namespace quoffles {

Task<std::shared_ptr<Level>> DefaultFriendLevelProvider::GetRandomFriendLevel() {
    std::shared_ptr<Level> level;
    try {
        level = co_await m_RealLevelProvider->GetRandomFriendLevel();
    } catch (const std::exception&) {
        // The server's valleys are a bonus: without them the built-in ones serve, and nothing is wrong.
        level = nullptr;
    }
    if (!level) level = co_await m_FakeLevelProvider->GetRandomFriendLevel();
    co_return level;
}

Task<std::shared_ptr<Level>> DefaultFriendLevelProvider::GetFriendLevel(UserId user) {
    if (user.network == FriendNetworks::kInternal)
        co_return co_await m_FakeLevelProvider->GetFriendLevel(user);
    if (user.network == FriendNetworks::kGameServer)
        co_return co_await m_RealLevelProvider->GetFriendLevel(user);
    throw std::invalid_argument("Unexpected UserId network value: " + user.network);
}

}  // namespace quoffles
