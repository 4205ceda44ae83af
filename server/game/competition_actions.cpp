#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/base/calendar.h"
#include "engine/data/json.h"
#include "server/game/actions.h"
#include "server/game/farms.h"

// The tailor's knitting competitions. They follow one another on a fixed calendar: three days of knitting,
// then a day's pause. Each player who joins is put into a group of six, whose free places are taken by
// made-up knitters whose yarn grows steadily through the competition, so that a group is never empty. A
// competition is rated a few minutes after it ends, and its best player is the top winner.

namespace quoffles::server {
namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kDuration = 3 * kDay;
constexpr std::int64_t kPause = kDay;
constexpr std::int64_t kPeriod = kDuration + kPause;
/// No one joins in the last hour.
constexpr std::int64_t kLastEntry = 3'600;
/// From the end to the rating that makes the results final.
constexpr std::int64_t kRatingLag = 300;
constexpr int kGroupSize = 6;
constexpr int kGlobalRatingSize = 50;
/// What a score may be. The client reports it; anything outside is refused.
constexpr int kMostYarn = 1'000'000;
/// Bytes kept of a name or a kind of clothes.
constexpr std::size_t kLongestText = 64;

constexpr auto kKnitters =
    std::to_array<std::string_view>({"Bramble", "Tansy", "Hazel", "Clover", "Juniper", "Thistle", "Sorrel",
                                     "Burdock", "Willow", "Nettle", "Fennel", "Rowan"});
constexpr auto kHats = std::to_array<std::string_view>({"ct_common_hat", ""});
constexpr auto kVests = std::to_array<std::string_view>({"ct_common_vest", ""});
constexpr auto kBoots = std::to_array<std::string_view>({"ct_common_boots", "", "ct_common_boots"});

struct Member {
    std::string farmId;
    int level = 0;
    std::string name;
    int yarn = 0;
    std::string vest, hat, boots;
};

/// One competition of the calendar, by its number.
struct Competition {
    std::int64_t number = 0;

    static Competition At(std::int64_t now) { return {now / kPeriod}; }

    std::int64_t Start() const { return number * kPeriod; }
    std::int64_t Finish() const { return Start() + kDuration; }
    std::int64_t NextStart() const { return Start() + kPeriod; }
    bool IsOpenToJoin(std::int64_t now) const { return now >= Start() && now < Finish() - kLastEntry; }

