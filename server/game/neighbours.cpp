#include "server/game/neighbours.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/data/json.h"

namespace quoffles::server {
namespace {

constexpr std::array<std::string_view, Neighbours::kCount> kNicknames = {
    "Prickles", "Hazel",   "Burdock", "Juniper", "Conker", "Tansy",
    "Sorrel",   "Bramble", "Pippin",  "Clover",  "Nettle", "Acorn"};

/// Free places of the home meadow, nearest the house first, where a made-up valley puts what it adds to
/// the new valley's objects.
constexpr std::array<std::array<int, 2>, 24> kPlots = {{
    {119, 76}, {100, 105}, {124, 78},  {130, 89}, {130, 85},  {123, 74}, {130, 81}, {118, 111},
    {112, 67}, {110, 114}, {108, 66},  {134, 86}, {114, 114}, {124, 70}, {96, 70},  {104, 66},
    {134, 82}, {122, 113}, {118, 115}, {112, 63}, {90, 109},  {124, 66}, {84, 80},  {110, 118},
}};

struct Addition {
    std::string_view kind;
    std::string_view param;  ///< JSON text, or empty for none.
};

/// What a neighbour may have added: the garden, decorations and some garbage to clear.
constexpr std::array<Addition, 12> kAdditions = {{
    {"te_apple", ""},
    {"fl_tulips", ""},
    {"dc_bench", ""},
    {"dc_lantern", ""},
    {"dc_flowerpot", ""},
    {"dc_sundial", ""},
    {"dc_cairn", ""},
    {"ga_bush", ""},
    {"ga_stone", ""},
    {"ga_stump", ""},
    {"ga_fir", ""},
    {"ga_boulder", ""},
}};

/// The new valley's apple tree stands right before the spot where the owner waits for a visitor, 4 cells
/// along x and 1 along y from the house: every made-up valley has moved it to a plot of its own.
constexpr std::string_view kAppleTreeId = "apple_tree";
constexpr std::string_view kAppleTreeParam = R"({"state": "ready"})";

constexpr std::array<std::string_view, 2> kHats = {"ct_common_hat", ""};
constexpr std::array<std::string_view, 2> kVests = {"ct_common_vest", ""};
constexpr std::array<std::string_view, 2> kBoots = {"ct_common_boots", ""};

}  // namespace

std::string Neighbours::FarmId(int index) {
    // Plain hexadecimal, like every farm id, and apart from those that players are allotted.
    return "0e" + ToHex(Md5(fmt::format("neighbour/{}", index))).substr(0, 14);
}

std::string Neighbours::Valley(int index, const std::string& farmId) {
    Json::Array objects;
    const auto record = [&objects](std::string id, std::string_view kind, std::string_view param,
                                   std::size_t plot) {
        objects.push_back(Json::Object{{"id", std::move(id)},
                                       {"kind", std::string(kind)},
                                       {"param", param.empty() ? Json() : Json(std::string(param))},
                                       {"flipped", false},
                                       {"pos", Json::Array{kPlots[plot][0], kPlots[plot][1]}}});
    };
    std::array<bool, kPlots.size()> taken{};
    const int count = 6 + index % 5;
    for (int i = 0; i < count; ++i) {
        const auto step = static_cast<std::size_t>(i);
        const std::size_t plot = (static_cast<std::size_t>(index) * 7 + step * 5) % kPlots.size();
        const Addition& addition =
            kAdditions[(static_cast<std::size_t>(index) * 3 + step * 7) % kAdditions.size()];
        record(fmt::format("n{}_{}", index, i), addition.kind, addition.param, plot);
        taken[plot] = true;
    }
    // The nearest plot to the house that the additions leave free.
    const auto free = static_cast<std::size_t>(std::ranges::find(taken, false) - taken.begin());
    record(std::string(kAppleTreeId), "te_apple", kAppleTreeParam, free);
    const int level = 3 + (index * 5) % 17;
    return Json(Json::Object{
                    {"desc",
                     Json::Object{
                         {"farmId", farmId},
                         {"level", level},
                         {"comfort", 10 * level + index},
                         {"nickname",
                          std::string(kNicknames[static_cast<std::size_t>(index) % kNicknames.size()])},
                         {"friendly", true}}},
                    {"hedgehog", Json::Object{{"hat", std::string(kHats[index % 2])},
                                              {"vest", std::string(kVests[(index / 2) % 2])},
                                              {"boots", std::string(kBoots[(index / 3) % 2])}}},
                    {"level", Json::Object{{"modified", Json::Array{std::string(kAppleTreeId)}},
                                           {"removed", Json::Array{}},
                                           {"objects", std::move(objects)}}}})
        .Dump();
}

void Neighbours::Ensure(Transaction& db) {
    const auto present = db.Run("SELECT COUNT(*) FROM farms WHERE device_id = ?", {kDevice});
    if (!present.empty() && present[0][0] == std::to_string(kCount)) return;
    for (int i = 0; i < kCount; ++i) {
        const std::string id = FarmId(i);
        const std::string valley = Valley(i, id);
        const int level = 3 + (i * 5) % 17;
        db.Run("INSERT OR IGNORE INTO farms (id, device_id, level, valley) VALUES (?, ?, ?, ?)",
               {id, kDevice, level, valley});
    }
}

}  // namespace quoffles::server
