/*
 * Works out the lowest player level at which goods, buildings, areas, researches and quests of the
 * shipped tables can be reached. The constructor notes in which area the default level puts its
 * objects, then calls Settle until a pass changes nothing. A pass reads the levels found so far
 * through Have, Steady, Building, Area, Research and QuestDone, joins them in Opens and Meets, and
 * writes lower ones back. What has no entry counts as kNever, so things that need one another in a
 * ring stay out of reach until some other source breaks the ring. Needs that must all be met join
 * by maximum, alternative sources by minimum.
 */
#include "tests/content/reach.h"

#include <algorithm>
#include <set>

#include "core/data/board/buildings.h"
#include "core/data/board/expansions.h"
#include "core/data/board/garbage.h"
#include "core/data/board/garden.h"
#include "core/data/data_registry.h"
#include "core/data/items/clothes.h"
#include "core/data/items/decorations.h"
#include "core/data/items/fishing.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/data/production/crafts.h"
#include "core/data/production/researches.h"
#include "core/data/production/tools.h"
#include "core/data/rewards/drops.h"
#include "core/data/social/requested_gifts.h"
#include "core/level/shipped_level.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "quests/engine/quest.h"

namespace quoffles {
namespace {

/// Coins, energy and experience need no source; any other money is no ordinary price.
bool IsCurrency(std::string_view kind) {
    // Money is told from goods by the missing underscore: "bl_mailbox" has one and is looked up,
    // while a kind without one gets level 1 from Have and Steady.
    return kind.find('_') == std::string_view::npos;
}

// A price that names no currency counts as one in coins.
bool PaidInCoins(const Price& price) {
    return price.Currency().empty() || price.Currency() == Kinds::kCoins;
}

template <class Item>
bool SoldForCoins(const Item& item) {
    // All three must hold: a row for sale that belongs to an event, or that costs other money, is
    // no source here.
    return item.canBuy && !item.IsEventItem() && PaidInCoins(item.price);
}

}  // namespace

// Settle gives such buildings no level of their own, and Deed and the repair drops pass them over
// too.
bool IsOfTimedEvent(const Data::BuildingItem& building) {
    static const std::set<std::string_view> kGroups = {"bee", "event_station", "crab_traps", "guest",
                                                       "exchange"};
    if (building.group == "fishing") {
        // A place by the water that has no row of fishing, and so no spots, is repaired like any other.
        const auto* fishing = DataRegistry::Find<Data::FishingBuildings>();
        // Without the fishing table, or without a row in it for this kind, the answer is false and
        // the building goes through the ordinary repair rules.
        return fishing && fishing->FindItem(building.kind);
    }
    return kGroups.contains(building.group);
}

// All the work happens here: afterwards the const methods merely look up or combine the settled
// levels.
Reach::Reach() {
    const ShippedLevel valley;
    // From a cell to the number of its area, so that objects can be assigned by their position.
    std::map<std::pair<int, int>, int> areaOf;
    const auto& areas = valley.Areas().areas;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (const auto* cells : {&areas[i].expansions, &areas[i].roads, &areas[i].paths}) {
            // Areas are numbered from 1, so the entry at index 0 becomes area 1. A cell listed by
            // two areas keeps the later one.
            for (const Cell& cell : *cells) areaOf[{cell.x, cell.y}] = static_cast<int>(i) + 1;
        }
    }
    for (const LevelObject& object : valley.DefaultLevel().Data().objects) {
        const auto found = areaOf.find({object.pos.x, object.pos.y});
        // An object outside every listed cell is put in area 1, which is open from level 1.
        const int area = found == areaOf.end() ? 1 : found->second;
        m_Placed[object.kind.ToString()].push_back(area);
        // What a gift box holds is recorded as if it lay in the box's own area, so the later
        // lookup of placed kinds finds box and content alike.
        if (Kinds::IsGiftBox(object.kind.ToString()) && object.param) {
            const Json param = Json::Parse(*object.param);
            if (const Json* gift = param.Find("gift"); gift && gift->IsText())
                m_Placed[gift->AsText()].push_back(area);
        }
    }
    // This comes to an end because an accepted change either adds an entry or lowers one, the
    // levels come from a finite set of table numbers, and none falls below 1.
    while (Settle()) {
    }
}

