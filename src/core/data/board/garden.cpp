/*
 * Binds the garden rows to their JSON names along the chain of inheritance: a flowerbed or fruit
 * tree calls PerennialItem, which calls GardenItem, which calls KindItem, so a member added to a
 * base is handled for each row type built on it.
 */
#include "core/data/board/garden.h"

namespace quoffles::Data {

void GardenItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m("prices", prices);
}

void SeedbedItem::Members(JsonMembers& m) {
    GardenItem::Members(m);
    m("preSteps", preSteps);
}

void PerennialItem::Members(JsonMembers& m) {
    GardenItem::Members(m);
    m("order", order);
    m("canBuy", canBuy);
    m("harvest", harvest);
    m("fruit", fruit);
    m("requirements", requirements);
}

void FlowerbedItem::Members(JsonMembers& m) {
    PerennialItem::Members(m);
    m("fertilizer", fertilizer);
    m("kick_price", kick_price);
    m("growTime", growTime);
    m("preSteps", preSteps);
}

void FruitTreeItem::Members(JsonMembers& m) {
    PerennialItem::Members(m);
    m("preSteps", preSteps);
    m("growTime", growTime);
    m("canFertilize", canFertilize);
    m("eventFruits", eventFruits);
}

}  // namespace quoffles::Data
