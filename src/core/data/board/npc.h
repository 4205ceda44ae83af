#pragma once

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// An animal that lives in the valley and has a gift now and then.
struct NPCItem : KindItem {
    bool defaultBool = false;
    int period = 0;  ///< Seconds between gifts.
    std::vector<int> percentage;
    std::vector<NKind> rewards;  ///< A gift is one of these, each as likely as the others.

    void Members(JsonMembers& m);
};

struct NPC : BaseKindItemsDataTable<NPCItem> {
    static constexpr std::string_view kName = "npc";
};

}  // namespace quoffles::Data
