/*
 * Lists the JSON members that seeds, food, fertilizers and lures add to those of stored items.
 */
#include "core/data/items/supplies.h"

namespace quoffles::Data {

void PlantItem::Members(JsonMembers& m) {
    // Members isn't virtual and this one hides the base's, so the base has to be called by name.
    StorageItem::Members(m);
    m("growTime", growTime);
    m("harvest", harvest);
    m("fruit", fruit);
    m("useEnergy", useEnergy);
    m("usePreSteps", usePreSteps);
}

void FoodItem::Members(JsonMembers& m) {
    StorageItem::Members(m);
    m("effect", effect);
}

void FertilizerItem::Members(JsonMembers& m) {
    StorageItem::Members(m);
    m("effect", effect);
    m("coinsExchange", coinsExchange);
}

void LureItem::Members(JsonMembers& m) {
    StorageItem::Members(m);
    m("catchProbability", catchProbability);
    m("fishProbability", fishProbability);
    m("coinsExchange", coinsExchange);
}

}  // namespace quoffles::Data
