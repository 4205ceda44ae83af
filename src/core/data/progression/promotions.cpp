/*
 * Reads the player levels and converts between level and experience. OnLoaded runs whenever the
 * rows are set and enforces the two rules that the lookups rest on: levels run 1, 2, 3 without
 * gaps, and experience strictly rises. Find can thus index by level, and GetLevelByExperience can
 * search by halves.
 */
#include "core/data/progression/promotions.h"

#include <stdexcept>

#include <fmt/core.h>

namespace quoffles::Data {

void PromotionItem::Members(JsonMembers& m) {
    m.Required("level", level);
    m.Required("experience", experience);
    m("maxOrderSize", maxOrderSize);
    m("minDifficulty", minDifficulty);
    m("maxDifficulty", maxDifficulty);
    m("cookingFestivalGroupProbabilities", cookingFestivalGroupProbabilities);
    m("craftingFestivalGroupProbabilities", craftingFestivalGroupProbabilities);
    m("tailorMinDifficulty", tailorMinDifficulty);
    m("tailorMaxDifficulty", tailorMaxDifficulty);
    m("tailorCompetitionGroupProbabilities", tailorCompetitionGroupProbabilities);
    m("beeFoodGoodsGroupsProbabilities", beeFoodGoodsGroupsProbabilities);
    m("beeFoodGoodsGroupsMinCount", beeFoodGoodsGroupsMinCount);
}

const std::vector<NKind>& PromotionItem::GetGroupProbabilities(std::string_view festivalKind) const {
    if (festivalKind == "bl_cooking_festival") return cookingFestivalGroupProbabilities;
    if (festivalKind == "bl_crafting_festival") return craftingFestivalGroupProbabilities;
    throw std::invalid_argument(fmt::format("Invalid fiestival kind {}", festivalKind));
}

void Promotions::OnLoaded() {
    // An empty table passes, so the lookups handle that case themselves.
    const auto rows = Items();
    for (int i = 0; i < std::ssize(rows); ++i) {
        if (rows[i].level != i + 1) throw RowError(i, "level", fmt::format("expected level {}", i + 1));
        if (i > 0 && rows[i].experience <= rows[i - 1].experience) {
            throw RowError(i, "experience", "must be more than that of the level before");
        }
    }
}

const PromotionItem* Promotions::Find(int level) const {
    // The row of level 1 has index 0. Levels outside the table give null.
    return level >= 1 && level <= std::ssize(Items()) ? &Items()[level - 1] : nullptr;
}

int Promotions::GetLevelByExperience(int experience, int hint) const {
    auto rows = Items();
    if (rows.empty()) throw std::out_of_range("There are no player levels");
    // A usable hint drops the rows before it. One that is out of range or beyond the player's
    // experience is ignored, so a stale hint costs time but never changes the result.
    if (hint > 0 && hint < std::ssize(rows) && rows[hint].experience <= experience) rows = rows.subspan(hint);

    // Finds the first row that needs more than `experience`, then steps back one. With levels
    // starting at 0, 100 and 250, 120 stops at the third row and gives level 2, and exactly 100
    // gives 2 as well. Below the first row there is nothing to step back to, so its level is
    // returned.
    const auto next = std::ranges::upper_bound(rows, experience, {}, &PromotionItem::experience);
    return (next == rows.begin() ? next : next - 1)->level;
}

int Promotions::GetExperienceByLevel(int level) const {
    if (const PromotionItem* row = Find(level)) return row->experience;
    throw std::out_of_range(fmt::format("There is no player level {}", level));
}

}  // namespace quoffles::Data
