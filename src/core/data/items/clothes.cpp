/*
 * Ties a clothes row to its JSON keys, taking `kind` from the base and adding the row's own
 * members.
 */
#include "core/data/items/clothes.h"

namespace quoffles::Data {

void ClothesItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m.Required("type", type);
    m("isActive", isActive);
    m("price", price);
    m("canBuy", canBuy);
    m("sellPrice", sellPrice);
    m("requirements", requirements);
    m("isRedrop", isRedrop);
    m("suffix", suffix);
}

}  // namespace quoffles::Data
