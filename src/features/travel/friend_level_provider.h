#pragma once

#include <memory>
#include <string_view>

#include "board/level/level.h"
#include "core/identity/user_id.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// The networks whose users' valleys can be visited.
namespace FriendNetworks {
/// The valleys that ship with the game; their ids are those of content/tables/friend_valleys.json.
inline constexpr std::string_view kInternal = "internal";
/// The players of the game server; their ids are farm ids.
inline constexpr std::string_view kGameServer = "quillby";
}  // namespace FriendNetworks

/// Where other players' valleys come from. Every level that it yields is a new one, the caller's own: the
/// provider keeps nothing of it.
class IFriendLevelProvider {
public:
    virtual ~IFriendLevelProvider() = default;

    /// A valley to travel to; null when none could be found.
    virtual Task<std::shared_ptr<Level>> GetRandomFriendLevel() = 0;
    /// That user's valley. Fails when there is none, or it cannot be fetched.
    virtual Task<std::shared_ptr<Level>> GetFriendLevel(UserId user) = 0;
};

}  // namespace quoffles
