#pragma once

#include <string>

#include "engine/data/json.h"
#include "server/storage/database.h"

namespace quoffles::server {

/// The saves that admins keep on the backend under a name and a comment, to list, search and load again
/// on any admin's device. Kept in "admin_saves.sqlite" in the folder.
class AdminSaves {
public:
    explicit AdminSaves(const std::string& folder);

    /// {"saves": [...]} of the latest `count`, newest first; none for a count below one.
    Json Latest(std::int64_t count);
    /// Those whose name holds `pattern`, in any letter case, newest first.
    Json Search(std::string_view pattern);
    void Save(const Json& request, Timestamp now);
    /// {"data": ...}, or nothing for an id that is not there.
    std::optional<Json> Load(const Json& request);

private:
    Json List(Sql sql, std::initializer_list<Transaction::Parameter> parameters);

    Database m_Database;
};

}  // namespace quoffles::server
