#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"
#include "server/http/messages.h"
#include "server/storage/database.h"

namespace quoffles::server {

/// The maker's analytics. It keeps the latest commands that were signed with the key.
class AnalyticsService {
public:
    static constexpr int kLogLength = 2000;

    AnalyticsService(const std::string& folder, std::string key);

    Reply Record(std::string_view command, const Request& request, Timestamp now);
    /// Oldest first, each an object of "command", "received" (Unix seconds) and "parameters".
    std::vector<Json> ReadLog();

private:
    std::string m_Key;
    Database m_Database;
};

}  // namespace quoffles::server
