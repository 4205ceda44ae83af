#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"
#include "features/social/social_network.h"

namespace quoffles {

/// Finds a social network by its name. The networks are components of its own node, registered when it
/// wakes (or when one is asked for that came later); a later one of the same name takes an earlier one's
/// place. The scene "shared" holds it.
class SocialNetworkManager final : public Singleton<SocialNetworkManager> {
public:
    /// Throws std::out_of_range for a name that no network has.
    ISocialNetwork& FindNetwork(std::string_view networkName) const;
    /// Empty for a name that no network has.
    Handle<ISocialNetwork> TryFindNetwork(std::string_view networkName) const;

    /// The avatar of a user of any network, such as the owner of a friend's valley. For a network that is not
    /// here, or a user whom the network cannot show, the operation has ended with an error.
    std::shared_ptr<AvatarLoad> LoadUserAvatar(const UserInfo& user) const;

    /// Stops the non-player friends' answers, before the game restarts afresh.
    void Clear();

private:
    void OnAwake() override;
    /// Takes in the networks of its node.
    void Register() const;

    mutable std::map<std::string, Handle<ISocialNetwork>, std::less<>> m_Networks;
};

}  // namespace quoffles
