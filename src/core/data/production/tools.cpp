/*
 * Reads and checks tool rows, and forms the keys of their texts from `type`, so tools of one type
 * share them.
 */
#include "core/data/production/tools.h"

#include "core/values/kinds.h"

namespace quoffles::Data {

void ToolItem::Members(JsonMembers& m) {
    KindItem::Members(m);
    m.Required("type", type);
    m("level", level);
    m("period", period);
    m("requirements", requirements);
    m("price", price);
    m("researchTime", researchTime);
    m("goldSpeedup", goldSpeedup);
    m("tenPercentSpeeduper", tenPercentSpeeduper);
    // Checked on reading alone, since writing goes through this method too.
    if (m.IsReading() && std::ranges::count(Tools::kTypes, type) == 0)
        throw JsonError("there is no such tool type", "type");
}

std::string ToolItem::DescriptionKey() const {
    return Kinds::DescriptionKey(type);
}

std::string ToolItem::EffectKey() const {
    // In Russian, five and more take another form of the noun.
    return type + (period >= 5 && type != "fishing_rod" ? "_effect5" : "_effect");
}

}  // namespace quoffles::Data
