#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/base/calendar.h"

namespace quoffles::server {

/// Who holds a session of the SDK backend.
struct SessionHolder {
    std::string deviceId;
    std::string socialId;  ///< Empty until the device says.

    /// Whose purchases these are: the player at the game services, else the device.
    std::string Player() const { return socialId.empty() ? "dev_" + deviceId : "gc_" + socialId; }
};

/// The sessions that the handshake opens. They live in memory, so a restarted server knows none, and the
/// SDK has to say "hello" again; past kMostOpen the oldest is forgotten. Safe on any thread.
class Sessions {
public:
    static constexpr std::size_t kMostOpen = 10'000;

    /// The ids are derived with `secret`, so that nobody without it can guess one.
    explicit Sessions(std::string secret) : m_Secret(std::move(secret)) {}

    /// A new session's id.
    std::string Open(SessionHolder holder, Timestamp now);
    std::optional<SessionHolder> Find(const std::string& sid);
    void SetSocialId(const std::string& sid, std::string socialId);

private:
    const std::string m_Secret;
    std::mutex m_Lock;
    std::map<std::string, SessionHolder> m_Open;
    std::deque<std::string> m_Order;  ///< Oldest first.
    std::uint64_t m_Opened = 0;
};

}  // namespace quoffles::server
