/*
 * Wraps the store's purchase manager for the game and keeps the position of the double-gold offer.
 * The static calls ask the manager afresh each time and answer with false or nothing when there is
 * none. The offer's position goes through PlayerStorage, and waking publishes this object under
 * two ports, through which other code can reach it.
 */
#include "economy/purchases/iap_manager.h"

#include <stdexcept>

#include "economy/storage/player_storage.h"
#include "sdk/facade/corvane.h"
#include "sdk/purchasing/purchase_manager.h"

namespace quoffles {
namespace {

constexpr int kNoDoubleGold = IAPManager::kPackCount + 1;

// Can be null, so each caller tests the pointer before using it.
CVPurchasing::PurchaseManager* Manager() {
    return Corvane::PurchaseManager();
}

}  // namespace

void IAPManager::OnAwake() {
    Port<DoubleGoldFacts>::Provide(*this);
    Port<DoubleGoldPack>::Provide(*this);
}

bool IAPManager::initialized() {
    const auto* manager = Manager();
    return manager && manager->Initialized();
}

bool IAPManager::initializing() {
    const auto* manager = Manager();
    return manager && manager->Initializing();
}

Connection IAPManager::evIAPInitialized(const Object& owner, std::function<void(bool success)> callback) {
    auto* manager = Manager();
    // Purchasing switched off is a store that failed to start. A store that has failed already would only
    // tell a later delegate, so the caller hears it now.
    if (!manager || manager->InitializationStatus() == CVPurchasing::PurchaseManager::InitStatus::Failed) {
        callback(false);
        // The callback has already had its answer, so the connection returned is an empty one.
        return {};
    }
    return manager->OnInitialized.Connect(owner, std::move(callback));
}

void IAPManager::SetDelegate(Handle<CVPurchasing::IPurchaseHandler> handler) {
    Corvane::SetPurchaseHandler(std::move(handler));
}

std::optional<StoreProductData> IAPManager::GetProductMetadata(std::string_view productId) {
    const auto* manager = Manager();
    if (!manager) return std::nullopt;
    const std::optional<Store::ProductMetadata> metadata = manager->GetProductMetadata(productId);
    if (!metadata) return std::nullopt;
    // Copied into the game's own struct, so that callers can read a price without the store's
    // types.
    return StoreProductData{.localizedPriceString = metadata->localizedPriceString,
                            .localizedPrice = metadata->localizedPrice,
                            .isoCurrencyCode = metadata->isoCurrencyCode,
                            .localizedTitle = metadata->localizedTitle,
                            .localizedDescription = metadata->localizedDescription};
}

bool IAPManager::TryMakePurchase(const std::string& productId) {
    auto* manager = Manager();
    return manager && manager->TryMakePurchase(productId);
}

std::optional<int> IAPManager::GetDoubleGoldPackNumber() const {
    const int position = PlayerStorage::Instance()->Get().GetValue(k_DoubleGoldPosition, 1);
    // Any position above 6 reads as no offer, which covers the 7 that the setter stores for none.
    if (position > kPackCount) return std::nullopt;
    return position;
}

void IAPManager::SetDoubleGoldPackNumber(std::optional<int> num) {
    // Checked before the storage is touched, so a refused number leaves the old position in place.
    if (num && (*num < 1 || *num > kPackCount)) {
        throw std::out_of_range("num: Can be null or [1,6]");
    }
    PlayerStorage::Instance()->Get().SetValue(k_DoubleGoldPosition, num.value_or(kNoDoubleGold));
}

}  // namespace quoffles
