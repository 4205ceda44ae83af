/*
 * Gives the rows of the newcomers' ladder and of its paid packs their JSON reading and their
 * lookups. A lookup searches by level, pack number or catalogue id and hands back null when
 * nothing matches, so the caller has to test the result. The level bounds are worked out from the
 * rows on each call, with no state kept.
 */
#include "features/newcomer_bonuses/newbies_bonuses_tables.h"

#include <algorithm>
#include <stdexcept>

#include "economy/purchases/iap_utils.h"

namespace quoffles::Data {
namespace {

const NewbiesBonusesItem& Bound(const NewbiesBonusesItems& table, bool lowest) {
    // The check comes first because min_element and max_element return the end iterator for an
    // empty range, which must not be dereferenced.
    if (table.Items().empty()) throw std::logic_error("The newcomers' bonuses have no rows");
    const auto byLevel = [](const NewbiesBonusesItem& a, const NewbiesBonusesItem& b) {
        return a.userLevel < b.userLevel;
    };
    // Compares the levels instead of relying on the order of the rows: levels 5, 2 and 9 give 2 as
    // the lowest and 9 as the highest.
    return lowest ? *std::ranges::min_element(table.Items(), byLevel)
                  : *std::ranges::max_element(table.Items(), byLevel);
}

}  // namespace

const NKind* NewbiesBonusesItem::PackItem(int packNumber) const {
    switch (packNumber) {
        case 1:
            return &pack1Item;
        case 2:
            return &pack2Item;
        case 3:
            return &pack3Item;
        default:
            return nullptr;
    }
}

void NewbiesBonusesItem::Members(JsonMembers& m) {
    m.Required("userLevel", userLevel);
    m.Required("pack1Item", pack1Item);
    m.Required("pack2Item", pack2Item);
    m.Required("pack3Item", pack3Item);
}

const NewbiesBonusesItem* NewbiesBonusesItems::FindItem(int userLevel) const {
    return FindFirst([userLevel](const NewbiesBonusesItem& row) { return row.userLevel == userLevel; });
}

int NewbiesBonusesItems::MinUserLevel() const {
    return Bound(*this, true).userLevel;
}

int NewbiesBonusesItems::MaxUserLevel() const {
    return Bound(*this, false).userLevel;
}

std::string NewbiesBonusesPaidPack::iapGooglePlayId() const {
    return IAPUtils::StoreProductId(customIapGooglePlayId, iapProductId);
}

std::string NewbiesBonusesPaidPack::iapAppleAppStoreId() const {
    return IAPUtils::StoreProductId(customIapAppleAppStoreId, iapProductId);
}

void NewbiesBonusesPaidPack::Members(JsonMembers& m) {
    m.Required("packNumber", packNumber);
    m.Required("iapProductId", iapProductId);
    m("customIapGooglePlayId", customIapGooglePlayId);
    m("customIapAppleAppStoreId", customIapAppleAppStoreId);
}

const NewbiesBonusesPaidPack* NewbiesBonusesPaidPacks::FindItem(int packNumber) const {
    return FindFirst(
        [packNumber](const NewbiesBonusesPaidPack& row) { return row.packNumber == packNumber; });
}

// Compares the catalogue id alone, so a store's custom id does not find the row.
const NewbiesBonusesPaidPack* NewbiesBonusesPaidPacks::FindByProduct(std::string_view productId) const {
    return FindFirst(
        [productId](const NewbiesBonusesPaidPack& row) { return row.iapProductId == productId; });
}

}  // namespace quoffles::Data
