#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quoffles {

/// The identity under which the game server knows the player's valley. Nothing caches it: load it when
/// needed, change the copy and save that.
struct AuthInfo {
    std::string farmId;    ///< Empty until the server has assigned one.
    std::string deviceId;  ///< The device's own; never stored.
    std::string socialId;  ///< Empty until the player has signed in with a real id.

    static AuthInfo Load();
    /// Reaches the disk at once.
    void Save() const;

    /// "gc_" + the social id, else "dev_" + the device id, else none.
    std::optional<std::string> AccountId() const;

    /// "farm::device::social"
    std::string ToUserID() const;
    /// Reads that form and ignores further parts. Throws FormatError for fewer than three.
    static AuthInfo FromUserID(std::string_view userId);

    bool operator==(const AuthInfo&) const = default;
};

}  // namespace quoffles
