/*
 * Routes a missing kind to one dialog request: gold returns early with the bank, and whatever else
 * opens the shop on its selling tab.
 */
#include "features/shop/shop_help.h"

#include <string>

#include "core/values/kinds.h"
#include "features/hud/hud_requests.h"
#include "objects/buildings/building_requests.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

void OpenShopFor(std::string_view kind) {
    if (kind == Kinds::kGold) {
        DialogManager::Open(ShowBank{.source = "OutOfResourcesDialog"});
        return;
    }
    DialogManager::Open(ShowShop{.tab = ShopTabs::SellingTab(kind), .helpKind = std::string(kind)});
}

}  // namespace quoffles
