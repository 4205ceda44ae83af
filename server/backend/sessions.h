#pragma once

#include <cstdint>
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
/// SDK has to say "hello" again. Safe on any thread.
class Sessions {
public:
    /// A new session's id.
    std::string Open(SessionHolder holder, Timestamp now);
    std::optional<SessionHolder> Find(const std::string& sid);
    void SetSocialId(const std::string& sid, std::string socialId);

private:
    std::mutex m_Lock;
    std::map<std::string, SessionHolder> m_Open;
    std::uint64_t m_Opened = 0;
};

}  // namespace quoffles::server
