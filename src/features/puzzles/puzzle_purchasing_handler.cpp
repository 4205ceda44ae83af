/*
 * Credits a bought puzzle slot and tells the caller through its return value whether the purchase
 * was taken. The product is looked up first, then the service, the player and the save are
 * checked, and only after that does PuzzlesService open and pay the slot, so a purchase turned
 * down here leaves the puzzles as they were.
 */
#include "features/puzzles/puzzle_purchasing_handler.h"

#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "features/puzzles/puzzle_dialog.h"
#include "features/puzzles/puzzle_tables.h"
#include "features/puzzles/puzzles_service.h"
#include "save/game_state/game_state_service.h"
#include "sdk/facade/corvane.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

bool PuzzlePurchasingHandler::OnPurchaseSucceed(const PurchasedProduct& product) {
    bool credited = false;
    try {
        const Data::PuzzlePaidSlotItem* row = DataRegistry::Get<Data::PuzzlePaidSlots>().FindItem(product.id);
        if (!row) return false;
        const auto& service = PuzzlesService::Instance();
        const auto& state = GameStateService::Instance();
        // What could not be kept is better left with the store, which brings it again.
        if (!service || !Player::HasInstance() || !state || !state->SaveEnabled) {
            Log::Warning("PuzzlePurchasingHandler: {0} waits, since the valley cannot be saved now",
                         product.id);
            return false;
        }
        const PuzzlesService::ActivePuzzle bought = service->AcceptPurchase(row->productId);
        // Set as soon as the slot is paid: an exception from the save or the dialog is then
        // reported but still returns true, while one from AcceptPurchase returns false.
        credited = true;
        // Saved before anything is shown, which might fail.
        state->SaveGameLocal(SaveFlags::STORAGE | SaveFlags::PUZZLES);
        if (const auto dialog = DialogManager::GetDialog<PuzzleDialog>())
            dialog->OnPurchaseSucceed(bought.puzzle->id, row->productId);
    } catch (...) {
        Corvane::ReportError(std::current_exception(), "PuzzlePurchaseHandler -> OnPurchaseSucceed");
    }
    return credited;
}

}  // namespace quoffles
