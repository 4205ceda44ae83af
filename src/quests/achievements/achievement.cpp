/*
 * Reads the achievement rows from JSON and refuses a catalogue that the game could not use. The
 * Members methods tie JSON names to fields, and OnLoaded then checks the rows in order and throws
 * at the first bad one, giving its index and field.
 */
#include "quests/achievements/achievement.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

namespace quoffles::Data {

void AchievementTarget::Members(JsonMembers& m) {
    m("name", name);
    m("action", action);
    m("kind", kind);
}

void AchievementItem::Members(JsonMembers& m) {
    m("name", name);
    m("is_finished", is_finished);
    m("cl_type", cl_type);
    m("targets", targets);
    m("prize", prize);
}

// The reference points into the row, so it is valid only as long as the row's targets are left
// alone.
const AchievementTarget& AchievementItem::Target() const {
    if (targets.empty()) throw std::logic_error(fmt::format("The achievement {} has no target", name));
    return targets.front();
}

void Achievements::OnLoaded() {
    // The sets hold views of the rows' own strings, so the rows must not change during the loop.
    std::set<std::string_view> names;
    std::set<std::string_view> kinds;
    const auto rows = Items();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AchievementItem& row = rows[i];
        if (row.name.empty()) throw RowError(i, "name", "an achievement needs a name");
        if (!names.insert(row.name).second) throw RowError(i, "name", "an earlier row has the same name");
        // Must come before the kind check, because Target() throws an error without a row index
        // when the list is empty.
        if (row.targets.empty()) throw RowError(i, "targets", "an achievement needs a target");
        if (!kinds.insert(row.Target().kind).second)
            throw RowError(i, "targets[0].kind", "an earlier row has the same kind");
        if (std::ranges::find(Achievement::kCategories, row.cl_type) == Achievement::kCategories.end())
            throw RowError(i, "cl_type", fmt::format("'{}' is no category", row.cl_type));
    }
}

}  // namespace quoffles::Data
