/*
 * Runs the local side of the tailor's competition: it restores and saves the record, pays the
 * player's place, hands waiting prizes to the dialogs and keeps the HUD button up to date. OnAwake
 * comes first, because it finds the table row that the reward and yarn code reads and loads the
 * saved state; Start then waits for the board. ProcessRewards credits prizes and fills the pending
 * fields, which GetPendingChest, CheckPendingRewards and CheckPendingYarn later empty. Changes to
 * that state mark the scene dirty, while the file itself is written by Save from a finished
 * record.
 */
#include "features/tailor/tailor_competitions_service.h"

#include <algorithm>
#include <stdexcept>

#include "board/grid/board.h"
#include "board/path/walk_ports.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/storage/save_path.h"
#include "economy/player/player.h"
#include "economy/player/player_ports.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "features/hud/hud_promotions.h"
#include "features/tailor/tailor_promotion.h"
#include "features/tailor/tailor_requests.h"
#include "objects/buildings/building.h"
#include "objects/scene/game_scene_port.h"
#include "save/game_state/save_flags.h"
#include "save/game_state/save_participant.h"
#include "save/texts/file_crypt.h"
#include "sdk/admin/admin_service.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles::TailorCompetitions {
namespace {

std::string Path() {
    return Utils::ToSavePath(SF_TAILOR_COMP);
}

/// The board of the own valley, or null while none is loaded.
Board* OwnBoard() {
    const auto& scene = Port<IGameScene>::Get();
    // While another valley is on screen this yields null, so the HUD and building checks behave as
    // if nothing were loaded.
    if (!scene || !scene->IsOwnValley()) return nullptr;
    const auto& loaded = Port<LoadedBoard>::Get();
    return loaded ? loaded->GetLoadedBoard() : nullptr;
}

}  // namespace

// The strings are the keys of the saved record. Changing one makes that field of existing saves
// unreadable, whereas the C++ names can change freely.
void TailorCompetitionsService::SerializationData::Members(JsonMembers& m) {
    m("orders", orders);
    m("chest_progress", chest_progress);
    m("new_order_stamp", new_order_stamp);
    m("order_coin_speedup_count", order_coin_speedup_count);
    m("serverCompId", serverCompId);
    m("serverCompEndTs", serverCompEndTs);
    m("serverCompNextTs", serverCompNextTs);
    m("pendingRewards", pendingRewards);
    m("pendingChest", pendingChest);
    m("pendingYarn", pendingYarn);
    m("rewardsReceived", rewardsReceived);
}

TailorCompetitionsService::Tables TailorCompetitionsService::RegistryTables() {
    // These are addresses, not copies, so the tables must outlive the service built on them.
    return {.promotions = &DataRegistry::Promotions(),
            .competitions = &DataRegistry::Get<Data::TailorCompetitions>(),
            .chests = &DataRegistry::Get<Data::TailorChests>(),
            .lootBoxes = &DataRegistry::Get<Data::LootBoxes>(),
            .rareItems = &DataRegistry::RareItems(),
            .fruits = &DataRegistry::Fruits()};
}

TailorCompetitionsService::TailorCompetitionsService(const Tables& tables) : m_Tables(tables) {
    // Checked once here, so the methods can follow the pointers without testing them.
    if (!tables.promotions || !tables.competitions || !tables.chests || !tables.lootBoxes ||
        !tables.rareItems || !tables.fruits) {
        throw std::invalid_argument("The tailor competition lacks a table");
    }
}

double TailorCompetitionsService::Now() {
    return Utils::ServerTime(false);
}

// ---- Life

void TailorCompetitionsService::OnAwake() {
    // YarnCount, ProcessRewards and CheckPendingYarn dereference m_Info unchecked, so a missing
    // row has to stop the start-up here.
    m_Info = m_Tables.competitions->FindItem(kBuildingKind);
    if (!m_Info) throw std::logic_error("The tailor competitions have no row bl_hat_maker");
    if (m_Tables.chests->Items().empty()) throw std::logic_error("The tailor's chest has no levels");
    m_NeedNetworkingInit = true;
    m_WaitNetworkingInit = false;
    m_CurrentState = TailorCompetitionState::Undefined;
    // Loading precedes Provide and the signal connections, so whoever reads the facts or fires a
    // signal meets the restored state, not the defaults.
    Load();
    Port<TailorFacts>::Provide(*this);
    // HasBuilding depends on the building's state, so a finished repair has to refresh the button.
    Building::evStateChanged().Connect(*this, [this](Building& building) {
        if (building.Kind() == kBuildingKind) UpdateHudElements();
    });
    Utils::evTimeFastForwarded().Connect(*this, [this](int seconds) {
        if (seconds > 0) FastForward(seconds);
    });
}

