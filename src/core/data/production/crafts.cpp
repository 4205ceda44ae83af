/*
 * Lists the members of a recipe and keeps a mark in the storage for recipes already crafted.
 */
#include "core/data/production/crafts.h"

namespace quoffles::Data {
namespace {

constexpr char kCraftedPrefix[] = "CRFTD_";

}  // namespace

void CraftItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    IEventItem::Members(m);
    m("result", result);
    m("steps", steps);
    m("building", building);
    m("requirements", requirements);
    m("ingridients", ingridients);
    m("once", once);
}

bool CraftItem::HasBeenCrafted(const IStorage& storage) const {
    // Must use the same key and value as MarkCrafted. Neither method looks at `once`; that is left
    // to the caller.
    return storage.HasValue(kCraftedPrefix + kind, 1);
}

void CraftItem::MarkCrafted(IStorage& storage) const {
    storage.SetValue(kCraftedPrefix + kind, 1);
}

}  // namespace quoffles::Data
