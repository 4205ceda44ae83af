/*
 * Brings the bee garden's saved state into memory, carries it through days and seasons, and turns
 * it back into a record for saving. OnAwake restores the record and hooks up the events; Run then
 * waits for the player's own board, fills in what the record lacked and checks the timers once a
 * second. New sessions, building changes and the admin calls feed the same members, and
 * ResetDaySession postpones itself through m_IsRequiresReset while the board or the setup is not
 * ready. State changes that the dialog must see end in Changed, which marks the game for saving
 * before it raises evChanged.
 */
#include "features/bee_garden/bee_service.h"

#include <stdexcept>

#include <fmt/core.h>

#include "board/grid/board.h"
#include "board/path/walk_ports.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/session/session_service.h"
#include "core/storage/save_path.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/tasks/waits.h"
#include "objects/buildings/building.h"
#include "objects/scene/game_scene_port.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "sdk/admin/admin_service.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

// Load, Save and Clear all go through this one path, so they cannot end up working on different
// files.
std::string Path() {
    return Utils::ToSavePath(SF_BEE);
}

}  // namespace

void BeeService::BeeOrderSD::Members(JsonMembers& m) {
    m("required", required);
    m("rewards", rewards);
    m("bonuses", bonuses);
    m("is_completed", is_completed);
}

void BeeService::BeeZeroSeasonSD::Members(JsonMembers& m) {
    m("id", id);
    m("date_start", date_start);
    m("date_finish", date_finish);
    m("skip_next_season_id", skip_next_season_id);
}

// The strings are the keys of the saved JSON. Renaming one cuts existing saves off from that
// field, which would then keep its default from the struct.
void BeeService::SerializationData::Members(JsonMembers& m) {
    m("order", order);
    m("order_reward", order_reward);
    m("order_cd_ts", order_cd_ts);
    m("orders_start_point", orders_start_point);
    m("orders_membership_status", orders_membership_status);
    m("orders", orders);
    m("travel_stages", travel_stages);
    m("is_traveling", is_traveling);
    m("travel_ts", travel_ts);
    m("season_id", season_id);
    m("taken_rewards", taken_rewards);
    m("taken_rewards_pass", taken_rewards_pass);
    m("list_bee_coins", list_bee_coins);
    m("list_day_variant", list_day_variant);
    m("list_day_objects", list_day_objects);
    m("is_pass_purchased", is_pass_purchased);
    m("zero_season", zero_season);
    m("admin_skip_season_count", admin_skip_season_count);
}

// The addresses point at the registry's own tables, so those must outlive the service.
BeeService::Tables BeeService::RegistryTables() {
    return {.promotions = &DataRegistry::Get<Data::Promotions>(),
            .levels = &DataRegistry::Get<Data::BeeLevels>(),
            .references = &DataRegistry::Get<Data::BeeReferences>(),
            .travels = &DataRegistry::Get<Data::BeeTravels>(),
            .boxes = &DataRegistry::Get<Data::BeeBoxes>(),
            .seasons = &DataRegistry::Get<Data::BeeSeasons>(),
            .specialSeasons = &DataRegistry::Get<Data::BeeSpecialSeasons>(),
            .gifts = &DataRegistry::Get<Data::BeeGifts>()};
}

BeeService::BeeService(const Tables& tables, std::string beeListText) : m_Tables(tables) {
    // The pointers are checked once here, which is why OnAwake and FindLevel use them without a
    // null test.
    if (!tables.promotions || !tables.levels || !tables.references || !tables.travels || !tables.boxes ||
        !tables.seasons || !tables.specialSeasons || !tables.gifts) {
        throw std::invalid_argument("The bee garden lacks a table");
    }
    m_BeeList = Bee::BeeList::Parse(beeListText);
}

// ---- Life

