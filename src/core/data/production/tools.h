#pragma once

#include "core/data/registry/data_table.h"
#include "core/values/cost.h"
#include "core/values/requirement.h"

namespace quoffles::Data {

struct ToolItem : KindItem {
    std::string type;  ///< One of Tools::kTypes.
    int level = 0;     ///< It also does the work of the lower levels.
    int period = 0;    ///< Every this many uses give a free step.
    Requirements requirements;
    Cost price;
    int researchTime = 0;  ///< Seconds in the forge.
    int goldSpeedup = 0;
    NKind tenPercentSpeeduper;

    /// The tools of a type share the text of their description.
    std::string DescriptionKey() const;
    /// The text about `period`, which a tool has from level 1 on.
    std::string EffectKey() const;

    void Members(JsonMembers& m);
};

struct Tools : BaseKindItemsDataTable<ToolItem> {
    static constexpr std::string_view kName = "tools";
    static constexpr std::array<std::string_view, 7> kTypes = {"axe", "pickaxe", "shovel",     "basket",
                                                               "pan", "hammer",  "fishing_rod"};
};

}  // namespace quoffles::Data