// Keeps the lowest level offered for a key and tells whether that changed anything. With 7 stored,
// an offer of 5 returns true and a second offer of 5 returns false; that false is what lets the
// passes stop.
bool Reach::Offer(std::map<std::string, int, std::less<>>& levels, std::string_view key, int level) {
    // kNever is refused rather than stored, so a missing entry is the one sign of something out of
    // reach, and a source that is still closed can be offered freely.
    if (level >= kNever) return false;
    const auto found = levels.find(key);
    if (found == levels.end()) {
        levels.emplace(std::string(key), level);
        return true;
    }
    if (found->second <= level) return false;
    found->second = level;
    return true;
}

// The lowest level at which a player can get hold of the kind at all, even if just once.
int Reach::Have(std::string_view kind) const {
    if (IsCurrency(kind)) return 1;
    const auto found = m_Have.find(kind);
    return found == m_Have.end() ? kNever : found->second;
}

// The lowest level from which the kind can be had again and again. A prize or a placed object does
// not count, so this can be kNever where Have gives a level.
int Reach::Steady(std::string_view kind) const {
    if (IsCurrency(kind)) return 1;
    const auto found = m_Steady.find(kind);
    return found == m_Steady.end() ? kNever : found->second;
}

// For sources that run dry, such as quest prizes: the steady level is left alone.
bool Reach::Once(std::string_view kind, int level) {
    return Offer(m_Have, kind, level);
}

// Whatever can be had repeatedly can also be had once, so both maps are offered the level. This
// keeps Have at or below Steady for the same kind.
bool Reach::Steadily(std::string_view kind, int level) {
    // Taken into a variable first, because joining the two calls directly with || would skip the
    // second whenever the first returned true.
    const bool had = Offer(m_Have, kind, level);
    return Offer(m_Steady, kind, level) || had;
}

int Reach::Building(std::string_view kind) const {
    // Whatever follows a colon is dropped before the lookup: "bl_forge:2" is sought as "bl_forge".
    // Without a colon, find gives npos and the whole name is used.
    const auto found = m_Buildings.find(kind.substr(0, kind.find(':')));
    return found == m_Buildings.end() ? kNever : found->second;
}

int Reach::Area(int id) const {
    const auto found = m_Areas.find(id);
    return found == m_Areas.end() ? kNever : found->second;
}

// The span points into this object's own list and must not outlive it. It is empty for a kind that
// is not placed, and an area appears once for each object, so numbers can repeat.
std::span<const int> Reach::PlacedIn(std::string_view kind) const {
    const auto found = m_Placed.find(kind);
    return found == m_Placed.end() ? std::span<const int>() : std::span<const int>(found->second);
}

// The level at which the quest opens; QuestDone gives the one at which its targets can be met too,
// which is never lower.
int Reach::Quest(std::string_view name) const {
    const auto found = m_Quests.find(name);
    return found == m_Quests.end() ? kNever : found->second;
}

int Reach::QuestDone(std::string_view name) const {
    const auto found = m_QuestsDone.find(name);
    return found == m_QuestsDone.end() ? kNever : found->second;
}

