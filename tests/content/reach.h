#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/requirement.h"

namespace quoffles {

namespace Data {
struct BuildingItem;
struct CraftItem;
struct ToolItem;
}  // namespace Data

/// A building of a timed event: one that fishes, the tiger, the bees, the guest houses and the event station.
bool IsOfTimedEvent(const Data::BuildingItem& building);

/// The lowest player level from which each thing can be had in the ordinary game, that is without a timed
/// event, without gold and without luck in a friend's valley: what the garden grows, the valley's garbage and
/// mines drop, the recipes make, the forge makes, the shop sells for coins, the mailbox's friends send, the
/// quests give and the new valley holds. It follows the areas as they open, the buildings as their area opens
/// and their requirements are met, the researches, and the quests as their level comes and those before them
/// end.
///
/// It reads the registered tables and the shipped valley. What can never be had is at `kNever`.
class Reach {
public:
    static constexpr int kNever = 1000;

    Reach();

    /// A good, seed, tree, bed, decoration or garbage, at least once; a currency is had from the start.
    int Have(std::string_view kind) const;
    /// Again and again: not only from a quest's prize or what the new valley holds at the start.
    int Steady(std::string_view kind) const;
    int Building(std::string_view kind) const;
    int Area(int id) const;
    /// The areas in which the new valley places the kind, none for a kind that it does not place.
    std::span<const int> PlacedIn(std::string_view kind) const;
    int Research(std::string_view kind) const;
    /// When the requirements are first met.
    int Opens(const Requirements& requirements) const;
    /// When the recipe shows in its building, whatever its ingredients.
    int CraftOpens(const Data::CraftItem& craft) const;
    /// When the forge offers the tool, whatever its price: the level below it must be owned first.
    int ToolOpens(const Data::ToolItem& tool) const;
    /// When the quest can open, by its level and those of the quests before it.
    int Quest(std::string_view name) const;

private:
    /// Runs every source once; returns whether any level fell.
    bool Settle();
    bool Offer(std::map<std::string, int, std::less<>>& levels, std::string_view key, int level);
    bool Once(std::string_view kind, int level);
    bool Steadily(std::string_view kind, int level);

    std::map<std::string, int, std::less<>> m_Have;
    std::map<std::string, int, std::less<>> m_Steady;
    std::map<std::string, int, std::less<>> m_Buildings;
    std::map<std::string, int, std::less<>> m_Researches;
    std::map<std::string, int, std::less<>> m_Quests;
    std::map<int, int> m_Areas;
    /// Where the new valley places each kind, by area; a gift box counts for what it holds.
    std::map<std::string, std::vector<int>, std::less<>> m_Placed;
};

}  // namespace quoffles
