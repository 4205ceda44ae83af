/*
 * Serves a store's catalogue, takes orders against it and records purchase reports. Catalogues are
 * JSON files read anew on each request, while orders and reports lie in two tables of one SQLite
 * database. An order moves one way: Pay inserts it if the catalogue lists the product, Catalogue
 * lists it while consumed_at is NULL, and Consume stamps that column. Reports from Save go to a
 * table of their own and are not matched against orders.
 */
#include "server/backend/purchases.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quoffles::server {
namespace {

constexpr std::string_view kDefaultCurrency = "RUB";

// The name becomes part of a file name in PathOf, so the allowed characters keep out dots and
// slashes that could lead to another folder. SetCatalogue, Catalogue and Pay call this before they
// build a path.
void CheckStoreName(std::string_view store) {
    // Taking each character as unsigned char matters: std::isalnum is undefined for negative
    // values other than EOF, and a plain char can be negative.
    const bool fits = !store.empty() && store.size() <= 64 &&
                      std::ranges::all_of(store, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!fits) throw std::invalid_argument("A store's name has letters, digits and \"_\" only");
}

/// The order number in a receipt of the form { "Store": ..., "TransactionID": "42", "Payload": ... }.
std::optional<int> OrderOf(std::string_view receipt) {
    try {
        const Json parsed = Json::Parse(receipt);
        const Json& id = parsed["TransactionID"];
        // The id may come as text or as a number, so "42" and 42 name the same order; other kinds
        // give none.
        if (id.IsText()) return ParseNumber<int>(id.AsText());
        if (id.IsNumber()) return id.AsInt();
    } catch (const JsonError&) {
        return std::nullopt;  // not a receipt's text
    }
    return std::nullopt;
}

}  // namespace

Json Purchases::CatalogueOfPriceList(std::string_view priceList) {
    if (priceList.empty()) return nullptr;
    try {
        const Json list = Json::Parse(priceList);
        Json items = Json::Array{};
        for (const Json& item : list.AsArray()) {
            items.Append(Json::Object{{"product_id", item["id"].AsText()},
                                      {"title", item["title_ru"]},
                                      {"description", item["description_ru"]},
                                      {"price", item["rub"].AsDouble()}});
        }
        return Json::Object{{"currency", kDefaultCurrency}, {"items", std::move(items)}};
    } catch (const JsonError&) {
        // One unreadable item drops the whole list, since the items gathered so far are lost with
        // the exception. The null tells ReadCatalogue that there is no default.
        return nullptr;
    }
}

// An order's consumed_at stays NULL until it is consumed. AUTOINCREMENT keeps the number of a
// deleted order from being given out again, so an old receipt can't come to name a new order.
Purchases::Purchases(const std::string& folder, std::map<std::string, Json, std::less<>> defaults)
    : m_Files(folder + "/backend"),
      m_Defaults(std::move(defaults)),
      m_Database(
          folder + "/backend.sqlite",
          {"CREATE TABLE IF NOT EXISTS orders (id INTEGER PRIMARY KEY AUTOINCREMENT, store TEXT NOT NULL, "
           "player TEXT NOT NULL, product_id TEXT NOT NULL, paid_at INTEGER NOT NULL, consumed_at INTEGER)",
           // Reports without a receipt are all kept, since NULLs are never equal.
           "CREATE TABLE IF NOT EXISTS revenues (serial INTEGER PRIMARY KEY, player TEXT NOT NULL, "
           "device_id TEXT NOT NULL, product_id TEXT NOT NULL, currency TEXT NOT NULL, price TEXT NOT NULL, "
           "receipt TEXT UNIQUE, received_at INTEGER NOT NULL)"},
          Durability::Synced) {}

void Purchases::SetCatalogue(std::string_view store, std::string_view json) {
    CheckStoreName(store);
    // The result is dropped: parsing here only makes malformed text throw before the published
    // file is replaced.
    Json::Parse(json);
    m_Files.CreateFolder(m_Files.DataFolder());
    m_Files.Replace(PathOf(store), json);
}

std::string Purchases::PathOf(std::string_view store) const {
    return m_Files.DataPath(fmt::format("{}.catalogue.json", store));
}

// A published file wins over the default, and as nothing is cached here, a new one counts from the
// next request.
Json Purchases::ReadCatalogue(std::string_view store) {
    if (const std::optional<Bytes> text = m_Files.ReadIfExists(PathOf(store))) return Json::Parse(*text);
    const auto found = m_Defaults.find(store);
    // An unknown store and a null default both end as an empty object, in which callers find no
    // items.
    return found != m_Defaults.end() && !found->second.IsNull() ? found->second : Json(Json::Object{});
}

