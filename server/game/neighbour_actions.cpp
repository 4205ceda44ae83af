#include <algorithm>
#include <random>

#include "engine/base/text.h"
#include "engine/data/json.h"
#include "server/game/actions.h"
#include "server/game/farms.h"
#include "server/game/neighbours.h"

// Other players' valleys, for travelling: a handful of ids, and what a visitor sees of one of them.

namespace quoffles::server {
namespace {

constexpr std::size_t kRandomIds = 5;

/// Never the caller's own farms: not the one it names, nor any of its account or its device.
ActionResult GetRandomIds(const ActionCall& call) {
    Neighbours::Ensure(call.db);
    const auto rows = call.db.Run(
        "SELECT id FROM farms WHERE valley != '' AND id != ?1 AND device_id != ?2 "
        "AND id NOT IN (SELECT farm_id FROM bindings WHERE account_id = ?3) ORDER BY id",
        {call.caller.farmId, call.caller.deviceId, call.caller.accountId});
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const auto& row : rows) ids.push_back(row[0]);
    // By the moment and the caller, so that a driven run repeats.
    std::seed_seq seed{static_cast<std::uint64_t>(call.now.milliseconds),
                       static_cast<std::uint64_t>(std::hash<std::string>{}(call.caller.accountId))};
    std::mt19937_64 random(seed);
    std::ranges::shuffle(ids, random);
    if (ids.size() > kRandomIds) ids.resize(kRandomIds);
    Json::Array list;
    for (std::string& id : ids) list.emplace_back(std::move(id));
    return {call.caller.farmId, call.caller.deviceId, Json(std::move(list)).Dump()};
}

Json Only(const Json& record, std::initializer_list<std::string_view> names) {
    Json::Object kept;
    for (const std::string_view name : names) {
        if (const Json* member = record.Find(name)) kept.emplace_back(std::string(name), *member);
    }
    return kept;
}

/// A visitor reads the owner's summary, the hedgehog's clothes and the valley's objects, and no more.
ActionResult GetUserById(const ActionCall& call) {
    Neighbours::Ensure(call.db);
    const std::string_view id = Trim(call.data);
    const auto rows = call.db.Run("SELECT valley FROM farms WHERE id = ?", {id});
    if (rows.empty() || rows[0][0].empty()) throw Refusal("user not found");
    const Json valley = Json::Parse(rows[0][0]);
    Json desc = Only(valley["desc"], {"nickname", "level", "comfort"});
    desc.Set("farmId", std::string(id));
    const Json visible = Json::Object{{"desc", std::move(desc)},
                                      {"hedgehog", Only(valley["hedgehog"], {"hat", "vest", "boots"})},
                                      {"level", Only(valley["level"], {"modified", "removed", "objects"})}};
    return {call.caller.farmId, call.caller.deviceId, visible.Dump()};
}

}  // namespace

void AddNeighbourActions(ActionTable& table) {
    table.actions["get_random_ids"] = GetRandomIds;
    table.actions["get_user_by_id"] = GetUserById;
}

}  // namespace quoffles::server