void TailorCompetitionsService::Start() {
    m_Start = StartRoutine(WaitForLevel());
}

void TailorCompetitionsService::OnDestroy() {
    // The requests and loops are member coroutines, and stop with the service.
    Singleton::OnDestroy();
}

Routine TailorCompetitionsService::WaitForLevel() {
    // UpdateHudElements returns at once without a board, so calling it before this wait ends would
    // achieve nothing.
    co_await Until([] { return OwnBoard() != nullptr; });
    // Nothing is asked of the server yet: the dialog or the loop does that.
    UpdateHudElements();
}

IStorage& TailorCompetitionsService::Storage() const {
    const auto& player = Player::Instance();
    if (!player) throw std::logic_error("The tailor competition has no player");
    return player->GetStorage();
}

int TailorCompetitionsService::StorageValue(std::string_view key) const {
    // A key never written reads as 0, so AddStorageValue can start a counter without any setup.
    return Storage().GetValue(key, 0);
}

void TailorCompetitionsService::AddStorageValue(std::string_view key, int value) {
    Storage().SetValue(key, StorageValue(key) + value);
}

int TailorCompetitionsService::YarnCount() const {
    return StorageValue(m_Info->currency);
}

void TailorCompetitionsService::MarkDirty() {
    if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
}

void TailorCompetitionsService::Changed() {
    MarkDirty();
    evChanged.RaiseGuarded();
}

// ---- Saving

void TailorCompetitionsService::ResetToDefaults() {
    // Covers the fields of SerializationData and no others: the state, the ratings and the chest
    // level keep their values. A new saved field needs its line here, in Members, in Load and in
    // GetSerializationData.
    m_Orders.clear();
    m_ServerCurrentCompetitionId.clear();
    m_NewOrderStamp = 0;
    m_TailorChestProgress = 0;
    m_OrderCoinSpeedupCount = 0;
    m_ServerCompetitionFinishTime = 0;
    m_ServerNextCompetitionTime = 0;
    m_PendingRewards.clear();
    m_PendingChest.clear();
    m_PendingYarnExchange = false;
    m_RewardsReceived = false;
}

void TailorCompetitionsService::Load() {
    // Defaults come first, so a missing file, an empty one or a JSON null all end in a fresh
    // state.
    ResetToDefaults();
    try {
        if (FileCrypt::Exists(Path())) {
            const std::string text = FileCrypt::ReadAllText(Path());
            // Empty text is not valid JSON; reading it as null skips the copy below instead of
            // raising a parse error.
            const Json json = Json::Parse(text.empty() ? "null" : text);
            if (!json.IsNull()) {
                const auto data = FromJson<SerializationData>(json);
                m_Orders = data.orders;
                m_TailorChestProgress = data.chest_progress;
                m_NewOrderStamp = data.new_order_stamp;
                m_OrderCoinSpeedupCount = data.order_coin_speedup_count;
                // An empty id means that no competition is known. GetSerializationData writes it
                // as an absent value, and this turns it back.
                m_ServerCurrentCompetitionId = data.serverCompId.value_or("");
                m_ServerCompetitionFinishTime = data.serverCompEndTs;
                m_ServerNextCompetitionTime = data.serverCompNextTs;
                m_PendingRewards = data.pendingRewards.value_or(std::vector<NKind>{});
                m_PendingChest = data.pendingChest.value_or(std::vector<NKind>{});
                m_PendingYarnExchange = data.pendingYarn;
                m_RewardsReceived = data.rewardsReceived;
            }
        }
    } catch (const std::exception&) {
        // An unreadable save starts the competition afresh; the server still knows the player's group.
        ResetToDefaults();
    }
    // The request delays are not saved, so they return to zero whether the load succeeded or not.
    m_NextInitDelay = m_NextRatingDelay = m_NextGroupDelay = 0;
}