void BeeService::OnAwake() {
    // This must come before Load, which reads beeListSize from the row to judge the saved list.
    m_References = m_Tables.references->FindItem(kBuildingKind);
    if (!m_References) throw std::logic_error("The bee references have no row bl_bee_garden");
    // The state is restored before the ports are provided and the events connected, so callers
    // from outside do not meet the defaults of a service that has yet to load.
    Load();
    Port<BeeGardenSite>::Provide(*this);
    Port<ExtraDrops>::Provide(*this);
    // Without a session service no new day is announced, but the rest of the garden still starts.
    if (const auto& sessions = SessionService::Instance())
        sessions->WatchSessions(*this, [this](const Session& session) { OnSessionStart(session); });
    Building::evStateChanged().Connect(*this,
                                       [this](Building& building) { OnBuildingStateChanged(building); });
}

void BeeService::Start() {
    m_Loop = StartRoutine(Run());
}

void BeeService::OnDestroy() {
    // The connections die with this component.
    Singleton::OnDestroy();
}

Board* BeeService::LoadedBoard() {
    // A friend's valley has its own buildings, which are none of the player's garden.
    const auto& scene = Port<IGameScene>::Get();
    if (!scene || !scene->IsOwnValley()) return nullptr;
    // The type needs its namespace here, because inside the class the plain name means this
    // method.
    const auto& loaded = Port<quoffles::LoadedBoard>::Get();
    return loaded ? loaded->GetLoadedBoard() : nullptr;
}

bool BeeService::LevelReady() const {
    return LoadedBoard() != nullptr;
}

Routine BeeService::Run() {
    co_await Until([this] { return LevelReady(); });
    UpdateBuilding();
    // Either optional is empty on a first start or after a failed restore. The size differs when
    // the table has changed: with 5 saved names and a beeListSize of 6, Load leaves
    // m_TargetActions empty and a new list is made here.
    if (!m_ListDayVariant || !m_ListDayObjects ||
        static_cast<int>(m_ListDayObjects->size()) != m_References->beeListSize) {
        ResetBeeList();
    }
    InitSeason();
    // Set before the postponed reset below, since ResetDaySession would otherwise see an
    // unfinished setup and only raise its flag again.
    m_IsInited = true;
    if (m_IsRequiresReset) {
        m_IsRequiresReset = false;
        ResetDaySession();
    }
    while (true) {
        co_await Seconds(1);
        // In a friend's valley the timers are left alone. They compare against saved state, so the
        // checks simply resume on the first tick at home.
        if (!LevelReady()) continue;
        // The try block sits inside the loop, so an exception costs one tick and the next second
        // tries again.
        try {
            // A new day that began in a friend's valley is reset once the player is home.
            if (m_IsRequiresReset) {
                // Cleared before the call, because ResetDaySession may set the flag again to
                // postpone itself, and clearing it afterwards would lose that request.
                m_IsRequiresReset = false;
                ResetDaySession();
            }
            bool changed = CheckBeeOrdersCooldown();
            // The check stands left of the || on purpose. Written the other way round, a true
            // `changed` would short-circuit and skip it for this tick. The same holds for the two
            // season checks below.
            changed = CheckBeeTravelTime() || changed;
            changed = CheckBeeSeasonEnd() || changed;
            changed = CheckBeeSeasonStart() || changed;
            if (changed) Changed();
        } catch (const std::exception& error) {
            Log::Error("BeeService: the loop failed: {0}", error.what());
        }
    }
}

void BeeService::MarkDirty() {
    if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
}

void BeeService::Changed() {
    MarkDirty();
    evChanged.RaiseGuarded();
}

int BeeService::CurTime() const {
    return Utils::ServerTime(true);
}

// ---- The day and the building

void BeeService::OnSessionStart(const Session& session) {
    if (session.IsNextDaySession()) ResetDaySession();
}

void BeeService::ResetDaySession() {
    // A session can start before Run has finished its setup, or while another valley is open. The
    // flag covers both: Run looks at it right after the setup and again on each tick at home.
    if (!LevelReady() || !m_IsInited) {
        m_IsRequiresReset = true;
        return;
    }
    ResetTravels();
    ResetBeeList();
    TryAddMailboxGift();
    Changed();
}

