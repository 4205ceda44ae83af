/*
 * Checks the signature of each analytics command and keeps the accepted ones as JSON text in a
 * SQLite log of bounded length. Record splits the query into the signature and the parameters, and
 * writes nothing when the two do not agree. ReadLog parses the stored entries back in the order of
 * their serials.
 */
#include "server/analytics/analytics_service.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"

namespace quoffles::server {
namespace {

constexpr Sql kSchema = "CREATE TABLE IF NOT EXISTS log (serial INTEGER PRIMARY KEY, entry TEXT NOT NULL)";

/// Over the values alone, in the order of their bytes, and then the key.
std::string Signature(const Json::Object& parameters, std::string_view key) {
    // With the key "k", the parameters b=2 and a=10 are hashed as "102k": "10" sorts before "2" as
    // text, and the names play no part.
    std::vector<std::string> values;
    for (const auto& [name, value] : parameters) values.push_back(value.AsText());
    std::ranges::sort(values);
    return ToHex(Md5(Join(values, "").append(key)));
}

}  // namespace

AnalyticsService::AnalyticsService(const std::string& folder, std::string key)
    : m_Key(std::move(key)), m_Database(folder + "/analytics.sqlite", {kSchema}, Durability::Unsynced) {}

Reply AnalyticsService::Record(std::string_view command, const Request& request, Timestamp now) {
    Json::Object parameters;
    std::string signature;
    for (const auto& [name, value] : request.query) {
        // The signature stays out of the parameters, since it cannot cover itself.
        if (name == "s") {
            signature = value;
        } else {
            parameters.emplace_back(name, value);
        }
    }
    if (!SignaturesMatch(signature, Signature(parameters, m_Key))) return {403, "invalid signature"};

    const Json entry =
        Json::Object{{"command", command}, {"received", now.UnixSeconds()}, {"parameters", parameters}};
    m_Database.Transact([&](Transaction& db) {
        db.Run("INSERT INTO log (entry) VALUES (?)", {entry.Dump()});
        // Trims in the same transaction as the insert. With a limit of 2000, inserting serial 2001
        // deletes serial 1 and leaves 2 to 2001.
        db.Run("DELETE FROM log WHERE serial <= last_insert_rowid() - ?", {kLogLength});
    });
    return {200, "OK"};
}

std::vector<Json> AnalyticsService::ReadLog() {
    std::vector<Transaction::Row> rows;
    m_Database.Transact([&](Transaction& db) { rows = db.Run("SELECT entry FROM log ORDER BY serial"); });
    std::vector<Json> log;
    log.reserve(rows.size());
    for (const Transaction::Row& row : rows) log.push_back(Json::Parse(row[0]));
    return log;
}

}  // namespace quoffles::server
