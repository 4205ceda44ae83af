#include "server/game/farms.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"

namespace quoffles::server {
namespace {

/// Players may hold ids that this database does not know: another server's, or a damaged predecessor's. The
/// moment keeps those from coming up again, and unlike chance it lets a driven run repeat.
std::string DeriveFarmId(std::string_view accountId, Timestamp now, int ordinal) {
    constexpr std::size_t kDigits = 16;
    return ToHex(Md5(fmt::format("{}/{}/{}", now.milliseconds, ordinal, accountId))).substr(0, kDigits);
}

}  // namespace

std::vector<Sql> Farms::Schema() {
    return {
        "CREATE TABLE IF NOT EXISTS farms ("
        "id TEXT PRIMARY KEY, device_id TEXT NOT NULL, level INTEGER NOT NULL, valley TEXT NOT NULL)",
        // An account's current farm is the one that it was bound to last.
        "CREATE TABLE IF NOT EXISTS bindings ("
        "serial INTEGER PRIMARY KEY, account_id TEXT NOT NULL, farm_id TEXT NOT NULL, "
        "UNIQUE (account_id, farm_id))"};
}

bool Farms::Exists(std::string_view id) {
    return !m_Db.Run("SELECT 1 FROM farms WHERE id = ?", {id}).empty();
}

Farms::Farm Farms::Own(const Caller& caller) {
    const auto bonds = m_Db.Run(
        "SELECT 1 FROM farms WHERE id = ?1 AND device_id = ?2 "
        "UNION SELECT 1 FROM bindings WHERE farm_id = ?1 AND account_id = ?3",
        {caller.farmId, caller.deviceId, caller.accountId});
    if (bonds.empty()) throw Refusal("user is not bound to this account or device");
    return Load(caller.farmId);
}

Farms::Farm Farms::Current(const Caller& caller) {
    // The join passes over a binding whose farm was lost to damage that SQLite does not notice.
    const auto latest = m_Db.Run(
        "SELECT id FROM bindings JOIN farms ON id = farm_id "
        "WHERE account_id = ? ORDER BY serial DESC LIMIT 1",
        {caller.accountId});
    return latest.empty() ? Allot(caller) : Load(latest[0][0]);
}

Farms::Farm Farms::Allot(const Caller& caller) {
    int ordinal = 0;
    while (Exists(DeriveFarmId(caller.accountId, m_Now, ordinal))) ++ordinal;
    const Farm farm{DeriveFarmId(caller.accountId, m_Now, ordinal), caller.deviceId};
    Store(farm);
    MakeCurrent(farm.id, caller.accountId);
    return farm;
}

void Farms::MakeCurrent(std::string_view id, std::string_view accountId) {
    m_Db.Run("REPLACE INTO bindings (account_id, farm_id) VALUES (?, ?)", {accountId, id});
}

void Farms::Store(const Farm& farm) {
    m_Db.Run("REPLACE INTO farms (id, device_id, level, valley) VALUES (?, ?, ?, ?)",
             {farm.id, farm.deviceId, farm.level, farm.valley});
}

Farms::Farm Farms::Load(std::string_view id) {
    auto rows = m_Db.Run("SELECT device_id, level, valley FROM farms WHERE id = ?", {id});
    Transaction::Row& row = rows.at(0);
    return {std::string(id), std::move(row[0]), ParseNumber<int>(row[1]).value_or(0), std::move(row[2])};
}

}  // namespace quoffles::server
