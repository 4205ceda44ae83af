#pragma once

#include <map>
#include <optional>

#include "core/data/registry/data_table.h"

namespace quoffles::Data {

/// Something that an action may drop.
struct Drop {
    std::string kind;
    int minValue = 0;
    int maxValue = 0;
    int probability = 0;  ///< Percent.

    Drop() = default;
    /// Throws std::invalid_argument.
    Drop(std::string ofKind, int min, int max, int percent);

    /// "ra_wood 1 3 50": the kind, the least, the most and the percent. Nothing for a blank text.
    static std::optional<Drop> Parse(std::string_view text);
    /// Blank pieces are passed over.
    static std::vector<Drop> ParseArray(std::string_view text);
    std::string ToString() const;

    /// 0 when it does not drop this time.
    int GetRandomCount() const;

    /// Written as an object of its four members, and read from that or from the text form.
    static Drop FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const Drop&) const = default;
};

/// What one action drops.
struct DropItem : DataItem {
    std::string action;
    std::vector<std::string> kinds;  ///< The objects that it is for; none in the action's default row.
    std::vector<Drop> dropBase;
    std::vector<Drop> dropReserve;

    /// The base drops, then the reserve drops.
    std::vector<Drop> AllDrops() const;

    void Members(JsonMembers& m);
};

class Drops : public BaseDataTable<DropItem> {
public:
    static constexpr std::string_view kName = "drops";

    /// The row for that object, else the action's default row, else null. Throws std::invalid_argument
    /// for a blank action.
    const DropItem* FindItem(std::string_view action, std::string_view kind) const;

private:
    void OnLoaded() override;

    /// By action and object kind. A default row stands under the empty kind.
    std::map<std::pair<std::string_view, std::string_view>, const DropItem*> m_ItemsMap;
};

}  // namespace quoffles::Data
