#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/calendar.h"
#include "engine/data/json.h"
#include "engine/platform/disk_files.h"
#include "server/storage/database.h"

namespace quoffles::server {

/// The SDK backend's side of paying: the catalogue of a store that the backend serves (the second payment
/// provider's), the orders paid there and not yet consumed, and the reports of purchases for real money.
/// Safe on any thread.
class Purchases {
public:
    /// `defaults` gives, by store, the catalogue of a store for which none is published.
    Purchases(const std::string& folder, std::map<std::string, Json, std::less<>> defaults);

    /// The second payment provider's catalogue as the game's price list has it: each of its items of "id",
    /// "rub", "title_ru" and "description_ru" is sold at its price in roubles. None for a list that is empty
    /// or malformed.
    static Json CatalogueOfPriceList(std::string_view priceList);

    /// Publishes the catalogue of `store` (letters, digits and "_"; else std::invalid_argument): a JSON
    /// object of "currency" and "items", each of "product_id", "title", "description" and "price". It lies
    /// in backend/ in the folder. Without one, nor a default, a store sells nothing, in roubles.
    void SetCatalogue(std::string_view store, std::string_view json);
    /// The reply to a catalogue request, with the unconsumed orders of `player` if asked.
    Json Catalogue(std::string_view store, std::string_view player, bool withPurchases, Timestamp now);

    /// A payment of the provider for a product of its catalogue. The order's number, or none for a product
    /// that the store does not sell.
    std::optional<int> Pay(std::string_view store, std::string_view player, std::string_view productId,
                           Timestamp now);
    /// Marks the order that the receipt names as consumed. Consuming it again changes nothing. False for a
    /// receipt that names no order of this player and product.
    bool Consume(std::string_view player, std::string_view productId, std::string_view receipt,
                 Timestamp now);

    /// Keeps a report of a purchase; a receipt that was reported already is kept once.
    void Save(std::string_view player, std::string_view deviceId, const Json& revenue, Timestamp now);
    /// How many reports there are of that product.
    int SavedCount(std::string_view productId);

private:
    std::string PathOf(std::string_view store) const;
    /// Throws JsonError for a file that is not JSON.
    Json ReadCatalogue(std::string_view store);

    DiskFiles m_Files;
    const std::map<std::string, Json, std::less<>> m_Defaults;
    Database m_Database;
};

}  // namespace quoffles::server
