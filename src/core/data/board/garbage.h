#pragma once

#include "core/data/events/event_item.h"
#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

struct GarbageItem : KindItem, IEventItem {
    struct Group {
        static constexpr std::string_view kGift = "gift";
        static constexpr std::string_view kBush = "bush";
        static constexpr std::string_view kGrass = "grass";
        static constexpr std::string_view kStone = "stone";
        static constexpr std::string_view kBrushwood = "brushwood";
        static constexpr std::string_view kStump = "stump";
        static constexpr std::string_view kTree = "tree";
        static constexpr std::string_view kEvent = "event";
    };

    std::string group;
    std::string specialGroup;  ///< For the special growth of areas; may be empty.
    std::string eventGroup;    ///< What event garbage reports in place of its own group.
    std::string tool;          ///< The kind of the tool that it takes; may be empty.
    int minStamina = 0;        ///< The fewest steps that clear it.
    int maxStamina = 0;
    int probability = 0;          ///< Its weight when a kind is chosen to grow.
    NKind kickPrice;              ///< Of each step; without a kind there is none.
    std::vector<int> expansions;  ///< The areas where it may grow.
    bool useEnergy = false;
    bool IsShownInTravels = false;    ///< May stand in for event garbage in another player's valley.
    bool IsEventMigrate = false;      ///< Takes the place of old event garbage when its event starts.
    std::string ReplaceOnExpiration;  ///< What it turns into once its event is over; may be empty.

    void Members(JsonMembers& m);
};

struct Garbages : BaseKindItemsDataTable<GarbageItem> {
    static constexpr std::string_view kName = "garbages";
};

}  // namespace quoffles::Data
