#include "features/guest_houses/guest_house_tables.h"

#include <map>

#include <fmt/core.h>

namespace quoffles::Data {

void GuestHouseLevel::Members(JsonMembers& m) {
    m.Required("kind", kind);
    m.Required("level", level);
    m.Required("capacity", capacity);
    m("price", price);
}

std::vector<const GuestHouseLevel*> GuestHouseLevels::RowsOf(std::string_view kind) const {
    std::vector<const GuestHouseLevel*> rows;
    for (const GuestHouseLevel& row : Items()) {
        if (row.kind == kind) rows.push_back(&row);
    }
    return rows;
}

void GuestHouseLevels::OnLoaded() {
    // Level 0 is the house before it is built, which no row describes; every level after it has its row,
    // once, and a house never closes a slot that an earlier level opened.
    struct Seen {
        std::map<int, int> capacityByLevel;
    };
    std::map<std::string, Seen, std::less<>> houses;
    std::size_t index = 0;
    for (const GuestHouseLevel& row : Items()) {
        if (row.level < 1) throw RowError(index, "level", "a guest house's levels count from 1");
        if (row.capacity < 0) throw RowError(index, "capacity", "a capacity cannot be negative");
        if (!houses[row.kind].capacityByLevel.emplace(row.level, row.capacity).second)
            throw RowError(index, "level", fmt::format("{} has level {} twice", row.kind, row.level));
        ++index;
    }
    for (const auto& [kind, seen] : houses) {
        int expected = 1;
        int capacity = 0;
        for (const auto& [level, levelCapacity] : seen.capacityByLevel) {
            if (level != expected || levelCapacity < capacity) {
                throw RowError(
                    0, "level",
                    fmt::format("{} needs every level from 1 up, with capacities that never shrink", kind));
            }
            ++expected;
            capacity = levelCapacity;
        }
    }
}

}  // namespace quoffles::Data
