/*
 * Looks ids up in a device list and a social list, and names the fields under which both are kept
 * as JSON.
 */
#include "sdk/admin/admin_whitelist.h"

#include <algorithm>

#include "engine/data/json_members.h"

namespace quoffles {

namespace {

using BaseId = AdminWhitelist::BaseId;

// The comparison is exact, case included, and an empty list matches nothing.
bool Lists(const std::vector<BaseId>& entries, std::string_view id) {
    return std::ranges::find(entries, id, &BaseId::Id) != entries.end();
}

std::vector<std::string> IdsOf(const std::vector<BaseId>& entries) {
    std::vector<std::string> ids;
    ids.reserve(entries.size());
    // The ids keep the order of the list, comments are dropped, and an id listed twice is returned
    // twice.
    for (const BaseId& entry : entries) ids.push_back(entry.Id);
    return ids;
}

}  // namespace

bool AdminWhitelist::CheckInWhitelist(std::string_view deviceId, std::string_view socialId) const {
    return Lists(m_DeviceIds, deviceId) || Lists(m_SocialIds, socialId);
}

std::vector<std::string> AdminWhitelist::DeviceIds() const {
    return IdsOf(m_DeviceIds);
}

void AdminWhitelist::BaseId::Members(JsonMembers& m) {
    m("Id", Id);
    m("Comment", Comment);
}

void AdminWhitelist::Members(JsonMembers& m) {
    m("m_DeviceIds", m_DeviceIds);
    m("m_SocialIds", m_SocialIds);
    m.OmitIfDefault("m_Device_ids", m_Device_ids);
    m.OmitIfDefault("m_Social_ids", m_Social_ids);
}

}  // namespace quoffles
