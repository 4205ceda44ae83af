/*
 * Carries the player from one event into the next. MigrateEvent leads: with saving switched off it
 * lets ExchangeOldEvent undo researches, change the board and turn stored goods into coins and
 * kcal, then it drops the old event's state, saves, and starts the next event. That start happens
 * at once when nothing was gained, or else when the dialog that tells of the gains has closed.
 * ReplaceExpiredGarbage stands apart from this path and swaps garbage for the kind that its own
 * row names.
 */
#include <cmath>
#include <exception>

#include <fmt/core.h>

#include "board/grid/board.h"
#include "core/data/data_registry.h"
#include "core/data/production/researches.h"
#include "core/level/level_object.h"
#include "core/storage/save_path.h"
#include "economy/player/player.h"
#include "economy/researches/researches_service.h"
#include "engine/base/log.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "features/event_station/event_station_requests.h"
#include "features/event_station/event_station_service.h"
#include "objects/crops/seedbed.h"
#include "objects/garbage/garbage.h"
#include "play/level/import_level.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"

// Leaving one event for the next: its garbage, plants and researches, and what is left of its goods.

namespace quoffles::EventStation {
namespace {

constexpr char kRestartScene[] = "Scenes/restart";

// Null while no level is imported. Both callers then leave the board alone, and ExchangeOldEvent
// still exchanges the goods.
Board* TheBoard() {
    return ImportLevel::HasInstance() ? ImportLevel::Instance()->GetBoard() : nullptr;
}

const Data::GarbageItem& GarbageRow(std::string_view kind) {
    const Data::GarbageItem* row = DataRegistry::Garbages().FindItem(kind);
    if (!row) throw std::runtime_error(fmt::format("The garbage {} has no row", kind));
    return *row;
}

/// A new garbage object of `kind` where `old` stood, which then leaves.
void ReplaceGarbage(Board& board, Garbage& old, const std::string* kind) {
    // The cell is read first because the old object is destroyed two lines on, and the new one
    // must stand on the same spot.
    const Cell cell = old.Position();
    board.RemoveBoardObject(old);
    old.GetNode().Destroy();
    // A null kind means removal without a successor, so the cell stays free.
    if (!kind) return;
    auto record = std::make_shared<LevelObject>(LevelObject::Create(*kind, cell));
    BoardObject* object = ImportLevel::Instance()->CreateObject(record, ValleyMode::SELF);
    if (!object) throw std::runtime_error(fmt::format("No garbage {} can be made", *kind));
    object->Restore();
    board.AddBoardObject(*object, true);
}

/// The rows of a table that are of some event, have something in storage and pass `exchanged`.
template <class Rows, class Exchange>
void Collect(const Rows& rows, const Storage& storage, std::vector<NKind>& items, Exchange exchange) {
    // The callback decides whether a row is listed, and adds up its worth as it does so. It sees
    // only event rows with a count other than 0, so it need not check for either.
    for (const auto& row : rows) {
        if (!row.IsEventItem()) continue;
        const int count = storage.GetValue(row.kind);
        if (count == 0) continue;
        if (exchange(row, count)) items.push_back({row.kind, count});
    }
}

}  // namespace

void EventStationService::ReplaceExpiredGarbage() {
    Board* board = TheBoard();
    if (!board) return;
    // The pairs are gathered before anything is replaced, since ReplaceGarbage removes and adds
    // board objects and would disturb a walk over them.
    std::vector<std::pair<Handle<Garbage>, std::string>> pairs;
    for (Garbage& garbage : board->GetBoardObjectsOf<Garbage>()) {
        const Data::GarbageItem* row = DataRegistry::Garbages().FindItem(garbage.Kind());
        if (!row || row->ReplaceOnExpiration.empty()) continue;
        pairs.emplace_back(Handle<Garbage>(garbage), row->ReplaceOnExpiration);
    }
    for (auto& [garbage, kind] : pairs) {
        if (!garbage) continue;
        // The try stands inside the loop, so one garbage that fails is logged and the others still
        // get their turn.
        try {
            // A replacement kind without a row in the table becomes null, which removes the
            // garbage and puts nothing in its place.
            const bool known = DataRegistry::Garbages().FindItem(kind) != nullptr;
            ReplaceGarbage(*board, *garbage, known ? &kind : nullptr);
        } catch (const std::exception& error) {
            Log::Error("The expired garbage {} could not be replaced: {}", garbage->Kind(), error.what());
        }
    }
}

// Needs a current event and a player, both of which MigrateEvent checks first. It may throw part
// of the way through; the caller reports that and does not go on to the next event.
EventMigration EventStationService::ExchangeOldEvent(const Data::GameEventItem& next) {
    const GameEvent& old = *m_CurrentEvent;
    const int oldId = old.ID();
    if (ResearchesService::HasInstance()) {
        ResearchesService::Instance()->UnstudyItems(
            [oldId](const Data::ResearchItem& research) { return research.IsEventItem(oldId); });
    }

    if (Board* board = TheBoard()) {
        std::vector<const std::string*> candidates;
        // Garbage qualifies when it belongs to the next event and is also marked for migration.
        // The pointers lead to names held by the table's rows, so nothing is copied.
        for (const Data::GarbageItem& row : DataRegistry::Garbages().Items()) {
            if (row.IsEventItem(next.id) && row.IsEventMigrate) candidates.push_back(&row.kind);
        }
        std::vector<Handle<Garbage>> oldGarbage;
        for (Garbage& garbage : board->GetBoardObjectsOf<Garbage>()) {
            // GarbageRow throws for a kind without a row, which ends the whole exchange, whereas
            // ReplaceExpiredGarbage passes over such a kind.
            if (GarbageRow(garbage.Kind()).IsEventItem()) oldGarbage.emplace_back(garbage);
        }
        // The pick is made anew for each garbage, so several old ones can turn into different
        // kinds. Without candidates they are just removed.
        for (const Handle<Garbage>& garbage : oldGarbage) {
            if (!garbage) continue;
            ReplaceGarbage(*board, *garbage,
                           candidates.empty() ? nullptr : Service<Random>().Pick(candidates));
        }

        std::vector<const Data::PlantItem*> plants;
        for (const Data::PlantItem& row : DataRegistry::Plants().Items()) {
            if (row.IsEventItem(next.id)) plants.push_back(&row);
        }
        // Picking needs at least one plant. If the next event has none, the seedbeds keep what
        // grows in them.
        if (!plants.empty()) {
            for (Seedbed& seedbed : board->GetBoardObjectsOf<Seedbed>()) {
                const Data::PlantItem* plant = seedbed.Plant();
                if (plant && plant->IsEventItem()) seedbed.SetPlant(Service<Random>().Pick(plants));
            }
        }
    }

    Player& player = *Player::Instance();
    Storage& storage = player.GetStorage();
    EventMigration migration;
    std::vector<NKind> items;
    const int currency = storage.GetValue(old.Currency());
    items.push_back({old.Currency(), currency});
    // The cast cuts the fraction off: 7 of the currency at a rate of 0.5 is 3.5, which gives 3
    // coins.
    const int coinsForCurrency = static_cast<int>(static_cast<float>(currency) * old.CurrencyExchangeRate());
    float rareKcal = 0;
    Collect(DataRegistry::RareItems().Items(), storage, items, [&](const Data::RareItem& row, int count) {
        // A row without a kcal worth is kept off the list shown to the player. Its stock is
        // cleared separately further down.
        if (row.kcalsExchange <= 0) return false;
        rareKcal += row.kcalsExchange * static_cast<float>(count);
        return true;
    });
    float fruitKcal = 0;
    Collect(DataRegistry::Fruits().Items(), storage, items, [&](const Data::FruitItem& row, int count) {
        if (row.kcalsExchange <= 0) return false;
        fruitKcal += row.kcalsExchange * static_cast<float>(count);
        return true;
    });
    int coinsForLures = 0;
    Collect(DataRegistry::Lures().Items(), storage, items, [&](const Data::LureItem& row, int count) {
        coinsForLures += count * row.coinsExchange;
        return true;
    });
    // The currency was listed even at a count of 0, so empty entries are dropped here.
    for (NKind& item : items) {
        if (item.count > 0) migration.Items.push_back(std::move(item));
    }
    migration.Coins = coinsForCurrency + coinsForLures;
    // The two sums are rounded down apart from each other: 1.6 from rare items and 1.6 from fruits
    // give 1 + 1 = 2, not 3.
    migration.KCals = static_cast<int>(std::floor(rareKcal)) + static_cast<int>(std::floor(fruitKcal));

    // Storage is emptied only now, after the counts above have been read from it.
    for (const NKind& item : migration.Items) storage.SetValue(item.kind, 0);
    // Rare event items that are worth no kcal also go, without appearing in the migration's list.
    for (const Data::RareItem& row : DataRegistry::RareItems().Items()) {
        if (row.IsEventItem() && row.kcalsExchange <= 0 && storage.GetValue(row.kind) >= 1)
            storage.SetValue(row.kind, 0);
    }
    player.Coins().Set(player.Coins().Value() + migration.Coins);
    player.Kcal().Set(player.Kcal().Value() + migration.KCals);
    return migration;
}

void EventStationService::MigrateEvent(const Data::GameEventItem& next) {
    const Handle<GameStateService>& state = GameStateService::Instance();
    // Saving is off while the exchange is half done. Both ways out below must switch it on again,
    // the failing one included.
    if (state) state->SaveEnabled = false;
    EventMigration migration;
    try {
        if (!m_CurrentEvent) throw std::logic_error("There is no event to leave");
        if (!Player::HasInstance()) throw std::logic_error("The event station has no player");
        migration = ExchangeOldEvent(next);
    } catch (const std::exception& error) {
        Corvane::ReportError("EVENT_MIGRATION_ERROR", error.what(), std::current_exception());
        const Handle<MessageDialog> dialog =
            DialogManager::CreateMessageDialog(Lang::GetString("error_title"), error.what());
        if (dialog) {
            dialog->AddOKButton();
            // After a failure the player's answer loads the restart scene. The next event is not
            // started from here.
            dialog->evDialogDidClose.Connect(
                *dialog, [](BaseDialog&) { Service<Scenes>().LoadSingle(kRestartScene); });
            dialog->KeepUntilAnswered();
            dialog->Show();
        }
        if (state) state->SaveEnabled = true;
        return;
    }
    if (state) state->SaveEnabled = true;

    // The old event's state and its save file go before the save below, so that the save is made
    // with no event current.
    m_CurrentEvent.reset();
    m_OrdersCreatorDelegate.reset();
    m_EventData = nullptr;
    FileCrypt::DeleteIfExists(Utils::ToSavePath(SF_EVENT_STATION));
    if (state) state->SaveGameLocal(SaveFlags::ALL);

    // Tiny leftovers can be worth nothing: 1 of the currency at a rate of 0.5 gives 0 coins, and
    // the next event then starts without a dialog.
    if (migration.Coins == 0 && migration.KCals == 0) {
        StartEvent(next);
        return;
    }
    Handle<EventStationService> self(*this);
    const Handle<BaseDialog> dialog =
        DialogManager::Open(ShowEventMigration{std::move(migration), [self, next = &next] {
                                                   if (self) self->StartEvent(*next);
                                               }});
    // Nobody to tell: the new event need not wait.
    if (!dialog) StartEvent(next);
}

}  // namespace quoffles::EventStation
