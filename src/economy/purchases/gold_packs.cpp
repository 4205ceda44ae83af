/*
 * Binds the fields of a gold pack row to their JSON keys and finds rows by product id or pack
 * number.
 */
#include "economy/purchases/gold_packs.h"

namespace quoffles::Data {

void GoldPackItem::Members(JsonMembers& m) {
    m("num", num);
    m("productId", productId);
    m("isDouble", isDouble);
    m("price_ru", price_ru);
    m("price_en", price_en);
    m("value", value);
    m("bonus", bonus);
    m("iosInApp", iosInApp);
    m("androidInApp", androidInApp);
}

const GoldPackItem* GoldPacks::FindItem(std::string_view productId) const {
    return FindFirst([productId](const GoldPackItem& row) { return row.productId == productId; });
}

// The plain and the double row share a number, so table order decides which one comes back.
const GoldPackItem* GoldPacks::FindItem(int num) const {
    return FindFirst([num](const GoldPackItem& row) { return row.num == num; });
}

}  // namespace quoffles::Data
