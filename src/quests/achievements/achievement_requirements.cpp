/*
 * Picks a test by the achievement's category and runs the requirements of the fruit, building or
 * craft that its target names. The helpers share one convention: true means that nothing stands in
 * the way, false that the player is held up, with the reasons going to the caller's `failed`. A
 * kind without a row in the game's data ends in Soon, which the dialog tells apart from an
 * ordinary lock.
 */
#include <string>

#include "board/path/walk_ports.h"
#include "core/data/data_registry.h"
#include "core/values/kinds.h"
#include "objects/buildings/building.h"
#include "quests/achievements/achievement_manager.h"

// Whether the player can work toward an achievement now, by its category.

namespace quoffles {
namespace {

using Type = Requirement::Type;

/// What the game does not have yet.
bool Soon(std::vector<Requirement>& failed) {
    // The list is replaced, not added to, so that this requirement stands at the front, the only
    // place where the dialog looks for it. The fixed false lets callers return this call directly.
    failed = {Requirement("soon", "")};
    return false;
}

bool TestExpansion(int area, std::vector<Requirement>& failed) {
    const Requirement expansion(Type::Expansion, std::to_string(area));
    // TestRequirements takes a span, so the single requirement is passed as a span of one.
    return Requirement::TestRequirements(std::span(&expansion, 1), failed);
}

Board* LoadedBoardOrNull() {
    const auto& level = Port<LoadedBoard>::Get();
    return level ? level->GetLoadedBoard() : nullptr;
}

/// The first building of that kind on the board, finished or not.
Building* FindBuilding(std::string_view kind) {
    Board* board = LoadedBoardOrNull();
    return board ? board->GetBoardObjectOf<Building>(kind) : nullptr;
}

int AreaOf(const Building& building) {
    return building.GetBoard()->Grid().GetAreaID(building.Position());
}

bool TestFruit(std::string_view kind, std::vector<Requirement>& failed) {
    if (Kinds::IsFruitTree(kind)) {
        const Data::FruitTreeItem* tree = DataRegistry::GetFruitTree(kind);
        if (!tree) return Soon(failed);
        // The first purchase's requirements: those that stand between the player and a first tree. A tree
        // takes root on any open land, so no area stands in the way.
        return tree->requirements.empty() ||
               Requirement::TestRequirements(tree->requirements.front(), failed);
    }
    if (Kinds::IsFlowerbed(kind)) {
        const Data::FlowerbedItem* bed = DataRegistry::Flowerbeds().FindItem(kind);
        if (!bed) return Soon(failed);
        // The requirements are a list of lists, and an empty outer one means that nothing is
        // asked. Testing that first also keeps front() from being called on an empty list.
        return bed->requirements.empty() || Requirement::TestRequirements(bed->requirements.front(), failed);
    }
    if (Kinds::IsPlant(kind)) {
        const Data::PlantItem* plant = DataRegistry::GetPlantItem(kind);
        if (!plant) return Soon(failed);
        return Requirement::TestRequirements(plant->requirements, failed);
    }
    // A kind that is neither tree, flowerbed nor plant has nothing to test here and is never
    // locked.
    return true;
}

bool TestBuilding(std::string_view kind, std::vector<Requirement>& failed) {
    const Data::BuildingItem* row = DataRegistry::GetBuildingItem(kind);
    if (!row) return Soon(failed);
    // A building that already stands on the board is held up first by the area it stands in, and
    // its row is tested only after that. With no such building, or no board loaded, the row alone
    // decides.
    if (const Building* building = FindBuilding(kind); building && !TestExpansion(AreaOf(*building), failed))
        return false;
    return Requirement::TestRequirements(row->requirements, failed);
}

bool TestMade(std::string_view kind, std::vector<Requirement>& failed) {
    const Data::CraftItem* craft = DataRegistry::GetCraft(kind);
    if (!craft) return Soon(failed);
    const Building* maker = FindBuilding(craft->building);
    // While the maker is missing or unfinished, the building itself is the requirement, and the
    // craft's own requirements are not looked at. Once it is finished, its area comes first and
    // then the craft.
    if (!maker || maker->GetState() != Building::State::FINISHED) {
        const Requirement building(Type::Building, craft->building);
        return Requirement::TestRequirements(std::span(&building, 1), failed);
    }
    if (!TestExpansion(AreaOf(*maker), failed)) return false;
    return Requirement::TestRequirements(craft->requirements, failed);
}

}  // namespace

bool AchievementManager::TestAchievementRequirements(const Achievement& achievement,
                                                     std::vector<Requirement>& failed) {
    failed.clear();
    const std::string_view category = achievement.clType();
    const std::string_view kind = achievement.target().kind;
    if (category == Achievement::T_FRUIT) return TestFruit(kind, failed);
    if (category == Achievement::T_BUILDING) return TestBuilding(kind, failed);
    if (category == Achievement::T_COOK || category == Achievement::T_CRAFT) return TestMade(kind, failed);
    // Categories without a test, such as clothes, can be worked toward at any time.
    return true;
}

}  // namespace quoffles
