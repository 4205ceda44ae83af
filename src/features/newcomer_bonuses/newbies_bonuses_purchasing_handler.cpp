/*
 * Turns a bought store product into an opened pack: the product is matched to a pack, the service
 * opens it, the game is saved, and a ladder dialog that is already there is told. A false answer
 * means that the pack was not credited here.
 */
#include "features/newcomer_bonuses/newbies_bonuses_purchasing_handler.h"

#include "core/data/data_registry.h"
#include "engine/base/log.h"
#include "features/newcomer_bonuses/newbies_bonuses_dialog.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "features/newcomer_bonuses/newbies_bonuses_tables.h"
#include "save/game_state/game_state_service.h"
#include "sdk/facade/corvane.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

bool NewbiesBonusesPurchasingHandler::OnPurchaseSucceed(const PurchasedProduct& product) {
    bool credited = false;
    try {
        const auto* packs = DataRegistry::Find<Data::NewbiesBonusesPaidPacks>();
        const Data::NewbiesBonusesPaidPack* pack = packs ? packs->FindByProduct(product.id) : nullptr;
        // A product that is not in the paid packs' table is not the ladder's, so it is declined
        // without a warning.
        if (!pack) return false;
        const auto& service = NewbiesBonusesService::Instance();
        const auto& state = GameStateService::Instance();
        // A pack that could not be kept is better left with the store, which brings it again.
        if (!service || !state || !state->SaveEnabled) {
            Log::Warning("NewbiesBonusesPurchasingHandler: {0} waits, since the ladder cannot be saved now",
                         product.id);
            return false;
        }
        service->PurchasePack(pack->packNumber);
        // Set as soon as the pack is open: if saving or the dialog throws afterwards, the error is
        // reported and the answer is still true.
        credited = true;
        state->SaveGameLocal(SaveFlags::STORAGE | SaveFlags::NEWBIES_BONUSES);
        const Handle<BaseDialog> dialog = DialogManager::GetDialogFor<ShowNewbiesBonusesDialog>();
        if (auto* ladder = dynamic_cast<NewbiesBonusesDialog*>(dialog.Get())) {
            ladder->OnPurchaseSucceed(pack->packNumber);
        }
    } catch (...) {
        Corvane::ReportError(std::current_exception(), "NewbiesBonuses -> OnPurchase");
    }
    return credited;
}

}  // namespace quoffles
