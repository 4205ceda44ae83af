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
struct QuestTarget;
struct ToolItem;
}  // namespace Data

/// Whether the reach follows where the kind comes from: a good, seed, tree, bed, decoration, tile, garbage,
/// clothing or tool.
bool IsFollowed(std::string_view kind);

/// A building of a timed event: one that fishes, the tiger, the bees, the guest houses and the event station.
bool IsOfTimedEvent(const Data::BuildingItem& building);

/// The lowest player level from which each thing can be had in the ordinary game, that is without a timed
/// event, without gold and without luck in a friend's valley: what the garden grows, the valley's garbage and
/// mines drop, the recipes make, the forge makes, the shop sells for coins, the mailbox's friends send, the
/// quests give and the new valley holds. It follows the areas as they open, the buildings as their area opens
/// and their requirements are met, the researches, and the quests as their level comes and those before them
/// can be done.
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
    /// When the quest can open: at its level, once the quests before it and those that open it can be done.
    /// One that is switched off, or that belongs to timed events, never opens.
    int Quest(std::string_view name) const;
    /// When the quest can be done: once it is open and what its targets count can be had.
    int QuestDone(std::string_view name) const;
    /// When an action that a quest's target counts without a kind can first be done on anything.
    int Deed(std::string_view action) const;

private:
    /// Runs every source once; returns whether any level fell.
    bool Settle();
    bool Offer(std::map<std::string, int, std::less<>>& levels, std::string_view key, int level);
    bool Once(std::string_view kind, int level);
    bool Steadily(std::string_view kind, int level);
    /// When the target can be met, by the first of its kinds that can be had.
    int Meets(const Data::QuestTarget& target) const;

    std::map<std::string, int, std::less<>> m_Have;
    std::map<std::string, int, std::less<>> m_Steady;
    std::map<std::string, int, std::less<>> m_Buildings;
    std::map<std::string, int, std::less<>> m_Researches;
    std::map<std::string, int, std::less<>> m_Quests;
    std::map<std::string, int, std::less<>> m_QuestsDone;
    /// From when decorations give comfort without end.
    int m_Comfort = kNever;
    std::map<int, int> m_Areas;
    /// Where the new valley places each kind, by area; a gift box counts for what it holds.
    std::map<std::string, std::vector<int>, std::less<>> m_Placed;
};

}  // namespace quoffles
