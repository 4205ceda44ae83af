/*
 * Ties a research row to its JSON keys, with the kind and the event members coming from its two
 * bases.
 */
#include "core/data/production/researches.h"

namespace quoffles::Data {

void ResearchItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    IEventItem::Members(m);
    m("building", building);
    m("requirements", requirements);
    m("price", price);
    m("researchTime", researchTime);
    m("goldSpeedup", goldSpeedup);
    m("tenPercentSpeeduper", tenPercentSpeeduper);
}

}  // namespace quoffles::Data
