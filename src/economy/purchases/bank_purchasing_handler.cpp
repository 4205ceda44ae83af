/*
 * Credits a bought gold pack and answers whether it did; a false leaves the purchase with the
 * store, to come again. The order matters: first the checks that may still refuse, then the credit
 * with its audit entry and the double-gold move, then the save, and only then dialogs and
 * analytics.
 */
#include "economy/purchases/bank_purchasing_handler.h"

#include "core/analytics/halvorn_analytics.h"
#include "core/data/data_registry.h"
#include "core/values/kinds.h"
#include "economy/gold_log/gold_logger.h"
#include "economy/player/player.h"
#include "economy/player/player_requests.h"
#include "economy/purchases/gold_packs.h"
#include "economy/purchases/iap_manager.h"
#include "economy/purchases/purchase_requests.h"
#include "engine/runtime/service.h"
#include "save/game_state/game_state_service.h"
#include "sdk/facade/corvane.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {

bool BankPurchasingHandler::OnPurchaseSucceed(const PurchasedProduct& product) {
    // Declared outside the try, so that an exception after the credit still returns true. A false
    // would bring the purchase back and credit it twice.
    bool credited = false;
    try {
        const Data::GoldPackItem* row = DataRegistry::Get<Data::GoldPacks>().FindItem(product.id);
        if (!row) return false;
        // Gold that could not be kept is better left with the store, which brings it again.
        const auto& state = GameStateService::Instance();
        if (!Player::HasInstance() || !state || !state->SaveEnabled) {
            Log::Warning(
                "BankPurchasingHandler: {0} waits, since the valley cannot "
                "be saved now",
                row->productId);
            return false;
        }
        // A pack of 100 with a bonus of 20 credits 120, and the audit and the analytics get the
        // same sum.
        const int gold = row->value + row->bonus;
        Player::Instance()->AddResources(NKind(Kinds::kGold, gold), Visualize::No);
        credited = true;
        // AddResources was called without a context, so the change of gold must be explained here,
        // in the same frame.
        if (const auto& audit = GoldLogger::Instance())
            audit->LogInappPurchase(gold, product.storeSpecificId);
        MoveDoubleGoldPosition(*row);
        // Saved before anything is shown, which might fail.
        state->SaveGameLocal(SaveFlags::STORAGE);

        // A bank that is still open was filled before the double-gold offer moved.
        if (const auto bank = DialogManager::GetDialogFor<ShowBank>(); bank && bank->IsVisible()) {
            bank->UpdateContext();
        }
        if (const auto& analytics = HalvornAnalytics::Instance()) {
            analytics->SendPayment(product.price, gold, product.isoCurrencyCode);
        }
        // The dialog throws the pack's fountain of gold as it closes.
        DialogManager::Open(ShowPurchaseResultDialog{*row});
    } catch (...) {
        Corvane::ReportError(std::current_exception(), "BankPurchasingHandler -> OnPurchaseSucceed");
    }
    return credited;
}

void BankPurchasingHandler::MoveDoubleGoldPosition(const Data::GoldPackItem& row) {
    const auto& manager = IAPManager::Instance();
    if (!manager) return;
    const std::optional<int> position = manager->GetDoubleGoldPackNumber();
    // Only the pack that carries the offer moves it. With the offer on pack 2, buying pack 2
    // passes it to 3, while buying another leaves it. After the last pack the offer ends.
    if (!position || *position != row.num) return;
    if (*position >= IAPManager::kPackCount) {
        manager->SetDoubleGoldPackNumber(std::nullopt);
    } else {
        manager->SetDoubleGoldPackNumber(row.num + 1);
    }
}

}  // namespace quoffles
