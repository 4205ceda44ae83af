#pragma once

#include "core/data/registry/data_table.h"
#include "core/values/nkind.h"

namespace quoffles::Data {

/// A player level, and the orders that the player gets at it. The amounts here are no items: their
/// kinds name groups of goods, and their counts are weights or numbers of lines.
struct PromotionItem : DataItem {
    int level = 0;
    int experience = 0;  ///< The total at which the level begins.
    int maxOrderSize = 0;
    int minDifficulty = 0;
    int maxDifficulty = 0;
    std::vector<NKind> cookingFestivalGroupProbabilities;
    std::vector<NKind> craftingFestivalGroupProbabilities;
    int tailorMinDifficulty = 0;
    int tailorMaxDifficulty = 0;
    std::vector<NKind> tailorCompetitionGroupProbabilities;
    std::vector<NKind> beeFoodGoodsGroupsProbabilities;
    std::vector<NKind> beeFoodGoodsGroupsMinCount;

    /// Throws std::invalid_argument for a building that is no festival.
    const std::vector<NKind>& GetGroupProbabilities(std::string_view festivalKind) const;

    void Members(JsonMembers& m);
};

/// One row a level, from level 1 up.
class Promotions : public BaseDataTable<PromotionItem> {
public:
    static constexpr std::string_view kName = "promotions";

    const PromotionItem* Find(int level) const;
    /// `hint` is the index of the row to try first. Throws std::out_of_range without rows.
    int GetLevelByExperience(int experience, int hint = 0) const;
    /// Throws std::out_of_range.
    int GetExperienceByLevel(int level) const;

private:
    void OnLoaded() override;
};

}  // namespace quoffles::Data
