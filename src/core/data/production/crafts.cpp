#include "core/data/production/crafts.h"

namespace quoffles::Data {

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

}  // namespace quoffles::Data
