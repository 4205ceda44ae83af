#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "economy/player/player_ports.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "save/game_state/farm_ports.h"

namespace quoffles {

/// What the store tells of a product, in the player's language and currency.
struct StoreProductData {
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string localizedTitle;
    std::string localizedDescription;
};

namespace CVPurchasing {
class IPurchaseHandler;
}

/// The game's side of the store: whether it is ready, what its products cost, and starting a purchase.
/// What a purchase brings comes back through the IAPManagerDelegate, never through here.
///
/// It also keeps the position of the bank's one-time double-gold offer in the player's storage, which a
/// valley found on the game server brings along. It lives in the director's scene, as long as the store
/// connection, and a restart spares it.
class IAPManager final : public Singleton<IAPManager>, public DoubleGoldFacts, public DoubleGoldPack {
public:
    /// The player's storage key of the double-gold position: 1 to 6 is the pack that offers double gold,
    /// 7 or more none; absent is 1.
    static constexpr char k_DoubleGoldPosition[] = "DOUBLE_GOLD_POSITION";
    static constexpr int kPackCount = 6;

    /// The store is connected. False while purchasing is switched off.
    static bool initialized();
    /// The store is still connecting.
    static bool initializing();

    /// `callback` hears once how the store's initialisation ended, and is then dropped; it is dropped with
    /// `owner` too. Without a store (purchasing switched off) it hears false at once.
    static Connection evIAPInitialized(const Object& owner, std::function<void(bool success)> callback);

    /// Hands the store's purchases to `handler`; null hands them to nobody, and the store keeps them.
    static void SetDelegate(Handle<CVPurchasing::IPurchaseHandler> handler);

    /// The store's data of the product in the player's language and currency; none without a connection or
    /// for a product the store does not know.
    static std::optional<StoreProductData> GetProductMetadata(std::string_view productId);

    /// Starts a purchase; false when the store cannot (not ready, no delegate, one already running). True
    /// means started, not bought.
    static bool TryMakePurchase(const std::string& productId);

    /// The pack that offers double gold, or none once all six have been bought at their turn.
    std::optional<int> GetDoubleGoldPackNumber() const override;
    /// None stores 7; 1 to 6 are stored. Throws std::out_of_range "Can be null or [1,6]" for any other.
    void SetDoubleGoldPackNumber(std::optional<int> num) override;

private:
    void OnAwake() override;
};

}  // namespace quoffles
