/*
 * Keeps the tiger's exchanges as a list whose first entry is the running one, and draws, trades
 * and drops them. TryGenerateExchange fills an empty list from the data tables, CompleteSlot
 * trades one slot at a time and fills the chest after the last, and CheckActiveExchanges removes
 * what has run out. Handlers of evActiveExchangesChanged hear of additions, removals and, if the
 * caller asks, trades. m_CurChestRewards lives beside the saved record and is not written with it.
 * Changes stay in memory until Save is called.
 */
#include "features/tiger_house/tiger_house_service.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/data/rewards/gifts.h"
#include "core/storage/save_path.h"
#include "core/values/requirement.h"
#include "core/values/weighted_choice.h"
#include "economy/orders/festival_orders_creator.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "features/tiger_house/tiger_tables.h"
#include "save/game_state/save_flags.h"
#include "save/game_state/save_participant.h"
#include "save/texts/file_crypt.h"

namespace quoffles {
namespace {

using ExchangeSD = TigerHouseService::ExchangeSD;
using ExchangeSlotSD = TigerHouseService::ExchangeSlotSD;
using Error = TigerHouseService::CompleteSlotErrorType;

std::string Path() {
    return Utils::ToSavePath(SF_TIGER_HOUSE);
}

std::string ListText(const std::optional<std::vector<ExchangeSlotSD>>& slots) {
    return slots ? ToJsonText(*slots) : std::string("null");
}

}  // namespace

// ---- The records

void TigerHouseService::ExchangeSlotSD::Members(JsonMembers& m) {
    m("isCompleted", isCompleted);
    m("price", price);
    m("reward", reward);
}

bool TigerHouseService::ExchangeSD::IsAllSlotsCompleted() const {
    // all_of answers true for an empty list, so without this check an exchange with no slots would
    // count as finished and earn a chest.
    if (!slots || slots->empty()) {
        Log::Error("null or empty {0}='{1}'", "slots", ListText(slots));
        return false;
    }
    return std::ranges::all_of(*slots, &ExchangeSlotSD::isCompleted);
}

int TigerHouseService::ExchangeSD::CompletedSlotsCount() const {
    return slots ? static_cast<int>(std::ranges::count_if(*slots, &ExchangeSlotSD::isCompleted)) : 0;
}

std::optional<Error> TigerHouseService::ExchangeSD::CompleteSlot(
    int index, int currentTime, const std::function<bool(const NKind&)>& isEnoughResources) {
    if (!isEnoughResources) {
        Log::Error("null {0}, {1}={2}", "isEnoughResources", "index", index);
        return Error::Other;
    }
    if (!slots) {
        Log::Error("null {0}, {1}={2}", "slots", "index", index);
        return Error::Other;
    }
    if (index < 0 || index >= static_cast<int>(slots->size())) {
        Log::Error("null {0}, {1}={2}", "slot", "index", index);
        return Error::Other;
    }
    ExchangeSlotSD& slot = (*slots)[static_cast<std::size_t>(index)];
    if (slot.isCompleted) {
        Log::Error("already completed {0}, {1}={2}", "slot", "index", index);
        return Error::Other;
    }
    if (IsTimeOver(currentTime)) {
        Log::Error("IsTimeOver, {0}={1}", "index", index);
        return Error::Other;
    }
    // Tested last and not logged: this answer means that the slot is open and in time and only the
    // goods are short, which the dialog relies on to show its plus.
    if (!isEnoughResources(slot.price)) return Error::NotEnoughResources;
    // This only marks the slot. The caller takes the price afterwards and must clear the mark if
    // that fails.
    slot.isCompleted = true;
    return std::nullopt;
}

void TigerHouseService::ExchangeSD::Members(JsonMembers& m) {
    m("slots", slots);
    m("endTime", endTime);
}

bool TigerHouseService::SerializationData::Add(const ExchangeSD* exchange) {
    if (!exchange) {
        Log::Error("Add: stop, null exchange");
        return false;
    }
    if (!activeExchanges) activeExchanges.emplace();
    activeExchanges->push_back(*exchange);
    return true;
}

bool TigerHouseService::SerializationData::Remove(const ExchangeSD* exchange) {
    if (!exchange) {
        Log::Error("Remove: stop, null exchange");
        return false;
    }
    if (!activeExchanges) {
        Log::Error("Remove: stop, null activeExchanges");
        return false;
    }
    // The match is by address, so a pointer to a copy removes nothing. Each record is tested at
    // its own place, so at most one goes.
    const auto removed = std::erase_if(*activeExchanges, [=](const ExchangeSD& e) { return &e == exchange; });
    if (removed != 1) Log::Error("bad {0}={1}", "removedCount", removed);
    return removed > 0;
}

void TigerHouseService::SerializationData::Members(JsonMembers& m) {
    m.OmitIfNull("activeExchanges", activeExchanges);
}

// ---- Life

void TigerHouseService::BeforeLoad() {
    if (!References()) Log::Error("not found {0} by {1}='{2}'", "TigerReferencesItem", "kind", bl_tiger);
}

const Data::TigerReferencesItem* TigerHouseService::References() const {
    return DataRegistry::Get<Data::TigerReferences>().FindItem(bl_tiger);
}

// ---- Reading

int TigerHouseService::CurrentTime() {
    return Utils::ServerTime(false);
}

const std::vector<ExchangeSD>& TigerHouseService::ActiveExchanges() const {
    static const std::vector<ExchangeSD> kNone;
    return m_Data.activeExchanges ? *m_Data.activeExchanges : kNone;
}

const ExchangeSD* TigerHouseService::ActiveExchange() const {
    return ActiveExchanges().empty() ? nullptr : &ActiveExchanges().front();
}

std::optional<int> TigerHouseService::GetActiveExchangeRemainingTime() const {
    const ExchangeSD* exchange = ActiveExchange();
    if (!exchange) return std::nullopt;
    // The result falls to 0 or below between the end and the next check: endTime 1000 at 1003
    // gives -3.
    return exchange->endTime - CurrentTime();
}

// ---- Drawing

ExchangeSD TigerHouseService::GenerateNewExchange(int currentTime) const {
    const Data::TigerReferencesItem* references = References();
    if (!references) {
        // BeforeLoad only logs the missing row; drawing can't go on without it, since the row
        // holds the exchange's length and its slot count.
        throw std::runtime_error(
            fmt::format("not found {0} by {1}='{2}'", "TigerReferencesItem", "kind", bl_tiger));
    }
    const auto& table = DataRegistry::Get<Data::TigerExchangeList>();
    const std::vector<const Data::IFestivalItem*> goods = FestivalItems();
    std::vector<const Data::TigerExchangeListItem*> eligible;
    for (const Data::TigerExchangeListItem& row : table.Items()) {
        const auto good = std::ranges::find(goods, row.kind, &Data::IFestivalItem::kind);
        if (good == goods.end()) {
            Log::Error("The tiger asks for {0}, which is no fruit or rare item; it is left out", row.kind);
            continue;
        }
        // An empty answer lets the row in. The test runs afresh for each exchange, so goods whose
        // requirements are met later can join the next one.
        if (Requirement::TestRequirements((*good)->festivalRequirements).empty()) eligible.push_back(&row);
    }
    const std::size_t eligibleCount = eligible.size();

    ExchangeSD exchange{.slots = std::vector<ExchangeSlotSD>{},
                        .endTime = currentTime + references->exchange_cooldown};
    for (int i = 0; i < references->exchange_orders_count; ++i) {
        // The weights are built again for each slot because eligible shrinks; weights[i] has to
        // belong to eligible[i].
        std::vector<int> weights;
        weights.reserve(eligible.size());
        for (const Data::TigerExchangeListItem* row : eligible) weights.push_back(row->prob);
        // False for an empty list as well as for weights that are all 0, so RandomIndex is only
        // called with something to pick.
        const bool drawable = std::ranges::any_of(weights, [](int weight) { return weight > 0; });
        if (!drawable) {
            // Too few goods can be asked for now: the exchange has fewer slots rather than none.
            Log::Error("The tiger's exchange has {0} slots of {1}: no more goods can be asked for",
                       exchange.slots->size(), references->exchange_orders_count);
            break;
        }
        const auto index = static_cast<std::size_t>(Utils::RandomIndex(weights));
        const auto [price, reward] = eligible[index]->GetRandomPriceRewardPair();
        exchange.slots->push_back({.isCompleted = false, .price = price, .reward = reward});
        // Removing the row keeps it from filling two slots of one exchange: with weights 10, 30
        // and 60, drawing the third leaves 10 and 30 for the next.
        eligible.erase(eligible.begin() + static_cast<std::ptrdiff_t>(index));
    }
    Log::Info("xxx, gen new exch, all={0}, okreq={1}, {2}={3}, {4}", table.Items().size(), eligibleCount,
              "slots", exchange.slots->size(), ToString());
    return exchange;
}

bool TigerHouseService::TryGenerateExchange(const ExchangeSD*& exchange) {
    exchange = ActiveExchange();
    if (exchange) return false;
    const ExchangeSD drawn = GenerateNewExchange(CurrentTime());
    // An exchange without slots is not stored, as it would block the next draw until its end time.
    // The answer is false here too, so callers tell the cases apart by the pointer.
    if (drawn.slots->empty()) {
        exchange = nullptr;
        return false;
    }
    AddActiveExchange(drawn);
    // Read back from the list, because drawn is a local and the caller's pointer has to outlive
    // this call.
    exchange = ActiveExchange();
    return true;
}

// ---- Trading

std::optional<Error> TigerHouseService::CompleteSlot(int slotIndex, bool fireEvent,
                                                     bool visualizeFinishReward) {
    if (!m_Data.activeExchanges || m_Data.activeExchanges->empty()) {
        Log::Error("null activeExchange");
        return Error::Other;
    }
    ExchangeSD& exchange = m_Data.activeExchanges->front();
    const auto& player = Player::Instance();
    if (!player) {
        Log::Error("null {0}, {1}={2}", "player", "slotIndex", slotIndex);
        return Error::Other;
    }
    const auto enough = [&](const NKind& price) { return player->CheckPrice(Price(price)); };
    // The slot is marked before anything is paid. A refusal returns here with the record and the
    // player's goods as they were.
    if (const auto error = exchange.CompleteSlot(slotIndex, CurrentTime(), enough)) return error;

    ExchangeSlotSD& slot = (*exchange.slots)[static_cast<std::size_t>(slotIndex)];
    if (!player->TakeOrShowMissing(Price(slot.price), Visualize::Yes)) {
        // Nothing was taken, so the slot is open again rather than traded for nothing.
        slot.isCompleted = false;
        Log::Error("bad {0}, {1}={2}", "takeResult", "slotIndex", slotIndex);
        return Error::Other;
    }
    player->AddResources(slot.reward, Visualize::Yes);
    ActionBus::ReportToQuests(QuestAction::AC_MAKE_TIGER_EXCHANGE, {}, 1);

    // Since a completed slot is refused, only the trade that closes the last open slot gets in
    // here, and the chest is paid once per exchange.
    if (exchange.IsAllSlotsCompleted()) {
        std::vector<NKind> chest;
        const auto& boxes = DataRegistry::Get<Data::LootBoxes>();
        const Data::TigerReferencesItem* references = References();
        for (const std::string& kind :
             references ? references->exchange_finish_reward : std::vector<std::string>{}) {
            const Data::LootBoxItem* box = boxes.FindItem(kind);
            if (!box) {
                Log::Error("not found {0} by {1}='{2}'", "LootBoxItem", "kind", kind);
                continue;
            }
            try {
                chest.push_back(box->RandomElement());
            } catch (const std::exception& error) {
                Log::Error("The loot box {0} gives nothing: {1}", kind, error.what());
            }
        }
        const Visualize shown = visualizeFinishReward ? Visualize::Yes : Visualize::No;
        for (const NKind& reward : chest) player->AddResources(reward, shown);
        // The rewards are credited before the list is kept for showing, so an untaken chest costs
        // the player nothing. The list is set even when empty, so its presence means that all
        // slots are traded.
        m_CurChestRewards = std::move(chest);
    }
    if (fireEvent) evActiveExchangesChanged.RaiseGuarded(&exchange);
    return std::nullopt;
}

// ---- Changes

void TigerHouseService::AddActiveExchange(const ExchangeSD& exchange) {
    if (!m_Data.Add(&exchange)) return;
    // The old chest is cleared before the signal, so handlers already see the new state.
    m_CurChestRewards.reset();
    evActiveExchangesChanged.RaiseGuarded(&m_Data.activeExchanges->back());
}

void TigerHouseService::RemoveActiveExchange(const ExchangeSD* exchange) {
    // The record goes with the removal, so the handlers hear a copy.
    const std::optional<ExchangeSD> removed = exchange ? std::optional(*exchange) : std::nullopt;
    if (!m_Data.Remove(exchange)) return;
    m_CurChestRewards.reset();
    evActiveExchangesChanged.RaiseGuarded(&*removed);
}

void TigerHouseService::CheckActiveExchanges() {
    if (!m_Data.activeExchanges) return;
    const int now = CurrentTime();
    // The records are gathered first, since removing one inside the loop would break the walk over
    // the list.
    std::vector<const ExchangeSD*> over;
    for (const ExchangeSD& exchange : *m_Data.activeExchanges) {
        if (exchange.IsTimeOver(now)) over.push_back(&exchange);
    }
    // Removing from the back keeps the earlier records where they are.
    for (auto it = over.rbegin(); it != over.rend(); ++it) RemoveActiveExchange(*it);
}

void TigerHouseService::OnTimeFastForwarded(int seconds) {
    if (m_Data.activeExchanges) {
        // CurrentTime leaves the fast-forward out, so the ends move instead: 60 seconds forward
        // turn endTime 1000 into 940. What is over then goes at the next check.
        for (ExchangeSD& exchange : *m_Data.activeExchanges) exchange.endTime -= seconds;
    }
    evActiveExchangesChanged.RaiseGuarded(nullptr);
}

// ---- Saving

void TigerHouseService::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

void TigerHouseService::Load() {
    if (m_Loaded) Log::Warning("Load: already has {0}, reset ..., this={1}", "m_Data", ToString());
    // Everything is reset before the file is read, so an exception from reading or parsing leaves
    // an empty record, not the old one.
    m_Data = {};
    m_Loaded = true;
    m_CurChestRewards.reset();
    if (!FileCrypt::Exists(Path())) return;
    const std::string text = FileCrypt::ReadAllText(Path());
    // An empty text is read as null, which leaves the empty record, as a missing file does.
    const Json json = Json::Parse(text.empty() ? "null" : text);
    if (json.IsNull()) return;
    m_Data = FromJson<SerializationData>(json);
}

void TigerHouseService::Clear() {
    FileCrypt::DeleteIfExists(Path());
    // With the file gone, Load stops after its reset. It raises no signal, so that is done here.
    Load();
    evActiveExchangesChanged.RaiseGuarded(nullptr);
}

SaveParticipant TigerHouseService::Participant() {
    SaveParticipant participant = SaveParticipant::Of<TigerHouseService>();
    // This changes only the file; a live service keeps its record until Load runs.
    participant.replace = [](const Json& member) {
        if (member.IsNull()) {
            FileCrypt::WriteAllText(Path(), "null");
        } else {
            Save(FromJson<SerializationData>(member));
        }
    };
    return participant;
}

}  // namespace quoffles
