#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quoffles {

/// The devices and players known to be admins'. It grants nothing: only the backend does.
struct AdminWhitelist {
    struct BaseId {
        std::string Id;
        std::string Comment;
    };

    /// Whether either id is listed.
    bool CheckInWhitelist(std::string_view deviceId, std::string_view socialId) const;

    std::vector<std::string> DeviceIds() const;
    std::vector<std::string> SocialIds() const;

    std::vector<BaseId> m_DeviceIds;
    std::vector<BaseId> m_SocialIds;
};

}  // namespace quoffles
