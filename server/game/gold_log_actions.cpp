#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/data/json.h"
#include "server/game/actions.h"
#include "server/game/farms.h"

namespace quoffles::server {
namespace {

/// Every entry is kept, but a reply has to stay within what a client takes in.
constexpr int kMostEntriesInReply = 10'000;

std::string ReadLog(Transaction& db, std::string_view farmId) {
    std::vector<std::string> entries;
    for (Transaction::Row& row : db.Run("SELECT entry FROM (SELECT serial, entry FROM gold_log WHERE farm_id "
                                        "= ? ORDER BY serial DESC LIMIT ?) "
                                        "ORDER BY serial",
                                        {farmId, kMostEntriesInReply})) {
        entries.push_back(std::move(row[0]));
    }
    return fmt::format("[{}]", Join(entries, ","));
}

/// Adds the entries that are new, or gives the log when none is sent.
ActionResult GoldLog(const ActionCall& call) {
    const Json batch = Json::Parse(call.data);
    // A new player's first gold is logged before the game has asked for its farm's id.
    Farms farms(call);
    const std::string farmId =
        (farms.Exists(call.caller.farmId) ? farms.Own(call.caller) : farms.Current(call.caller)).id;
    if (batch.AsArray().empty()) return {farmId, call.caller.deviceId, ReadLog(call.db, farmId)};

    for (const Json& entry : batch.AsArray()) {
        if (!entry.IsObject()) throw entry.Mismatch("an entry of the log");
        // Compared as a whole: an entry's id is only a random number, which may come up again.
        call.db.Run("INSERT OR IGNORE INTO gold_log (farm_id, entry) VALUES (?, ?)", {farmId, entry.Dump()});
    }
    return {farmId, call.caller.deviceId};
}

}  // namespace

void AddGoldLogActions(ActionTable& table) {
    table.schema.push_back(
        "CREATE TABLE IF NOT EXISTS gold_log ("
        "serial INTEGER PRIMARY KEY, farm_id TEXT NOT NULL, entry TEXT NOT NULL, UNIQUE (farm_id, entry))");
    table.actions["gold_log"] = GoldLog;
}

}  // namespace quoffles::server