void BeeService::OnBuildingStateChanged(Building& building) {
    if (building.Kind() != kBuildingKind || building.GetState() != Building::State::FINISHED) return;
    UpdateBuilding();
    // A season id of -1 means that none has been set up, so a later change of the finished
    // building does not restart a running season. Before the setup is done nothing is needed here,
    // as Run calls InitSeason itself.
    if (m_SeasonId == -1 && m_IsInited) {
        InitSeason();
        Changed();
    }
}

// No garden gives nullopt rather than 0, so callers can tell a missing building from a level.
std::optional<int> BeeService::BuildingLevel() const {
    Board* board = LoadedBoard();
    Building* building = board ? board->GetBoardObjectOf<Building>(kBuildingKind) : nullptr;
    if (!building) return std::nullopt;
    return building->BuildingLevel();
}

void BeeService::UpdateBuilding() {
    // Once a finished garden has been seen the flag stays true, and the board is not searched
    // again.
    if (m_HaveBeeBuilding) return;
    Building* building = nullptr;
    m_HaveBeeBuilding = !IsBadBuilding(building);
}

std::optional<BeeGardenLevel> BeeService::FindLevel(int level) const {
    const Data::BeeLevelInfo* row = m_Tables.levels->FindLevel(level);
    if (!row) return std::nullopt;
    return BeeGardenLevel{.requirements = row->requirements, .price = row->price};
}

// ---- Saving

void BeeService::InitMembers() {
    m_Order.clear();
    m_OrderReward.clear();
    m_Orders.clear();
    m_OrderCooldownTime = 0;
    m_OrdersStartPoint = 0;
    m_OrdersMembershipStatus = OrdersMembershipStatus::Unset;
    // Stages count from 1, the lowest that BeeTravels::GetTravelInfo looks up.
    m_TravelStages = {1, 1, 1};
    m_IsTraveling = false;
    m_TravelTime = 0;
    m_SeasonId = -1;
    m_RewardsTaken.clear();
    m_RewardsTakenPass.clear();
    m_ListBeeCoins = 0;
    m_ListDayVariant.reset();
    m_ListDayObjects.reset();
    m_IsPassPurchased = false;
    m_ZeroSeason.reset();
    // The record holds the season's id but not its row, so this member cannot come from the file.
    m_CurrentSeason.reset();
    m_TargetActions.clear();
}

void BeeService::Load() {
    // The defaults are set first, so returning early for a missing file leaves a complete fresh
    // state. Clear depends on this.
    InitMembers();
    try {
        if (!FileCrypt::Exists(Path())) return;
        const std::string text = FileCrypt::ReadAllText(Path());
        // An existing file with no text counts as a failed read, so it is reported below instead
        // of passing for a new player.
        if (text.empty()) throw std::runtime_error("bee.sv could not be read");
        // The whole record is parsed into a local before a member is touched. Text that fails to
        // parse therefore leaves the defaults in place.
        const auto data = FromJsonText<SerializationData>(text, JsonMode::Lenient);
        m_Order = data.order;
        m_OrderReward = data.order_reward;
        m_OrderCooldownTime = data.order_cd_ts;
        m_OrdersStartPoint = data.orders_start_point;
        // Mapped by hand so that an unknown number, say 7, becomes Unset instead of an enum value
        // that no branch expects.
        m_OrdersMembershipStatus = data.orders_membership_status == 1   ? OrdersMembershipStatus::Entered
                                   : data.orders_membership_status == 2 ? OrdersMembershipStatus::LateToEnter
                                                                        : OrdersMembershipStatus::Unset;
        m_Orders = data.orders.value_or(std::vector<BeeOrderSD>{});
        // The saved list may have another length than the array. Saved stages {2, 3} become {2, 3,
        // 1}, and entries past the third are ignored.
        for (std::size_t i = 0; i < m_TravelStages.size(); ++i)
            m_TravelStages[i] = i < data.travel_stages.size() ? data.travel_stages[i] : 1;
        m_IsTraveling = data.is_traveling;
        m_TravelTime = data.travel_ts;
        m_SeasonId = data.season_id;
        m_RewardsTaken = data.taken_rewards;
        m_RewardsTakenPass = data.taken_rewards_pass;
        m_ListBeeCoins = data.list_bee_coins;
        m_ListDayVariant = data.list_day_variant;
        m_ListDayObjects = data.list_day_objects;
        // The pass and the zero season are kept even when the day's list no longer fits the bee list.
        m_IsPassPurchased = data.is_pass_purchased;
        m_ZeroSeason = data.zero_season;
        // A list of the wrong size is not an error: it is left without targets, and Run replaces
        // it.
        if (m_ListDayVariant && m_ListDayObjects &&
            static_cast<int>(m_ListDayObjects->size()) == m_References->beeListSize) {
            const Bee::BeeListVariant* variant = m_BeeList.Find(*m_ListDayVariant);
            if (!variant) throw std::runtime_error("the bee list has no variant " + *m_ListDayVariant);
            for (const std::string& name : *m_ListDayObjects) {
                const Bee::BeeListObject* object = variant->Find(name);
                if (!object) throw std::runtime_error("the bee list variant has no object " + name);
                // Targets are pushed in the order of the saved names, so index i in both lists
                // means the same target. They are pointers obtained through m_BeeList, which must
                // stay unchanged while they are held.
                m_TargetActions.push_back(object);
            }
        }
    } catch (...) {
        // What could not be restored is drawn anew when the level is there.
        m_TargetActions.clear();
        // Emptying both optionals is what makes Run draw a new list. If the third name was
        // unknown, the two targets already pushed go as well, while orders, travels and season
        // read above are kept.
        m_ListDayVariant.reset();
        m_ListDayObjects.reset();
        Corvane::ReportError(std::current_exception(), "BeeService->Load");
    }
}

