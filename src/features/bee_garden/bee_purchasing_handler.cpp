#include "features/bee_garden/bee_purchasing_handler.h"

#include "engine/base/log.h"
#include "features/bee_garden/bee_service.h"
#include "objects/buildings/building_requests.h"
#include "quests/help/help_requests.h"
#include "sdk/facade/corvane.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

bool BeePurchasingHandler::OnPurchaseSucceed(const PurchasedProduct& product) {
    if (product.id != BeeService::kPassProduct) return false;
    bool credited = false;
    try {
        const auto& bees = BeeService::Instance();
        // A pass that could not be kept is better left with the store, which brings it again.
        if (!bees) {
            Log::Warning("BeePurchasingHandler: {0} waits, since the bee garden is not there", product.id);
            return false;
        }
        bees->MarkPassPurchased();
        credited = true;
        // An open dialog follows the service; a closed one opens on the rewards.
        if (!DialogManager::IsDialogOpen<ShowBeeGarden>()) {
            DialogManager::Preset(PresetBeeGarden{BeeTab::Rewards});
            DialogManager::Open(ShowBeeGarden{});
        }
    } catch (...) {
        Corvane::ReportError(std::current_exception(), "BeePurchasing -> OnSuccess");
    }
    return credited;
}

}  // namespace quoffles
