/*
 * Turns the shipped JSON catalogue into product items and feeds them to a store configuration.
 * Populate asks GetCatalog, which reads the file and passes its text to ParseCatalog, which reads
 * the array one element at a time. Parsing is all or nothing: one bad entry throws and no partial
 * list comes back. As an error climbs out, the levels it passes add their own place to it.
 */
#include "sdk/purchasing/products.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"
#include "sdk/purchasing/store/store_api.h"

namespace quoffles::CVPurchasing::Products {

namespace {

// Takes the number or the exact name that Store::ToString gives. A number outside 0 to 2, such as
// 3, leaves the first branch without a return and ends at the throw, as an unknown name does.
Store::ProductType ReadType(const Json& type) {
    if (type.IsNumber()) {
        const int number = type.AsInt();
        if (number >= 0 && number <= 2) return static_cast<Store::ProductType>(number);
    } else if (type.IsText()) {
        for (const auto known : {Store::ProductType::Consumable, Store::ProductType::NonConsumable,
                                 Store::ProductType::Subscription}) {
            if (Store::ToString(known) == type.AsText()) return known;
        }
    }
    throw JsonError("expected 0, 1, 2 or the name of a product type");
}

/// One (store, id) object: the texts of "store" and "id".
std::pair<std::string, std::string> ReadStoreID(const Json& entry) {
    const auto text = [&](std::string_view name) -> std::string {
        const Json* value = entry.Find(name);
        if (!value || !value->IsText()) throw JsonError("expected a text").InMember(name);
        return value->AsText();
    };
    if (!entry.IsObject()) throw entry.Mismatch("an object");
    return {text("store"), text("id")};
}

// `id` and `type` are required; `storeIDs` may be absent or null, which leaves the list empty.
// Duplicate ids are not looked for here.
ProductItem ReadItem(const Json& element) {
    if (!element.IsObject()) throw element.Mismatch("an object");
    ProductItem item;
    const Json* id = element.Find("id");
    if (!id || !id->IsText() || id->AsText().empty()) throw JsonError("expected a product id").InMember("id");
    item.id = id->AsText();
    const Json* type = element.Find("type");
    if (!type) throw JsonError("missing").InMember("type");
    try {
        item.type = ReadType(*type);
    } catch (const JsonError& error) {
        throw error.InMember("type");
    }
    if (const Json* storeIDs = element.Find("storeIDs"); storeIDs && !storeIDs->IsNull()) {
        if (!storeIDs->IsArray()) throw storeIDs->Mismatch("an array").InMember("storeIDs");
        const Json::Array& entries = storeIDs->AsArray();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            try {
                item.storeIDs.push_back(ReadStoreID(entries[i]));
            } catch (const JsonError& error) {
                // Places are added from the inside out: a bad "id" in the second pair of the first
                // product gathers "id", element 1, "storeIDs" and, in ParseCatalog, element 0.
                throw error.InElement(i).InMember("storeIDs");
            }
        }
    }
    return item;
}

}  // namespace

std::vector<ProductItem> ParseCatalog(std::string_view json) {
    const Json catalogue = Json::Parse(json);
    if (!catalogue.IsArray()) throw catalogue.Mismatch("an array of products");
    std::vector<ProductItem> items;
    const Json::Array& elements = catalogue.AsArray();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        try {
            items.push_back(ReadItem(elements[i]));
        } catch (const JsonError& error) {
            throw error.InElement(i);
        }
    }
    return items;
}

std::vector<ProductItem> GetCatalog() {
    const ShippedFiles& files = Service<ShippedFiles>();
    if (!files.Exists(kCatalogFile)) return {};
    try {
        return ParseCatalog(files.Read(kCatalogFile));
    } catch (const FormatError& error) {
        // ParseCatalog sees only a text, so the file's name has to be added here.
        throw FormatError(fmt::format("{0}: {1}", kCatalogFile, error.what()));
    }
}

// The whole catalogue is read before the first AddProduct, so a broken file throws with
// `configuration` still unchanged.
void Populate(Store::ConfigurationBuilder& configuration) {
    for (const ProductItem& item : GetCatalog()) configuration.AddProduct(item.id, item.type, item.storeIDs);
}

}  // namespace quoffles::CVPurchasing::Products
