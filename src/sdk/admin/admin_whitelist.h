#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quoffles {

class JsonMembers;

/// The devices and players known to be admins'. It grants nothing, so the game ships and reads none:
/// only the backend makes an admin, and the stand-in goes by ServicesConfig::adminDevices.
struct AdminWhitelist {
    struct BaseId {
        std::string Id;
        std::string Comment;

        void Members(JsonMembers& m);
    };

    /// Whether either id is listed.
    bool CheckInWhitelist(std::string_view deviceId, std::string_view socialId) const;

    std::vector<std::string> DeviceIds() const;

    void Members(JsonMembers& m);

    std::vector<BaseId> m_DeviceIds;
    std::vector<BaseId> m_SocialIds;

private:
    // Obsolete: a file keeps them, and they list nobody.
    std::vector<std::string> m_Device_ids;
    std::vector<std::string> m_Social_ids;
};

}  // namespace quoffles
