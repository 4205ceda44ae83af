#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles {

namespace Data {

/// What achieves an achievement: an action done to a kind.
struct AchievementTarget {
    std::string name;
    std::string action;  ///< One of QuestAction.
    std::string kind;    ///< Also the key of the achievement's title and the name of its picture.

    void Members(JsonMembers& m);
};

/// One row of the catalogue.
struct AchievementItem : DataItem {
    std::string name;                        ///< Unique; the key of the save text.
    bool is_finished = false;                ///< Done from the start: never achieved, saved as finished.
    std::string cl_type;                     ///< One of Achievement::kCategories.
    std::vector<AchievementTarget> targets;  ///< Only the first counts.
    std::vector<NKind> prize;

    /// The first target. Throws std::logic_error for a row without one, which the table refuses.
    const AchievementTarget& Target() const;

    void Members(JsonMembers& m);
};

/// The catalogue of achievements, in the order of the dialog. A name or a target kind that appears twice, a
/// row without a target and a category that is none of the seven stop the load.
struct Achievements : BaseDataTable<AchievementItem> {
    static constexpr std::string_view kName = "achievements";

protected:
    void OnLoaded() override;
};

}  // namespace Data

/// One achievement of the catalogue and how far the player has got with it: open, achieved (its prize
/// waits), or finished.
class Achievement {
public:
    static constexpr char T_CLOTHES[] = "clothes";
    static constexpr char T_FRUIT[] = "fruit";
    static constexpr char T_TOOLS[] = "tools";
    static constexpr char T_BUILDING[] = "building";
    static constexpr char T_COOK[] = "cook";
    static constexpr char T_CRAFT[] = "craft";
    static constexpr char T_FISH[] = "fish";
    /// In the order of the dialog's tabs.
    static constexpr std::array<std::string_view, 7> kCategories = {T_CLOTHES, T_FRUIT, T_TOOLS, T_BUILDING,
                                                                    T_COOK,    T_CRAFT, T_FISH};

    explicit Achievement(const Data::AchievementItem& item) : m_Item(&item), isFinished(item.is_finished) {}

    const std::string& name() const { return m_Item->name; }
    const std::string& clType() const { return m_Item->cl_type; }
    const Data::AchievementTarget& target() const { return m_Item->Target(); }
    const std::vector<NKind>& prizes() const { return m_Item->prize; }
    const Data::AchievementItem& Item() const { return *m_Item; }

    bool IsOpen() const { return !isAchieved && !isFinished; }
    /// Its prize waits.
    bool IsWaiting() const { return isAchieved && !isFinished; }

private:
    const Data::AchievementItem* m_Item;

public:
    bool isAchieved = false;
    bool isFinished = false;
};

}  // namespace quoffles
