// The valleys that admins store under a name and load again, to hand a state of the game from one device
// to another.

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/data/json.h"
#include "server/game/actions.h"

namespace quoffles::server {
namespace {

/// A name is a label, not a path, and a valley is no larger than a player's.
constexpr std::size_t kLongestName = 200;
constexpr std::size_t kLargestValley = std::size_t{16} * 1024 * 1024;

void CheckName(std::string_view filename) {
    if (IsBlank(filename)) throw Refusal("filename empty");
    if (filename.size() > kLongestName) throw Refusal("filename too long");
}

std::string SaveValley(const FileCall& call) {
    CheckName(call.filename);
    if (call.data.size() > kLargestValley) throw Refusal("valley too large");
    // Only a whole-valley record is kept, so that a load always gives one back.
    if (!Json::Parse(call.data).IsObject()) throw Refusal("data is no valley");
    call.db.Run("INSERT OR REPLACE INTO admin_valleys (filename, data, saved_at) VALUES (?, ?, ?)",
                {call.filename, call.data, call.now.UnixSeconds()});
    return "";
}

std::string LoadValley(const FileCall& call) {
    CheckName(call.filename);
    const auto rows = call.db.Run("SELECT data FROM admin_valleys WHERE filename = ?", {call.filename});
    if (rows.empty()) throw Refusal("no valley saved as " + call.filename);
    return rows.front()[0];
}

/// The names of the stored valleys, as a JSON array.
ActionResult ListValleys(const ActionCall& call) {
    Json::Array names;
    for (auto& row : call.db.Run("SELECT filename FROM admin_valleys ORDER BY filename")) {
        names.emplace_back(std::move(row[0]));
    }
    return {call.caller.farmId, call.caller.deviceId, Json(std::move(names)).Dump()};
}

}  // namespace

void AddValleyFileActions(ActionTable& table) {
    table.schema.push_back(
        "CREATE TABLE IF NOT EXISTS admin_valleys ("
        "filename TEXT PRIMARY KEY, data TEXT NOT NULL, saved_at INTEGER NOT NULL)");
    table.fileActions["save"] = SaveValley;
    table.fileActions["load"] = LoadValley;
    table.adminActions["get_saves"] = ListValleys;
}

}  // namespace quoffles::server
