/*
 * Carries out the choice made on a storage card and answers whether the storage may close.
 * HandleDialogResult branches on the action: planting, placing and fertilizing enter a mode of the
 * board, energizing takes the food at once, and selling opens the sale dialog. That dialog's
 * answer comes back through SellStep, which makes the sale, reports it to the quests and refreshes
 * the storage.
 */
#include "features/storage/storage_result_handler.h"

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/items/supplies.h"
#include "core/values/current_event.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "features/storage/storage_dialog.h"
#include "play/modes/mode_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles::StorageDialogResultHandler {
namespace {

using Action = StorageDialogElementAction;

/// The blackberry is eaten one after another: the storage stays open on it.
constexpr char kBlackberry[] = "en_blackberry";

// Logs the missing manager itself, so callers only have to test for null and do nothing.
ModeManager* Modes() {
    const auto& modes = ModeManager::Instance();
    if (!modes) Log::Error("The storage's choice needs the board's modes, and there are none");
    return modes.Get();
}

/// What a sale of the kind tells the quests, or null.
const char* SaleAction(std::string_view kind) {
    if (kind.starts_with("fr_")) return QuestAction::AC_SELL_FRUIT;
    if (kind.starts_with("ra_")) return QuestAction::AC_SELL_RARE;
    if (kind.starts_with("dc_")) return QuestAction::AC_PLACE_DECOR;
    if (kind.starts_with("tl_")) return QuestAction::AC_PLACE_TILE;
    return nullptr;
}

void Fertilize(const Data::FertilizerItem& fertilizer) {
    const std::string& effect = fertilizer.effect.kind;
    ModeManager* modes = Modes();
    if (!modes) return;
    // The effect, not the fertilizer's own kind, picks the mode. An effect that matches neither
    // branch enters none, and the storage closes all the same.
    if (effect == "fast_grown") {
        modes->EnterFastGrowFertilizeMode(fertilizer);
    } else if (effect == "garbage_grown" || effect == "grass_grown" || effect == "event_grown" ||
               effect == "woods_grown" || effect == "bush_grown" || effect == "stone_grown") {
        modes->EnterGrowGarbageFertilizerMode(fertilizer);
    }
}

// Returns what HandleDialogResult passes on: true lets the storage close.
bool Energize(const Data::StorageItem& item) {
    const auto* food = dynamic_cast<const Data::FoodItem*>(&item);
    if (!food) {
        Log::Error("Item with ENERGIZE action is not a Food");
        return true;
    }
    const auto& player = Player::Instance();
    if (!player || !player->TakeFromStorageOrPurchase(*food)) return true;
    // The count is read after the food was taken. With 2 blackberries stored, eating one leaves 1
    // and the storage stays open; eating the last leaves 0 and it closes.
    if (food->kind != kBlackberry || player->GetStorage().GetValue(food->kind) < 1) return true;
    if (const auto& storage = DialogManager::GetDialog<StorageDialog>()) storage->RefreshElement(food->kind);
    return false;
}

}  // namespace

std::optional<Price> CalculateStorageSellPrice(const Data::StorageItem& item) {
    return StorageTabs::SellPrice(item, CurrentEvent());
}

bool HandleDialogResult(const StorageDialogElementData& record) {
    const Data::StorageItem* item = record.AsStorageItem();
    // A tool has no storage item and a card without a button has no action, so both end here. The
    // bound 5 is one past the last action, ENERGIZE = 4, and has to grow with the enum.
    if (!item || !record.action || static_cast<int>(*record.action) >= 5) return true;
    switch (*record.action) {
        case Action::PLANT:
            if (const auto* plant = dynamic_cast<const Data::PlantItem*>(item)) {
                if (ModeManager* modes = Modes()) modes->EnterPlantMode(*plant);
            }
            return true;
        case Action::PLACE:
            if (ModeManager* modes = Modes()) modes->EnterPlaceStorageItemMode(*item);
            return true;
        case Action::SELL: {
            // The price is worked out anew instead of being taken from the card, because the event
            // may have ended since the list was made.
            const std::optional<Price> price = CalculateStorageSellPrice(*item);
            if (!price) {
                Log::Error("Trying to sell item that can't be sold.");
                return true;
            }
            // The callback keeps a pointer to the row, which the tables own, and a copy of the
            // price. The price shown is thus the price used, even if the event changes while the
            // dialog is open.
            DialogManager::Open(ShowStorageItemSellDialog{
                item->kind, *price,
                [item, unit = *price](const StorageItemSale& sale) { return SellStep(*item, unit, sale); }});
            return false;
        }
        case Action::FERTILIZE:
            if (const auto* fertilizer = dynamic_cast<const Data::FertilizerItem*>(item))
                Fertilize(*fertilizer);
            return true;
        case Action::ENERGIZE:
            return Energize(*item);
    }
    return true;
}

bool SellStep(const Data::StorageItem& item, const Price& unitPrice, const StorageItemSale& sale) {
    if (sale.first != item.kind) Log::Error("The sale of {} came back for {}", item.kind, sale.first);
    const int amount = sale.second;
    const auto& player = Player::Instance();
    // Tested from left to right: an amount below 1 or a missing player means that Sell is not
    // called at all.
    const bool sold =
        amount >= 1 && player && player->Sell(NKind{item.kind, amount}, unitPrice, Visualize::No);
    if (sold) {
        if (const char* action = SaleAction(item.kind)) ActionBus::Report(action, item.kind, amount);
    }
    const auto& storage = DialogManager::GetDialog<StorageDialog>();
    // Done after a failed sale too, so the cards show what is really held.
    if (storage) storage->RefreshCurrentTab(false);
    // Only what was sold is celebrated: a sale that failed has opened the out-of-resources dialog instead.
    if (sold) {
        const Price earned = unitPrice * amount;
        if (const auto& fade = FadeAway::Instance()) {
            FloatFrom from;
            // The floating text hangs on the storage only while that is open; otherwise `from`
            // keeps its defaults.
            if (storage && storage->IsOpen()) from.parent = storage->GetNode();
            fade->Resource(earned.Currency(), earned.Value(), from);
        }
        if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX("sell");
    }
    return true;
}

}  // namespace quoffles::StorageDialogResultHandler
