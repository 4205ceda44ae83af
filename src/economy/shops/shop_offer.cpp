/*
 * Tells what a shop offer delivers, how two offers rank in a list, and which tab sells a given
 * kind.
 */
#include "economy/shops/shop_offer.h"

#include "core/data/items/shop_entries.h"
#include "core/values/kinds.h"

namespace quoffles {

std::string ShopDialogElementData::ElementKind() const {
    if (!item) return {};
    if (const auto* treasure = dynamic_cast<const Data::ShopTreasureItem*>(item)) return treasure->origin;
    return item->kind;
}

bool ShopOfferOrder::operator()(const ShopDialogElementData& a, const ShopDialogElementData& b) const {
    if (a.order != b.order) return a.order < b.order;
    return a.item && b.item && a.item->kind < b.item->kind;
}

ShopTab ShopTabs::SellingTab(std::string_view kind) {
    if (kind.empty()) return Decor::ALL;
    // The first match wins, so coins are settled before the group tests. A kind that no test
    // recognises, such as a building material, ends at Resources::ALL, {3, 0}.
    if (kind == Kinds::kCoins) return Resources::COINS;
    if (Kinds::IsDecor(kind)) return Decor::ALL;
    if (Kinds::IsTile(kind)) return Decor::TILES;
    if (Kinds::IsPlant(kind)) return Plants::ALL;
    if (kind == Kinds::kEnergy || Kinds::IsFood(kind)) return Bonuses::ENERGY;
    if (Kinds::IsFertilizer(kind)) return Bonuses::FERTILIZERS;
    return Resources::ALL;
}

}  // namespace quoffles
