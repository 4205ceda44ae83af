/*
 * Binds the fields of building, mine and crab trap rows to their JSON names, each row type after
 * the members of KindItem, and picks the animation of a building's repair.
 */
#include "core/data/board/buildings.h"

#include "engine/base/text.h"

namespace quoffles::Data {

void BuildingItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("requirements", requirements);
    m("order", order);
    m("group", group);
    m("steps", steps);
    m("canBuy", canBuy);
    m("canMove", canMove);
    m("canTile", canTile);
    m("toolType", toolType);
    m("startPrice", startPrice);
    m("replacement", replacement);
    m("removeAfterRepair", removeAfterRepair);
}

void MineItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("presteps", presteps);
    m("miningTime", miningTime);
    m("goldSpeedup", goldSpeedup);
    m("tenPercentSpeeduper", tenPercentSpeeduper);
    m("trolleyCapacity", trolleyCapacity);
}

void CrabTrapItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("requirements", requirements);
    m("probability", probability);
    m("extraLevel", extraLevel);
}

std::string_view BuildingItem::WorkAnimation() const {
    // The literal is made a view so that both branches are views; with a bare literal the result
    // would be a temporary std::string and the returned view would dangle.
    return IsBlank(toolType) ? std::string_view("hammer") : toolType;
}

}  // namespace quoffles::Data