TailorCompetitionsService::SerializationData TailorCompetitionsService::GetSerializationData() const {
    return {.orders = m_Orders,
            .chest_progress = m_TailorChestProgress,
            .new_order_stamp = m_NewOrderStamp,
            .order_coin_speedup_count = m_OrderCoinSpeedupCount,
            .serverCompId = m_ServerCurrentCompetitionId.empty()
                                ? std::nullopt
                                : std::optional<std::string>(m_ServerCurrentCompetitionId),
            .serverCompEndTs = m_ServerCompetitionFinishTime,
            .serverCompNextTs = m_ServerNextCompetitionTime,
            .pendingRewards = m_PendingRewards,
            .pendingChest = m_PendingChest,
            .pendingYarn = m_PendingYarnExchange,
            .rewardsReceived = m_RewardsReceived};
}

void TailorCompetitionsService::Save(const SerializationData& data) {
    // Works on the record passed in, not on the running service, which sees the new file only at
    // its next Load.
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

SaveParticipant TailorCompetitionsService::Participant() {
    SaveParticipant participant = SaveParticipant::Of<TailorCompetitionsService>();
    participant.replace = [](const Json& member) {
        // The member is converted before Save is called, so one that cannot be converted throws
        // while the old file is still intact.
        if (!member.IsNull()) Save(FromJson<SerializationData>(member));
    };
    return participant;
}

void TailorCompetitionsService::Clear() {
    // The file must go before Load runs, or Load would bring the old state straight back.
    FileCrypt::DeleteIfExists(Path());
    Load();
    // ResetToDefaults leaves this value alone, so it is dropped separately.
    m_TailorChectLevel.reset();
    UpdateHudElements();
    Changed();
}

void TailorCompetitionsService::FastForward(int seconds) {
    if (!AdminService::FeaturesOn()) {
        throw std::logic_error("Cant access admin tools without AdminFeatures enabled!");
    }
    // Now() ignores the fast-forward, so the stamp moves instead: an order due in 300 seconds is
    // due in 180 after FastForward(120).
    m_NewOrderStamp -= seconds;
}

std::vector<TailorCompetitor> TailorCompetitionsService::SortedByYarn(std::vector<TailorCompetitor> users) {
    // By insertion, which keeps equals in order without the buffer that a stable sort allocates.
    for (std::size_t i = 1; i < users.size(); ++i) {
        // The strict comparison keeps ties in place: yarn 5, 9, 5 becomes 9, 5, 5 with the first 5
        // still ahead of the second.
        for (std::size_t j = i; j > 0 && users[j - 1].yarn < users[j].yarn; --j)
            std::swap(users[j - 1], users[j]);
    }
    return users;
}

// ---- Rewards

void TailorCompetitionsService::ProcessRewards(const TailorCompetition& competition) {
    if (competition.top_winner) {
        RewardUserAndLogGolds({m_Info->GetTopWinnerReward(competition.id), 1}, false);
    }
    const std::string me = GetAuthInfo().farmId;
    const std::vector<TailorCompetitor> ranking = SortedByYarn(competition.users);
    // A place counts only with yarn above zero. With 12, 7 and 0 yarn the third player gets
    // nothing, and a group smaller than the place is handled by the size test.
    const auto placed = [&](std::size_t place) {
        return ranking.size() > place && ranking[place].yarn > 0 && ranking[place].userId == me;
    };
    if (placed(0)) m_PendingChest = WinTailorChest();
    if (placed(1)) RewardUserAndLogGolds(m_Info->prize2, true);
    if (placed(2)) RewardUserAndLogGolds(m_Info->prize3, true);
    // Only noted here; the yarn stays in storage until CheckPendingYarn exchanges it.
    m_PendingYarnExchange = YarnCount() > 0;
    // The chest's prices start again with each competition.
    Storage().SetValue(kTailorChestOpenRagCost, 0);
    Storage().SetValue(kTailorChestOpenGoldCost, 0);
    m_RewardsReceived = true;
    UpdateHudElements();
    Changed();
}

void TailorCompetitionsService::RewardUserAndLogGolds(const NKind& prize, bool visualize) {
    // The queue exists for display alone. The prize is credited on the next line, so showing it
    // later must not credit it again.
    m_PendingRewards.push_back(prize);
    Player::Instance()->AddResources(prize, visualize ? Visualize::Yes : Visualize::No);
    if (prize.kind == Kinds::kGold) {
        if (const auto& audit = Port<GoldAudit>::Get()) audit->Log(prize.count, "tailors_comp_reward", "", 1);
    }
}

std::optional<std::vector<NKind>> TailorCompetitionsService::GetPendingChest() {
    if (m_PendingChest.empty()) return std::nullopt;
    // Only saved: the dialog that asks is refreshing already.
    MarkDirty();
    // The exchange leaves the member empty, so a second call returns none.
    return std::exchange(m_PendingChest, {});
}

void TailorCompetitionsService::CheckPendingRewards() {
    if (m_PendingRewards.empty()) return;
    // Copied, because the erase below would invalidate a reference to the front element.
    const NKind prize = m_PendingRewards.front();
    m_PendingRewards.erase(m_PendingRewards.begin());
    MarkDirty();
    UpdateHudElements();
    // The popup may outlive the service, so the callback looks up the instance again instead of
    // capturing this. Closing with false leaves the remaining prizes queued for a later call.
    DialogManager::Open(ShowTailorPrize{.item = prize, .onClose = [](bool result) {
                                            if (!result) return;
                                            if (const auto& service = Instance())
                                                service->CheckPendingRewards();
                                        }});
}

void TailorCompetitionsService::CheckPendingYarn() {
    if (!m_PendingYarnExchange) return;
    // Cleared before the exchange, so any further call returns at once until ProcessRewards sets
    // the flag again.
    m_PendingYarnExchange = false;
    const int count = YarnCount();
    const NKind from{m_Info->currency, count};
    // The exchange is one for one: 37 yarn gives 37 of the change currency.
    const NKind to{m_Info->changeCurrency, count};
    std::vector<NKind> missing;
    // Taking comes before giving, so a failure throws with nothing credited.
    if (!Player::Instance()->TryTake(std::span(&from, 1), &missing)) {
        std::string text;
        for (const NKind& item : missing)
            text += (text.empty() ? "" : ",") + item.kind + "/" + std::to_string(item.count);
        throw std::runtime_error("Cant take info.currency: " + text + " ");
    }
    Player::Instance()->AddResources(to);
    MarkDirty();
    UpdateHudElements();
    DialogManager::Open(ShowTailorYarnExchange{.item = from, .result = to});
}

// ---- The HUD

bool TailorCompetitionsService::HasBuilding() const {
    Board* board = OwnBoard();
    // A ruin is no tailor's yet: the competition's button waits for the repaired cottage.
    return board && board->GetBoardObjectOf<Building>([](const Building& building) {
        return building.Kind() == kBuildingKind && building.GetState() == Building::State::FINISHED;
    }) != nullptr;
}

void TailorCompetitionsService::UpdateHudElements() {
    if (!OwnBoard()) return;
    Service<HudPromotions>().Changed(TailorPromotion::kName);
    // The wait is needed only between two competitions. With the finish at 100, the next start at
    // 160 and the time at 130, the values are -30 and 30, so the loop starts. The IsRunning test
    // keeps repeated calls from starting a second one.
    if (CurrentCompetitionTimeLeft() < 0 && NextCompetitionTimeLeft() >= 0 &&
        !m_UpdateInterfaceLoop.IsRunning()) {
        m_UpdateInterfaceLoop = StartRoutine(HudWaitLoop());
    }
}

Routine TailorCompetitionsService::HudWaitLoop() {
    for (;;) {
        co_await Seconds(1);
        // The time left is computed afresh each second, so a start time that changes meanwhile is
        // respected.
        if (NextCompetitionTimeLeft() < 0) break;
    }
    m_UpdateInterfaceLoop = {};
    UpdateHudElements();
}

}  // namespace quoffles::TailorCompetitions