// Judges a target that names no kinds by the wording of its action. The tests run in order and the
// first match decides, so moving one can change the answer: "ac_ask_gift" has to reach the mailbox
// test before the one for "_gift".
int Reach::Deed(std::string_view action) const {
    // The lowest level among the rows of a table; an empty table gives kNever.
    const auto earliest = [](const auto& rows, const auto& level) {
        int first = kNever;
        for (const auto& row : rows) first = std::min(first, level(row));
        return first;
    };
    const auto have = [this](const auto& row) { return Have(row.kind); };
    const auto steady = [this](const auto& row) { return Steady(row.kind); };
    const auto building = [this](const auto& row) { return Building(row.kind); };
    if (Contains(action, "event") || Contains(action, "festival")) return kNever;
    if (action.starts_with("ac_ask_") || action.starts_with("ac_receive_")) return Building("bl_mailbox");
    if (action.ends_with("_weed")) return 1;  // the beds of the new valley and of the shop grow weeds
    // Sowing asks for a steady supply of seeds, while for trees and beds a single one is enough.
    if (action.ends_with("_plant")) return earliest(DataRegistry::Plants().Items(), steady);
    if (action.ends_with("_frtree")) return earliest(DataRegistry::FruitTrees().Items(), have);
    if (action.ends_with("_flbed")) return earliest(DataRegistry::Flowerbeds().Items(), have);
    if (action.ends_with("_trolley")) return earliest(DataRegistry::Mines().Items(), building);
    // Opening a box is possible as soon as the first area that holds one opens. Buying a gift is
    // another matter and falls through to the tests below.
    if (action.ends_with("_gift") && !action.starts_with("ac_buy_")) {
        int first = kNever;
        for (const auto& [kind, areas] : m_Placed) {
            if (!Kinds::IsGiftBox(kind)) continue;
            for (int area : areas) first = std::min(first, Area(area));
        }
        return first;
    }
    if (action.starts_with("ac_kick_") || action.starts_with("ac_cut_")) {
        // The search starts at index 3 to pass over the underscore of "ac_". In "ac_kick_garbage"
        // it finds the one at index 7, which leaves "garbage".
        const std::string_view group = action.substr(action.find('_', 3) + 1);
        int first = kNever;
        for (const Data::GarbageItem& garbage : DataRegistry::Garbages().Items()) {
            // The word "garbage" stands for every group; any other word must equal the row's
            // group.
            if (!garbage.IsEventItem() && (group == "garbage" || garbage.group == group))
                first = std::min(first, Have(garbage.kind));
        }
        return first;
    }
    if (action == "ac_finish_build" || action == "ac_buy_building") {
        int first = kNever;
        for (const Data::BuildingItem& row : DataRegistry::WorkshopItems().Items()) {
            if (!IsOfTimedEvent(row)) first = std::min(first, Building(row.kind));
        }
        return first;
    }
    if (action == "ac_make_rare" || action == "ac_finish_craft") {
        int first = kNever;
        for (const Data::CraftItem& craft : DataRegistry::Crafts().Items())
            first = std::min(first, Have(craft.kind));
        return first;
    }
    if (action.ends_with("_science")) {
        int first = kNever;
        // The map holds just the researches already reached, so while it is empty the answer stays
        // kNever.
        for (const auto& [kind, level] : m_Researches) first = std::min(first, level);
        return first;
    }
    if (action.ends_with("_decor")) return earliest(DataRegistry::Decors().Items(), have);
    if (action.ends_with("_tile")) return earliest(DataRegistry::Tiles().Items(), have);
    if (action == "ac_use_fertilizer") return earliest(DataRegistry::Fertilizers().Items(), have);
    if (action == "ac_sell_fruit") return earliest(DataRegistry::Fruits().Items(), have);
    if (action == "ac_sell_rare") return earliest(DataRegistry::RareItems().Items(), have);
    // An action that no test above knows is taken as possible from the start.
    return 1;
}

// Tells for which kinds Settle looks for sources. Meets relies on it: a kind listed here without a
// source makes a target impossible, while one left out counts as had at level 1. A new family of
// goods should be added here together with its sources.
bool IsFollowed(std::string_view kind) {
    return Kinds::IsRare(kind) || Kinds::IsFruit(kind) || Kinds::IsFood(kind) || Kinds::IsPlant(kind) ||
           Kinds::IsFruitTree(kind) || Kinds::IsFlowerbed(kind) || Kinds::IsGarbage(kind) ||
           Kinds::IsDecor(kind) || Kinds::IsTile(kind) || Kinds::IsFertilizer(kind) ||
           Kinds::IsClothes(kind) || DataRegistry::Tools().FindItem(kind);
}

