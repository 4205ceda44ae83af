/*
 * Takes a store purchase of a sale group variant from delivery to display. The product is matched
 * to a variant, handed to SaleGroupsService, which marks the group and gives the items, then saved
 * and finally shown. The returned bool tells the caller whether the purchase was credited, so it
 * must not depend on whether the dialogs worked.
 */
#include "features/sale_groups/sale_group_purchasing_handler.h"

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "features/sale_groups/sale_group_dialogs.h"
#include "features/sale_groups/sale_group_tables.h"
#include "features/sale_groups/sale_groups_service.h"
#include "save/game_state/game_state_service.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"

namespace quoffles {
namespace {

/// What was given, for a purchase that no group took.
void ShowGivenItems(const std::vector<NKind>& items) {
    // Builds one text: the thanks, then a line for each item, such as "Name x5". A blank heading
    // line is avoided by adding the separator only from the second item on.
    std::string message = fmt::format("{0}\n", Lang::GetString("buy_ok_desc"));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) message += '\n';
        message += fmt::format("{0} x{1}", Lang::GetString(items[i].kind), items[i].count);
    }
    if (const auto dialog = DialogManager::CreateMessageDialog(Lang::GetString("greet"), message)) {
        dialog->AddOKButton();
        dialog->Show();
    }
}

}  // namespace

bool SaleGroupPurchasingHandler::OnPurchaseSucceed(const PurchasedProduct& product) {
    // Turns true only once AcceptPurchase has returned. An exception before that reports the
    // purchase as not credited; one from saving or from a dialog still returns true, so the items
    // are not given a second time.
    bool credited = false;
    try {
        const Data::SaleGroupVariantInfo* variant =
            DataRegistry::Get<Data::SaleGroupVariants>().FindByProduct(product.id);
        if (!variant) return false;
        const auto& service = SaleGroupsService::Instance();
        const auto& state = GameStateService::Instance();
        // What could not be kept is better left with the store, which brings it again.
        if (!service || !Player::HasInstance() || !state || !state->SaveEnabled) {
            Log::Warning("SaleGroupPurchasingHandler: {0} waits, since the valley cannot be saved now",
                         product.id);
            return false;
        }
        const SaleGroupsService::AcceptPurchaseResult result = service->AcceptPurchase(variant->iapProductId);
        credited = true;
        // Saved before anything is shown, which might fail.
        state->SaveGameLocal(SaveFlags::STORAGE | SaveFlags::SALE_GROUPS);
        // Without a group id there is no offer to update, so a plain message lists the items.
        if (!result.saleGroupId) {
            ShowGivenItems(result.items);
        } else if (SaleGroupsService::ContainsInfiniteEnergy(*variant)) {
            if (const auto dialog = DialogManager::GetDialog<InfiniteEnergyPurchaseDialog>())
                dialog->OnPurchaseSucceed(*variant);
        } else if (const auto dialog = DialogManager::GetDialog<ItemsPackPurchaseDialog>()) {
            dialog->OnPurchaseSucceed(*variant);
        }
    } catch (...) {
        Corvane::ReportError(std::current_exception(), "SaleGroup -> OnPurchase");
    }
    return credited;
}

}  // namespace quoffles
