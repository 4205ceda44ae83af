/*
 * Keeps a map from network name to the component behind it, filled from the manager's own node on
 * waking. A lookup that misses, or meets a handle whose component is gone, scans the node once
 * more before giving up. LoadUserAvatar builds on that lookup and turns an absent network or a
 * refused user into an operation that has already failed.
 */
#include "features/social/social_network_manager.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "features/social/npc_social_network.h"

namespace quoffles {
namespace {

/// An avatar that cannot come.
class FailedAvatarLoad final : public AvatarLoad {
public:
    FailedAvatarLoad() { m_IsError = true; }

    bool KeepWaiting() override { return false; }
};

}  // namespace

void SocialNetworkManager::OnAwake() {
    m_Networks.clear();
    Register();
}

void SocialNetworkManager::Register() const {
    for (Component* component : GetNode().GetAll<Component>()) {
        if (auto* network = dynamic_cast<ISocialNetwork*>(component)) {
            // Assigning over an existing entry lets a rescan replace a stale handle.
            m_Networks.insert_or_assign(std::string(network->networkName()),
                                        Handle<ISocialNetwork>(*network, *component));
        }
    }
}

Handle<ISocialNetwork> SocialNetworkManager::TryFindNetwork(std::string_view networkName) const {
    auto found = m_Networks.find(networkName);
    if (found == m_Networks.end() || !found->second) {
        // A network added after the manager woke.
        Register();
        found = m_Networks.find(networkName);
    }
    // The handle may still be empty if its component is gone and no other has that name, so
    // callers must test it.
    return found == m_Networks.end() ? nullptr : found->second;
}

ISocialNetwork& SocialNetworkManager::FindNetwork(std::string_view networkName) const {
    if (const Handle<ISocialNetwork> network = TryFindNetwork(networkName)) return *network;
    throw std::out_of_range("There is no social network '" + std::string(networkName) + "'");
}

std::shared_ptr<AvatarLoad> SocialNetworkManager::LoadUserAvatar(const UserInfo& user) const {
    if (const Handle<ISocialNetwork> network = TryFindNetwork(user.userId.network)) {
        try {
            return network->LoadUserAvatar(user);
        } catch (const std::invalid_argument& error) {
            Log::Warning("No avatar for {}: {}", user.userId.userId(), error.what());
        }
    }
    return std::make_shared<FailedAvatarLoad>();
}

void SocialNetworkManager::Clear() {
    for (const auto& [name, network] : m_Networks) {
        if (auto* npc = dynamic_cast<NPCSocialNetwork*>(network.Get())) npc->Stop();
    }
}

}  // namespace quoffles
