#pragma once

#include <string>
#include <string_view>

namespace quoffles::Store {

/// The numbers are those of the catalogue file.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// "Consumable", "NonConsumable", "Subscription"; empty for a value that is no type.
std::string_view ToString(ProductType type);

struct ProductDefinition {
    /// The id that the game and its tables use.
    std::string id;
    /// The id under which the chosen store sells it; the same as `id` unless the catalogue names another.
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

/// What the store tells about a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    /// ISO 4217, such as "USD" or "RUB".
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

/// A product of the store's connection. While a purchase of it is being delivered, it carries that
/// purchase's receipt and transaction id; otherwise both are empty.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    /// The store offers it: it is in the store's own catalogue.
    bool availableToPurchase = false;
    std::string receipt;
    /// The store's id of the purchase, unique within the store. A delivery that repeats an earlier one
    /// carries the same id.
    std::string transactionID;
};

/// Why a purchase failed. The numbers and names are fixed.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// "PurchasingUnavailable", ... "Unknown"; "Unknown" for a value that is no reason.
std::string_view ToString(PurchaseFailureReason reason);

/// Why the store could not be set up.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// "PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown".
std::string_view ToString(InitializationFailureReason reason);

}  // namespace quoffles::Store