int Reach::Meets(const Data::QuestTarget& target) const {
    // The kinds are taken from the quest engine's own target, not read from the row, so the check
    // goes by what the game would accept.
    const Quests::QuestTarget live(target);
    if (live.Kinds().empty()) return Deed(target.action);
    // Any of its kinds will do; one that is not followed here is taken as had.
    int level = kNever;
    for (const StringId& id : live.Kinds()) {
        const std::string& kind = id.ToString();
        // Buildings and researches have maps of their own, so they must be sorted out before Have
        // is asked. Kinds reachable at 9 and 4 give 4, since the easiest one settles the target.
        if (Kinds::IsBuilding(kind)) {
            level = std::min(level, Building(kind));
        } else if (DataRegistry::Get<Data::Researches>().FindItem(kind)) {
            level = std::min(level, Research(kind));
        } else {
            level = std::min(level, IsFollowed(kind) ? Have(kind) : 1);
        }
    }
    return level;
}

int Reach::Research(std::string_view kind) const {
    const auto found = m_Researches.find(kind);
    return found == m_Researches.end() ? kNever : found->second;
}

// All requirements must hold at once, so the highest level wins: player level 5 together with a
// building reachable at 8 gives 8. An empty list gives 1.
int Reach::Opens(const Requirements& requirements) const {
    int level = 1;
    for (const Requirement& requirement : requirements) {
        using Type = Requirement::Type;
        switch (requirement.type) {
            case Type::Level:
                level = std::max(level, requirement.Number());
                break;
            case Type::Building:
                level = std::max(level, Building(requirement.value));
                break;
            case Type::Science:
                level = std::max(level, Research(requirement.value));
                break;
            case Type::Expansion:
                // The number is the id of an area here, not a level.
                level = std::max(level, Area(requirement.Number()));
                break;
            case Type::RareItem:
                level = std::max(level, Have(requirement.value));
                break;
            case Type::Decor:
                // Any amount above zero counts as met once something that gives comfort can be
                // bought repeatedly; the amount itself is not added up.
                if (requirement.Number() > 0) level = std::max(level, m_Comfort);
                break;
            case Type::Quest:
                level = std::max(level, QuestDone(requirement.value));
                break;
            default:
                // A kind of requirement not handled above closes the whole list. The other cases
                // take a maximum, so a later one cannot open it again.
                level = kNever;
        }
    }
    return level;
}

// Leaves out the ingredients, because Settle weighs them twice: once for a single craft and once
// for a steady one.
int Reach::CraftOpens(const Data::CraftItem& craft) const {
    return std::max(Opens(craft.requirements), Building(craft.building));
}

// Tools form a chain within their type: level 2 needs the forge, its own requirements and the tool
// of level 1. The price is left out and added by Settle.
int Reach::ToolOpens(const Data::ToolItem& tool) const {
    if (tool.level == 0) return 1;
    // If the table has no row for the level below, the chain is broken and the tool stays at
    // kNever.
    const Data::ToolItem* below = DataRegistry::Tools().FindFirst(
        [&tool](const Data::ToolItem& row) { return row.type == tool.type && row.level == tool.level - 1; });
    return std::max({Opens(tool.requirements), Building("bl_forge"), below ? Have(below->kind) : kNever});
}

