/*
 * Keeps open sessions in a map by id, with a queue of the same ids in opening order. Open adds to
 * both and drops from both under one lock, so that they stay in step.
 */
#include "server/backend/sessions.h"

#include <fmt/core.h>

#include "engine/data/crypto.h"
#include "engine/data/encoding.h"

namespace quoffles::server {

std::string Sessions::Open(SessionHolder holder, Timestamp now) {
    const std::scoped_lock lock(m_Lock);
    // Derived rather than drawn, so that a driven run repeats; the count keeps two of one moment apart.
    std::string sid =
        ToHex(HmacMd5(m_Secret, fmt::format("{}/{}/{}", now.milliseconds, ++m_Opened, holder.deviceId)));
    m_Open[sid] = std::move(holder);
    m_Order.push_back(sid);
    // Age counts from opening, not from last use: the 10,001st session pushes out the first.
    if (m_Order.size() > kMostOpen) {
        m_Open.erase(m_Order.front());
        m_Order.pop_front();
    }
    return sid;
}

// Gives a copy, which the caller can use after the lock is released, even if the session is
// dropped meanwhile.
std::optional<SessionHolder> Sessions::Find(const std::string& sid) {
    const std::scoped_lock lock(m_Lock);
    const auto found = m_Open.find(sid);
    if (found == m_Open.end()) return std::nullopt;
    return found->second;
}

void Sessions::SetSocialId(const std::string& sid, std::string socialId) {
    const std::scoped_lock lock(m_Lock);
    if (const auto found = m_Open.find(sid); found != m_Open.end())
        found->second.socialId = std::move(socialId);
}

}  // namespace quoffles::server
