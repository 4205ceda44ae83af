#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/purchasing/store/product.h"

namespace quoffles::Store {
class ConfigurationBuilder;
}

/// The catalogue of store products that ships with the game.
namespace quoffles::CVPurchasing::Products {

inline constexpr std::string_view kCatalogFile = "content/store/IAPProducts.json";

struct ProductItem {
    std::string id;
    Store::ProductType type = Store::ProductType::Consumable;
    /// Pairs of store name and the product's id in that store.
    std::vector<std::pair<std::string, std::string>> storeIDs;
};

/// Read anew on every call. Empty when the file is missing; throws FormatError, naming the file and the
/// place, when it is no JSON array of products.
std::vector<ProductItem> GetCatalog();
/// The same for a text.
std::vector<ProductItem> ParseCatalog(std::string_view json);

/// Adds the catalogue to `configuration`, in the file's order.
void Populate(Store::ConfigurationBuilder& configuration);

}  // namespace quoffles::CVPurchasing::Products
