#pragma once

#include <utility>

#include "core/data/registry/data_table.h"

namespace quoffles::Data {

/// Values by garbage group, in the order in which the groups were first named.
template <class T>
using ByGarbageGroup = std::vector<std::pair<std::string, T>>;

/// Null when the group is not listed.
template <class T>
const T* FindGroup(const ByGarbageGroup<T>& entries, std::string_view group) {
    const auto found = std::ranges::find(entries, group, &std::pair<std::string, T>::first);
    return found == entries.end() ? nullptr : &found->second;
}

/// An area of the valley.
struct ExpansionItem : DataItem {
    int id = 0;
    std::string building;              ///< Its repair unlocks the area.
    bool removeBuilding = false;       ///< It then leaves the board.
    std::vector<std::string> content;  ///< The kinds shown when the area opens.
    std::string unlockDetails;         ///< The kind whose picture and texts tell how to open it.
    std::string raw_garbageMax;        ///< "bush 12; stone 8"
    std::string raw_garbageGrow;       ///< "bush 30M 2H; stone 1D"
    std::string raw_specialMax;
    std::string raw_specialGrow;

    void Members(JsonMembers& m);

    // What the raw texts say, filled in when the row is read.
    ByGarbageGroup<int> garbageMax;
    ByGarbageGroup<std::vector<int>> garbageGrow;  ///< The seconds before each next one grows.
    ByGarbageGroup<int> specialMax;
    ByGarbageGroup<std::vector<int>> specialGrow;
};

struct Expansions : BaseDataTable<ExpansionItem> {
    static constexpr std::string_view kName = "expansions";

    const ExpansionItem* FindItem(int areaId) const;
};

}  // namespace quoffles::Data