Json Purchases::Catalogue(std::string_view store, std::string_view player, bool withPurchases,
                          Timestamp now) {
    CheckStoreName(store);
    const Json catalogue = ReadCatalogue(store);
    Json items = Json::Array{};
    if (const Json* listed = catalogue.Find("items"); listed && listed->IsArray()) {
        for (const Json& item : listed->AsArray()) {
            // A price that is not a number is sent as 0.0 rather than failing the whole catalogue.
            items.Append(Json::Object{{"product_id", item["product_id"]},
                                      {"title", item["title"]},
                                      {"description", item["description"]},
                                      {"price", item["price"].IsNumber() ? item["price"].AsDouble() : 0.0}});
        }
    }
    Json orders = Json::Array{};
    if (withPurchases) {
        m_Database.Transact([&](Transaction& db) {
            orders = Json::Array{};
            for (const auto& row : db.Run("SELECT id, product_id FROM orders WHERE store = ? AND player = ? "
                                          "AND consumed_at IS NULL "
                                          "ORDER BY id",
                                          {store, player})) {
                orders.Append(
                    Json::Object{{"order_id", ParseNumber<int>(row[0]).value_or(0)}, {"product_id", row[1]}});
            }
        });
    }
    const Json& currency = catalogue["currency"];
    return Json::Object{{"catalog", std::move(items)},
                        {"purchases", std::move(orders)},
                        {"currency", currency.IsText() ? currency.AsText() : std::string(kDefaultCurrency)},
                        {"datetime", now}};
}

std::optional<int> Purchases::Pay(std::string_view store, std::string_view player, std::string_view productId,
                                  Timestamp now) {
    CheckStoreName(store);
    const Json catalogue = ReadCatalogue(store);
    const Json* items = catalogue.Find("items");
    const bool sold =
        items && items->IsArray() && std::ranges::any_of(items->AsArray(), [&](const Json& item) {
            return item["product_id"].IsText() && item["product_id"].AsText() == productId;
        });
    if (!sold) return std::nullopt;
    std::optional<int> order;
    m_Database.Transact([&](Transaction& db) {
        db.Run("INSERT INTO orders (store, player, product_id, paid_at) VALUES (?, ?, ?, ?)",
               {store, player, productId, now.milliseconds});
        // SQLite keeps the last row id per connection, so it is read in the same transaction as
        // the insert, before another insert there can change it.
        order = ParseNumber<int>(db.Run("SELECT last_insert_rowid()").at(0).at(0));
    });
    return order;
}

bool Purchases::Consume(std::string_view player, std::string_view productId, std::string_view receipt,
                        Timestamp now) {
    const std::optional<int> order = OrderOf(receipt);
    if (!order) return false;
    bool found = false;
    m_Database.Transact([&](Transaction& db) {
        // The query leaves consumed_at out, so a repeated receipt is still found and answered
        // true. An order consumed at 1000 and again at 2000 keeps 1000, because the UPDATE below
        // touches only a NULL.
        found = !db.Run("SELECT 1 FROM orders WHERE id = ? AND player = ? AND product_id = ?",
                        {std::int64_t{*order}, player, productId})
                     .empty();
        if (found) {
            db.Run("UPDATE orders SET consumed_at = ? WHERE id = ? AND consumed_at IS NULL",
                   {now.milliseconds, std::int64_t{*order}});
        }
    });
    return found;
}

void Purchases::Save(std::string_view player, std::string_view deviceId, const Json& revenue, Timestamp now) {
    const auto text = [&](std::string_view name) {
        const Json& value = revenue[name];
        return value.IsText() ? value.AsText() : std::string();
    };
    const std::string receipt = text("Receipt");
    const std::string price =
        revenue["Price"].IsNumber() ? fmt::format("{}", revenue["Price"].AsDouble()) : "0";
    m_Database.Transact([&](Transaction& db) {
        if (receipt.empty()) {
            db.Run(
                "INSERT INTO revenues (player, device_id, product_id, currency, price, receipt, received_at) "
                "VALUES (?, ?, ?, ?, ?, NULL, ?)",
                {player, deviceId, text("ProductId"), text("Currency"), price, now.milliseconds});
        } else {
            // The UNIQUE receipt makes a second report of it a silent no-op: the first row stays,
            // whatever player or price the second one carries.
            db.Run(
                "INSERT OR IGNORE INTO revenues (player, device_id, product_id, currency, price, receipt, "
                "received_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {player, deviceId, text("ProductId"), text("Currency"), price, receipt, now.milliseconds});
        }
    });
}

int Purchases::SavedCount(std::string_view productId) {
    int count = 0;
    m_Database.Transact([&](Transaction& db) {
        // COUNT gives one row even when nothing matches, so both at(0) calls find a value.
        count = ParseNumber<int>(
                    db.Run("SELECT COUNT(*) FROM revenues WHERE product_id = ?", {productId}).at(0).at(0))
                    .value_or(0);
    });
    return count;
}

}  // namespace quoffles::server