BeeService::SerializationData BeeService::GetSerializationData() const {
    // The fields stand in the order in which the struct declares them, as designated initializers
    // require. The membership status goes out as its enum number, the same 1 or 2 that Load maps
    // back.
    return {.order = m_Order,
            .order_reward = m_OrderReward,
            .order_cd_ts = m_OrderCooldownTime,
            .orders_start_point = m_OrdersStartPoint,
            .orders_membership_status = static_cast<int>(m_OrdersMembershipStatus),
            .orders = m_Orders,
            .travel_stages = {m_TravelStages.begin(), m_TravelStages.end()},
            .is_traveling = m_IsTraveling,
            .travel_ts = m_TravelTime,
            .season_id = m_SeasonId,
            .taken_rewards = m_RewardsTaken,
            .taken_rewards_pass = m_RewardsTakenPass,
            .list_bee_coins = m_ListBeeCoins,
            .list_day_variant = m_ListDayVariant,
            .list_day_objects = m_ListDayObjects,
            .is_pass_purchased = m_IsPassPurchased,
            .zero_season = m_ZeroSeason,
            .admin_skip_season_count = m_AdminSkipSeasonCount};
}

// Writes the record it is handed and not the live members, so the caller decides which moment is
// saved.
void BeeService::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

void BeeService::Clear() {
    FileCrypt::DeleteIfExists(Path());
    // With the file gone, Load stops after InitMembers.
    Load();
}

// ---- Admin

void BeeService::RequireAdmin() const {
    // Tested on its own first, so that Instance is not used when there is none.
    if (!AdminService::HasInstance()) throw std::logic_error("AdminFeatures have no instance!");
    if (!AdminService::Instance()->IsAdmin())
        throw std::logic_error("Cant access admin tools without AdminFeatures enabled!");
}

void BeeService::ResetRewards() {
    RequireAdmin();
    m_RewardsTaken.clear();
    m_RewardsTakenPass.clear();
    m_IsPassPurchased = false;
}

void BeeService::ChangeAdminSkip(bool isSkip) {
    RequireAdmin();
    // Two calls with true make the count 2, and one with false takes it straight back to 0.
    m_AdminSkipSeasonCount = isSkip ? m_AdminSkipSeasonCount + 1 : 0;
    InitSeason();
    // Runs after the season is set up anew, so the day is rebuilt against that season. It also
    // calls Changed, unless it has to postpone itself.
    ResetDaySession();
}

}  // namespace quoffles