// One pass over all sources; returns true if any level appeared or fell. Later steps feed earlier
// ones, as when a quest prize pays for a building, so a single pass is not enough and the caller
// must repeat it until it returns false.
bool Reach::Settle() {
    bool fell = false;
    // Asks whether each kind can be had, not whether the amount can be gathered. Nothing to pay
    // gives 1.
    const auto costs = [this](std::span<const NKind> amounts) {
        int level = 1;
        for (const NKind& amount : amounts) level = std::max(level, Have(amount.kind));
        return level;
    };
    // The same for something made over and over: one ingredient without a steady source makes the
    // result kNever.
    const auto steadyCosts = [this](std::span<const NKind> amounts) {
        int level = 1;
        for (const NKind& amount : amounts) level = std::max(level, Steady(amount.kind));
        return level;
    };
    // The first area to open among those that hold the kind, or kNever if it is placed nowhere.
    const auto placedIn = [this](std::string_view kind) {
        int level = kNever;
        const auto placed = m_Placed.find(kind);
        if (placed != m_Placed.end()) {
            for (int area : placed->second) level = std::min(level, Area(area));
        }
        return level;
    };

    // The seed of the whole reckoning: area 1 is open from level 1. The insertion succeeds in the
    // first pass alone, so it does not keep the loop running.
    if (m_Areas.emplace(1, 1).second) fell = true;
    for (const Data::ExpansionItem& area : DataRegistry::Expansions().Items()) {
        // Other areas open with their building. One that names none stays closed, except area 1,
        // whose level cannot fall any lower.
        const int level = IsBlank(area.building) ? kNever : Building(area.building);
        // Does the work of Offer for a map keyed by number: kNever is not below anything, so it is
        // not stored.
        if (level < Area(area.id)) {
            m_Areas[area.id] = level;
            fell = true;
        }
    }

    for (const Data::BuildingItem& building : DataRegistry::WorkshopItems().Items()) {
        if (IsOfTimedEvent(building)) continue;
        // The workshop repairs it where the new valley places it, or builds it anew in the open.
        int stands = placedIn(building.kind);
        // A building that the level places must wait for its area even if it is also for sale. One
        // that is neither placed nor for sale keeps kNever.
        if (!m_Placed.contains(building.kind) && building.canBuy) stands = 1;
        // The building is paid for once, so things had a single time will do as its price.
        const int level = std::max({Opens(building.requirements), costs(building.startPrice), stands});
        // The call stands before || so that it is made even when fell is already true; the other
        // way round, the first change would silence the rest of the pass. The same order is kept
        // throughout.
        fell = Offer(m_Buildings, building.kind, level) || fell;
        // The building that takes this one's place is reachable as soon as this one is, with no
        // further price.
        if (!IsBlank(building.replacement)) {
            const std::string next = Json::Parse(building.replacement)["kind"].AsText();
            fell = Offer(m_Buildings, next, Building(building.kind)) || fell;
        }
    }

    for (const Data::ResearchItem& research : DataRegistry::Get<Data::Researches>().Items()) {
        // The price is a single amount, so it is wrapped in a span of one to go through the same
        // reckoning as a list.
        const int level = std::max({Opens(research.requirements), Building(research.building),
                                    costs(std::span(&research.price, 1))});
        fell = Offer(m_Researches, research.kind, level) || fell;
    }

    for (const Data::CraftItem& craft : DataRegistry::Crafts().Items()) {
        if (craft.IsEventItem()) continue;
        // Two reckonings for each craft. With an ingredient that comes just as a prize at level 3,
        // the craft can be had from 3 at the earliest, but the next line gives it no steady level.
        fell = Once(craft.kind, std::max(CraftOpens(craft), costs(craft.ingridients))) || fell;
        fell = Steadily(craft.kind, std::max(CraftOpens(craft), steadyCosts(craft.ingridients))) || fell;
    }

    // A player owns the first level of every tool, and the forge makes each next one once.
    for (const Data::ToolItem& tool : DataRegistry::Tools().Items())
        fell = Once(tool.kind, std::max(ToolOpens(tool), costs(tool.price))) || fell;

    // The garden: seeds, trees and beds from the shop, and what they bear.
    for (const Data::PlantItem& plant : DataRegistry::Plants().Items()) {
        if (!SoldForCoins(plant)) continue;
        fell = Steadily(plant.kind, Opens(plant.requirements)) || fell;
        // Runs after the plant's own offer, so the fruit gets its level in the same pass.
        fell = Steadily(plant.fruit, Steady(plant.kind)) || fell;
    }
    // Shared by fruit trees and flowerbeds, which may stand on the board already, be sold, or
    // both.
    const auto perennial = [&](const Data::PerennialItem& item) {
        // One that the new valley plants bears again and again.
        fell = Steadily(item.kind, placedIn(item.kind)) || fell;
        // Must come before the return below, or a tree that is placed but not for sale would bear
        // nothing.
        fell = Steadily(item.fruit, Steady(item.kind)) || fell;
        // Just the first price, and below it the first set of requirements, decides when it can be
        // bought.
        if (!item.canBuy || item.prices.empty() || !PaidInCoins(item.prices.front().price)) return;
        fell = Steadily(item.kind, item.requirements.empty() ? 1 : Opens(item.requirements.front())) || fell;
        fell = Steadily(item.fruit, Steady(item.kind)) || fell;
    };
    for (const Data::FruitTreeItem& tree : DataRegistry::FruitTrees().Items()) perennial(tree);
    for (const Data::FlowerbedItem& bed : DataRegistry::Flowerbeds().Items()) perennial(bed);

    // Garbage grows again in the areas that its row names; what the new valley places is cleared once.
    for (const Data::GarbageItem& garbage : DataRegistry::Garbages().Items()) {
        if (garbage.IsEventItem()) continue;
        fell = Once(garbage.kind, placedIn(garbage.kind)) || fell;
        // Without a chance to grow again, the placed pieces are all there is.
        if (garbage.probability <= 0) continue;
        // Each named area is offered in turn, and the lowest level stays.
        for (int area : garbage.expansions) fell = Steadily(garbage.kind, Area(area)) || fell;
    }

    // What drops where its action can happen: on the objects that its row names, else on any that takes
    // the action's default row. Repairs and gift boxes come to an end.
    const auto& drops = DataRegistry::Drops();
    for (const Data::DropItem& row : drops.Items()) {
        const std::string_view action = row.action;
        // Drops of these actions are not counted as a source.
        if (Contains(action, "_fr_") || Contains(action, "event") || Contains(action, "festival") ||
            Contains(action, "_super_"))
            continue;
        // Tells whether this row serves the kind. A row that names no kinds serves those for which
        // the table's own lookup picks it, hence the comparison of addresses: a more fitting row
        // for the same action takes precedence.
        const auto on = [&](std::string_view kind) {
            if (!row.kinds.empty()) return std::ranges::find(row.kinds, kind) != row.kinds.end();
            return drops.FindItem(action, kind) == &row;
        };
        // Both start at kNever, so an action that fits no branch below, or that finds no object,
        // offers nothing.
        int once = kNever;
        int steadily = kNever;
        // Takes the level of one object for a single drop and for repeated ones, and keeps the
        // lowest of each over all objects that the row serves.
        const auto consider = [&](std::string_view kind, int first, int always) {
            if (!on(kind)) return;
            once = std::min(once, first);
            steadily = std::min(steadily, always);
        };
        if (action.ends_with("_trolley")) {
            for (const Data::MineItem& mine : DataRegistry::Mines().Items())
                consider(mine.kind, Building(mine.kind), Building(mine.kind));
        } else if (action.ends_with("_frtree")) {
            for (const Data::FruitTreeItem& tree : DataRegistry::FruitTrees().Items())
                consider(tree.kind, Have(tree.kind), Steady(tree.kind));
        } else if (action.ends_with("_flbed")) {
            for (const Data::FlowerbedItem& bed : DataRegistry::Flowerbeds().Items())
                consider(bed.kind, Have(bed.kind), Steady(bed.kind));
        } else if (action.ends_with("_plant")) {
            // As in Deed, sowing counts from a steady supply of the plant, so both levels are the
            // same.
            for (const Data::PlantItem& plant : DataRegistry::Plants().Items())
                consider(plant.kind, Steady(plant.kind), Steady(plant.kind));
        } else if (action.ends_with("_build")) {
            // Each building is repaired once.
            for (const Data::BuildingItem& building : DataRegistry::WorkshopItems().Items()) {
                // kNever as the second level keeps what a repair drops out of the steady goods.
                if (!IsOfTimedEvent(building)) consider(building.kind, Building(building.kind), kNever);
            }
        } else if (action.ends_with("_gift")) {
            for (const auto& [kind, areas] : m_Placed) {
                if (Kinds::IsGiftBox(kind)) consider(kind, placedIn(kind), kNever);
            }
        } else if (action.starts_with("ac_kick_") || action.starts_with("ac_cut_")) {
            const std::string_view group = action.substr(action.find('_', 3) + 1);
            for (const Data::GarbageItem& garbage : DataRegistry::Garbages().Items()) {
                // The group has to match the word exactly here, whereas Deed lets "garbage" stand
                // for all groups. Steady is kNever for pieces that do not grow again, so their
                // drops count as had once.
                if (garbage.group == group && !garbage.IsEventItem())
                    consider(garbage.kind, Have(garbage.kind), Steady(garbage.kind));
            }
        }
        for (const Data::Drop& drop : row.AllDrops()) {
            // A drop without a chance must not make its kind reachable.
            if (drop.probability <= 0) continue;
            fell = Once(drop.kind, once) || fell;
            fell = Steadily(drop.kind, steadily) || fell;
        }
    }

    // The shop, for coins.
    const auto sold = [&](const auto& table) {
        for (const auto& item : table.Items()) {
            if (SoldForCoins(item)) fell = Steadily(item.kind, Opens(item.requirements)) || fell;
        }
    };
    sold(DataRegistry::Food());
    sold(DataRegistry::Fertilizers());
    sold(DataRegistry::Decors());
    sold(DataRegistry::Tiles());
    sold(DataRegistry::RareItems());
    sold(DataRegistry::Fruits());
    for (const Data::ClothesItem& clothes : DataRegistry::Clothes().Items()) {
        // Clothes are tested for sale and price directly, not through SoldForCoins.
        if (clothes.canBuy && PaidInCoins(clothes.price))
            fell = Steadily(clothes.kind, Opens(clothes.requirements)) || fell;
    }
    for (const Data::ShopTreasureItem& entry : DataRegistry::ShopTreasures().Items()) {
        // What becomes reachable is the kind that the entry holds, not the entry itself, so one
        // that holds none is passed over.
        if (SoldForCoins(entry) && !IsBlank(entry.meta.kind))
            fell = Steadily(entry.meta.kind, Opens(entry.requirements)) || fell;
    }

    // What the new valley holds. A quest opens at its level once those before it, and those that open it, can
    // be done; its start mail comes as it opens, its prize once its targets can be met.
    for (const auto& [kind, areas] : m_Placed) {
        // Contents of gift boxes come in here too, as the constructor listed them under their own
        // kind. Buildings are left out because standing on the board is not enough: they need
        // repair and have their own map.
        if (!Kinds::IsBuilding(kind)) fell = Once(kind, placedIn(kind)) || fell;
    }
    for (const Data::Quest& quest : DataRegistry::Get<Data::Quests>().Items()) {
        if (quest.disabled || quest.event_id != 0) continue;
        // A quest with level 0 in its row opens at 1, the lowest level there is.
        int opens = std::max(quest.level, 1);
        for (const auto* names : {&quest.prev, &quest.activates_by}) {
            // Every quest in both lists must be done first; one that has no level yet keeps this
            // one closed for the present pass.
            for (const std::string& before : *names) opens = std::max(opens, QuestDone(before));
        }
        int done = opens;
        // All targets must be met, though any one kind will do within a target. A quest that opens
        // at 6 with targets at 4 and 9 is done at 9.
        for (const Data::QuestTarget& target : quest.targets) done = std::max(done, Meets(target));
        fell = Offer(m_Quests, quest.name, opens) || fell;
        fell = Offer(m_QuestsDone, quest.name, done) || fell;
        if (quest.start_mail_prize) fell = Once(quest.start_mail_prize->Prize.kind, opens) || fell;
        // Prizes are given once, so they open single purchases and repairs but no steady crafting.
        for (const NKind& prize : quest.prize) fell = Once(prize.kind, done) || fell;
        if (quest.mail_prize) fell = Once(quest.mail_prize->Prize.kind, done) || fell;
    }
    // Comfort comes of what stands on the board, and decorations are bought again and again.
    const auto comfort = [&](const auto& table) {
        for (const auto& item : table.Items()) {
            // Opens has already used the old value in this pass, so a fall must be reported for
            // the next pass to take it up.
            if (item.comfort > 0 && Steady(item.kind) < m_Comfort) {
                m_Comfort = Steady(item.kind);
                fell = true;
            }
        }
    };
    comfort(DataRegistry::Decors());
    comfort(DataRegistry::Tiles());

    // The friends that the mailbox asks.
    for (const Data::MailboxRequestedGiftItem& gift :
         DataRegistry::Get<Data::MailboxRequestedGifts>().Items()) {
        // Needs both the mailbox and the row's own requirements. Friends can be asked repeatedly,
        // so the gift is a steady source.
        fell = Steadily(gift.gift.kind, std::max(Opens(gift.requirements), Building("bl_mailbox"))) || fell;
    }
    return fell;
}

}  // namespace quoffles
