/*
 * Sells one festival's rows of the shared table, picking them by their shop field each time it is
 * asked. Listing, quoting and buying all go through the same limit check, which reads a counter in
 * the player's storage under the prefix plus the row's kind. A purchase raises that counter, so a
 * row that reaches its limit drops out of the next listing.
 */
#include "features/festivals/festival_shop.h"

#include <stdexcept>

#include "economy/player/player.h"

namespace quoffles {
namespace Data {

void FestivalShopItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("shop", shop);
    m("price", price);
    m("purchase", purchase);
    m("buyLimit", buyLimit);
    m("requirements", requirements);
}

std::vector<const FestivalShopItem*> FestivalShopItems::GetFestivalItems(std::string_view festival) const {
    std::vector<const FestivalShopItem*> rows;
    for (const FestivalShopItem& row : *this)
        if (row.shop == festival) rows.push_back(&row);
    return rows;
}

}  // namespace Data

namespace Festivals {
namespace {

// Without a player the count is 0, so limited offers are still listed.
int BoughtCount(std::string_view kind) {
    const Handle<Player>& player = Player::Instance();
    return player
               ? player->GetStorage().GetValue(std::string(FestivalShop::kBuyCountPrefix) + std::string(kind))
               : 0;
}

}  // namespace

// With a limit of 3, counts 0 to 2 pass and 3 does not. A limit of 0 or less never reads the
// counter.
bool FestivalShop::CanBuyMoreItems(const Data::FestivalShopItem& row) const {
    return row.buyLimit <= 0 || BoughtCount(row.kind) < row.buyLimit;
}

const Data::FestivalShopItem* FestivalShop::FindRow(std::string_view kind) const {
    for (const Data::FestivalShopItem* row : m_Items->GetFestivalItems(m_FestivalKind))
        if (row->kind == kind) return row;
    return nullptr;
}

std::vector<ItemForSale> FestivalShop::GetItemsForSale() const {
    std::vector<ItemForSale> offers;
    for (const Data::FestivalShopItem* row : m_Items->GetFestivalItems(m_FestivalKind)) {
        if (!CanBuyMoreItems(*row)) continue;
        offers.push_back({row->kind, row->purchase, row->price, row->requirements});
    }
    return offers;
}

std::optional<ItemForSale> FestivalShop::FindItemForSale(std::string_view kind, int amount) const {
    const Data::FestivalShopItem* row = FindRow(kind);
    if (!row || !CanBuyMoreItems(*row)) return std::nullopt;
    // The row's own count is multiplied: a row that gives 5, asked for with amount 3, yields 15 at
    // three times the price.
    return ItemForSale{row->kind, row->purchase.WithCount(amount * row->purchase.count), row->price * amount,
                       row->requirements};
}

bool FestivalShop::PurchaseItem(std::string_view kind, int amount) {
    const Data::FestivalShopItem* row = FindRow(kind);
    if (!row) throw std::invalid_argument("Item not found for kind '" + std::string(kind) + "'");
    if (!CanBuyMoreItems(*row))
        throw std::invalid_argument("Buy limit excedded for kind '" + std::string(kind) + "'");
    if (const auto unmet = Requirement::TestRequirements(row->requirements); !unmet.empty())
        throw UnfulfilledRequirementException(unmet.front());
    const Handle<Player>& player = Player::Instance();
    if (!player) throw std::logic_error("The festival's shop has no player");
    // The offer surely has a value: the same kind has just passed the two checks that could make
    // it empty.
    const std::optional<ItemForSale> offer = FindItemForSale(kind, amount);
    if (!player->Purchase(offer->contents, offer->price, Visualize::Yes, Store::Yes)) return false;
    // Counted only after the payment went through, so a refused one uses up nothing of the limit.
    if (row->buyLimit > 0) player->GetStorage().AddValue(std::string(kBuyCountPrefix) + row->kind, 1);
    return true;
}

}  // namespace Festivals
}  // namespace quoffles
