/*
 * Takes a store purchase from its start to its confirmation. Started puts up the screen lock, and
 * Succeeded or Failed takes it down. Succeeded lets the handlers credit the product, notes the
 * transaction id and commits to disk; its result tells the store whether the purchase is finished,
 * and false leaves it there. Failed shows a message, with a way to the web shop where there is
 * one, and informs the handlers.
 */
#include "economy/purchases/purchase_delivery.h"

#include "economy/purchases/credited_purchases.h"
#include "economy/purchases/iap_manager.h"
#include "economy/purchases/purchase_handlers.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "save/container/transaction.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/screen_lock_dialog.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

/// Puts what has been staged on the disk, so that the store hears of a credit only once it is kept, and opens
/// the next transaction as the director would. False when it did not reach the disk.
bool CommitBeforeConfirming() {
    // The result is held while the next transaction begins, so one is begun even after a failed
    // write.
    const bool committed = FS::Transaction::End();
    FS::Transaction::Begin();
    return committed;
}

}  // namespace

void PurchaseDelivery::Started(const std::string& productId, bool pending) const {
    // A pending purchase sends no begin event, but the lock is shown for it too.
    if (!pending) Corvane::SendEvent("InAppPurchaseBegin", {{"product", productId}});
    ShowScreenlockDialog();
}

bool PurchaseDelivery::Succeeded(const PurchasedProduct& product) const {
    // Comes first, so that no early return below leaves the screen locked.
    HideScreenlockDialog();
    const std::string& productId = product.id;
    const std::string& transaction = product.transactionId;
    CreditedPurchases& credited = Service<CreditedPurchases>();
    // A repeated transaction id skips the handlers, so nothing is credited twice, and true lets
    // the store finish with it. A purchase without an id cannot be recognised this way.
    if (!transaction.empty() && credited.Contains(transaction)) {
        Log::Warning("Purchase {0} of {1} was credited before; confirming it", transaction, productId);
        return true;
    }

    int handled = 0;
    // Each handler is asked, even after one has accepted; a single acceptance is enough to go on.
    for (IAPPurchasing::IPurchaseHandler* handler : m_Handlers) {
        if (handler->OnPurchaseSucceed(product)) ++handled;
    }
    if (handled == 0 && !m_Handlers.empty()) {
        Corvane::SendEvent("InAppPurchaseError: Unhandled product", {{"product", productId}});
    }
    // The sound is a side matter: a standard exception from it is reported as an event and does
    // not stop the saving and confirming below.
    try {
        if (const auto& sound = SoundProxy::Instance()) sound->PlaySFX("payment", 1);
    } catch (const std::exception& error) {
        Corvane::SendEvent(std::string("InAppPurchaseError: ") + error.what(), {{"product", productId}});
    }
    if (handled == 0) return false;
    if (!FS::Transaction::IsOpen()) {
        // Saving has stopped: the store keeps the purchase, and brings it again at the next start.
        Log::Error(
            "Purchase of {0} is credited but cannot be saved; it stays with "
            "the store",
            productId);
        return false;
    }
    // Must come before the commit, so that the id is noted by the time the credit is written.
    if (!transaction.empty()) credited.Add(transaction);
    if (!CommitBeforeConfirming()) {
        Log::Error(
            "Purchase of {0} is credited but was not saved; it stays with "
            "the store",
            productId);
        return false;
    }
    return true;
}

void PurchaseDelivery::Failed(const PurchasedProduct& product, const std::string& reason,
                              bool cancelled) const {
    HideScreenlockDialog();
    const std::string& productId = product.id;
    // A cancelled purchase normally gets no message, but it does where the web shop can be offered
    // instead.
    if (!cancelled || IsShowGoToExternalShopButton(productId)) {
        DisplayErrorMessage(Lang::GetString("inapp_error"), productId, true);
    }
    for (IAPPurchasing::IPurchaseHandler* handler : m_Handlers) {
        // Caught inside the loop, so one handler that throws does not keep the news from the rest.
        try {
            handler->OnPurchaseFailed(product, reason, cancelled);
        } catch (...) {
            Corvane::ReportError(std::current_exception(), "IAPManagerDelegate -> OnPurchaseFailed");
        }
    }
}

bool PurchaseDelivery::IsShowGoToExternalShopButton(const std::string& /*productId*/) {
    // Only where the web shop is there to go to.
    return Lang::GetLocale() == Lang::Locale::RU && static_cast<bool>(Port<ExternalShop>::Get());
}

void PurchaseDelivery::DisplayErrorMessage(const std::string& message, const std::string& productId,
                                           bool sendToStatistics) {
    const Handle<MessageDialog> dialog =
        DialogManager::CreateMessageDialog(Lang::GetString("error_title"), message);
    if (!dialog) return;
    if (!IsShowGoToExternalShopButton(productId)) {
        dialog->Show();
        return;
    }
    dialog->AddCustomButton(Lang::GetString("go_to_external_shop"), MessageDialog::Retval::RT_YES);
    // The product id and the flag are captured by value, as the answer may come after this method
    // has returned.
    dialog->Show([productId, sendToStatistics](const MessageDialog::Retval& result) {
        if (result == MessageDialog::Retval::RT_YES) {
            // Asked for again at the click, since the shop may have gone while the dialog was
            // open.
            if (const auto& shop = Port<ExternalShop>::Get()) {
                shop->OnGoToExternalShopClick(productId, sendToStatistics);
            }
        }
        return true;
    });
}

void PurchaseDelivery::TestDisplayErrorMessage_WithButtonExternalShop(const std::string& productId) {
    Log::Warning("called test method, productId: '{0}', this={1}", productId, "PurchaseDelivery");
    // Same message as Failed shows, but with false for the statistics. The button still depends on
    // the locale and the shop.
    DisplayErrorMessage(Lang::GetString("inapp_error"), productId, false);
}

void PurchaseDelivery::ShowScreenlockDialog() {
    // The check keeps a second lock from being stacked on an open one.
    if (!DialogManager::IsDialogOpen<ScreenLockDialog>()) DialogManager::Open(ShowScreenLockDialog{});
}

void PurchaseDelivery::HideScreenlockDialog() {
    // Does nothing without an open lock, so a report that had no Started before it is fine.
    if (const auto dialog = DialogManager::GetDialog<ScreenLockDialog>(); dialog && dialog->IsOpen()) {
        dialog->Dismiss();
    }
}

}  // namespace quoffles