    /// Its second part begins with the start date, as "yyyyMMdd".
    std::string Id() const {
        const CalendarTime start = CalendarTime::From(Timestamp::FromSeconds(Start()));
        return fmt::format("tc_{}_{:04}{:02}{:02}", number, start.year, start.month, start.day);
    }
};

std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

/// A made-up knitter of a group's place. The same competition, group and place always make the same one.
Member Knitter(const Competition& competition, std::int64_t group, int place, std::int64_t now) {
    const std::uint64_t seed =
        Mix(Mix(static_cast<std::uint64_t>(competition.number)) ^
            Mix(static_cast<std::uint64_t>(group) * 31 + static_cast<std::uint64_t>(place)));
    const std::int64_t knitted =
        std::clamp<std::int64_t>(now, competition.Start(), competition.Finish()) - competition.Start();
    // Between one and four balls of yarn an hour.
    const std::int64_t perHour = 1 + static_cast<std::int64_t>(seed % 4);
    return {.farmId = fmt::format("knitter_{}_{}_{}", competition.number, group, place),
            .level = 3 + static_cast<int>((seed >> 8) % 20),
            .name = std::string(kKnitters[(seed >> 16) % kKnitters.size()]),
            .yarn = static_cast<int>(knitted * perHour / 3'600),
            .vest = std::string(kVests[(seed >> 24) % kVests.size()]),
            .hat = std::string(kHats[(seed >> 28) % kHats.size()]),
            .boots = std::string(kBoots[(seed >> 32) % kBoots.size()])};
}

Json ToJson(const Member& member) {
    return Json::Object{{"cu_id", member.farmId},  {"cu_level", member.level}, {"cu_name", member.name},
                        {"cu_value", member.yarn}, {"cu_vest", member.vest},   {"cu_hat", member.hat},
                        {"cu_boots", member.boots}};
}

Member ReadMember(const Transaction::Row& row) {
    return {.farmId = row[0],
            .level = std::stoi(row[1]),
            .name = row[2],
            .yarn = std::stoi(row[3]),
            .vest = row[4],
            .hat = row[5],
            .boots = row[6]};
}

std::vector<Member> GroupOf(Transaction& db, const Competition& competition, std::int64_t group,
                            std::int64_t now) {
    std::vector<Member> members;
    for (const auto& row : db.Run("SELECT farm_id, level, name, yarn, vest, hat, boots FROM tailor_members "
                                  "WHERE competition = ? AND group_no = ? ORDER BY joined",
                                  {competition.number, group})) {
        members.push_back(ReadMember(row));
    }
    for (int place = static_cast<int>(members.size()); place < kGroupSize; ++place) {
        members.push_back(Knitter(competition, group, place, now));
    }
    return members;
}

/// Everyone of every group, best first.
std::vector<Member> Rating(Transaction& db, const Competition& competition, std::int64_t now) {
    std::vector<Member> all;
    const auto groups =
        db.Run("SELECT DISTINCT group_no FROM tailor_members WHERE competition = ? ORDER BY group_no",
               {competition.number});
    for (const auto& row : groups) {
        std::ranges::move(GroupOf(db, competition, std::stoll(row[0]), now), std::back_inserter(all));
    }
    // Equals keep the order of their groups: by insertion, as a stable sort allocates.
    for (std::size_t i = 1; i < all.size(); ++i) {
        for (std::size_t j = i; j > 0 && all[j - 1].yarn < all[j].yarn; --j) std::swap(all[j - 1], all[j]);
    }
    return all;
}

/// The competition that a time of rating covers: the last one rated by then.
std::int64_t RatedAt(const Competition& competition, std::int64_t now) {
    if (now >= competition.Finish() + kRatingLag) return competition.Finish() + kRatingLag;
    return Competition{competition.number - 1}.Finish() + kRatingLag;
}

std::string Reply(Transaction& db, const Competition& competition, std::int64_t group,
                  const std::string& farmId, std::int64_t now) {
    bool topWinner = false;
    if (now >= competition.Finish() + kRatingLag) {
        const std::vector<Member> rating = Rating(db, competition, now);
        topWinner = !rating.empty() && rating.front().farmId == farmId && rating.front().yarn > 0;
    }
    Json::Array users;
    for (const Member& member : GroupOf(db, competition, group, now)) users.push_back(ToJson(member));
    return Json(Json::Object{{"c_id", competition.Id()},
                             {"c_finish_ts", competition.Finish()},
                             {"c_start_next_ts", competition.NextStart()},
                             {"c_users", std::move(users)},
                             {"c_top_winner", topWinner},
                             {"c_top_ts", RatedAt(competition, now)}})
        .Dump();
}

/// The competition the farm took part in last, and its group; none before the first.
std::optional<std::pair<Competition, std::int64_t>> LastEntry(Transaction& db, std::string_view farmId) {
    const auto rows = db.Run(
        "SELECT competition, group_no FROM tailor_members WHERE farm_id = ? ORDER BY competition DESC LIMIT "
        "1",
        {farmId});
    if (rows.empty()) return std::nullopt;
    return std::pair{Competition{std::stoll(rows[0][0])}, std::stoll(rows[0][1])};
}

std::string Text(const Json& payload, std::string_view name) {
    const Json* member = payload.Find(name);
    if (!member || member->IsNull()) return {};
    if (!member->IsText()) throw Refusal(fmt::format("{} is not a text", name));
    std::string text = member->AsText();
    if (text.size() > kLongestText) {
        // Cut between characters, never inside one.
        std::size_t end = kLongestText;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.resize(end);
    }
    return text;
}

int Number(const Json& payload, std::string_view name) {
    const Json* member = payload.Find(name);
    if (!member || !member->IsNumber()) throw Refusal(fmt::format("{} is missing", name));
    const int value = member->AsInt();
    if (value < 0 || value > kMostYarn) throw Refusal(fmt::format("{} is out of range", name));
    return value;
}

ActionResult Get(const ActionCall& call) {
    const std::string farmId = Farms(call).Own(call.caller).id;
    const std::int64_t now = call.now.UnixSeconds();
    const auto entry = LastEntry(call.db, farmId);
    if (!entry) throw Refusal("Competition not found in user");
    return {farmId, call.caller.deviceId, Reply(call.db, entry->first, entry->second, farmId, now)};
}

ActionResult Start(const ActionCall& call) {
    const std::string farmId = Farms(call).Own(call.caller).id;
    const std::int64_t now = call.now.UnixSeconds();
    const Json payload = Json::Parse(call.data);
    const Competition current = Competition::At(now);
    if (!current.IsOpenToJoin(now)) {
        // None to join now: the times say when the next one begins, and that the last one is over.
        const Json none = Json::Object{{"c_id", ""},
                                       {"c_finish_ts", std::min(current.Finish(), now)},
                                       {"c_start_next_ts", current.NextStart()},
                                       {"c_users", Json::Array{}},
                                       {"c_top_winner", false},
                                       {"c_top_ts", RatedAt(current, now)}};
        return {farmId, call.caller.deviceId, none.Dump()};
    }
    const auto joined =
        call.db.Run("SELECT group_no FROM tailor_members WHERE competition = ? AND farm_id = ?",
                    {current.number, farmId});
    std::int64_t group = 0;
    if (!joined.empty()) {
        group = std::stoll(joined[0][0]);
    } else {
        const auto count =
            call.db.Run("SELECT COUNT(*) FROM tailor_members WHERE competition = ?", {current.number});
        group = std::stoll(count[0][0]) / kGroupSize;
        call.db.Run(
            "INSERT INTO tailor_members (competition, farm_id, group_no, joined, level, name, yarn, vest, "
            "hat, "
            "boots) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?)",
            {current.number, farmId, group, now, static_cast<std::int64_t>(Number(payload, "cu_level")),
             Text(payload, "cu_name"), Text(payload, "cu_vest"), Text(payload, "cu_hat"),
             Text(payload, "cu_boots")});
    }
    return {farmId, call.caller.deviceId, Reply(call.db, current, group, farmId, now)};
}

ActionResult Change(const ActionCall& call) {
    const std::string farmId = Farms(call).Own(call.caller).id;
    const std::int64_t now = call.now.UnixSeconds();
    const Json payload = Json::Parse(call.data);
    const auto entry = LastEntry(call.db, farmId);
    if (!entry) throw Refusal("Competition not found in user");
    const auto& [competition, group] = *entry;
    // A score that comes after the end no longer counts.
    if (now < competition.Finish()) {
        call.db.Run(
            "UPDATE tailor_members SET yarn = ?, vest = ?, hat = ?, boots = ? "
            "WHERE competition = ? AND farm_id = ?",
            {static_cast<std::int64_t>(Number(payload, "cu_value")), Text(payload, "cu_vest"),
             Text(payload, "cu_hat"), Text(payload, "cu_boots"), competition.number, farmId});
    }
    return {farmId, call.caller.deviceId, Reply(call.db, competition, group, farmId, now)};
}

ActionResult GlobalRating(const ActionCall& call) {
    const std::string farmId = Farms(call).Own(call.caller).id;
    const std::int64_t now = call.now.UnixSeconds();
    const auto entry = LastEntry(call.db, farmId);
    const Competition competition = entry ? entry->first : Competition::At(now);
    std::vector<Member> rating = Rating(call.db, competition, now);
    if (rating.size() > kGlobalRatingSize) rating.resize(kGlobalRatingSize);
    Json::Array list;
    for (const Member& member : rating) list.push_back(ToJson(member));
    return {farmId, call.caller.deviceId, Json(std::move(list)).Dump()};
}

}  // namespace

void AddCompetitionActions(ActionTable& table) {
    table.schema.push_back(
        "CREATE TABLE IF NOT EXISTS tailor_members (competition INTEGER NOT NULL, farm_id TEXT NOT NULL, "
        "group_no INTEGER NOT NULL, joined INTEGER NOT NULL, level INTEGER NOT NULL, name TEXT NOT NULL, "
        "yarn INTEGER NOT NULL, vest TEXT NOT NULL, hat TEXT NOT NULL, boots TEXT NOT NULL, "
        "PRIMARY KEY (competition, farm_id))");
    table.actions["competition_get"] = Get;
    table.actions["competition_start"] = Start;
    table.actions["competition_change"] = Change;
    table.actions["competition_rating"] = GlobalRating;
}

}  // namespace quoffles::server
