/*
 * Builds another player's valley from a list of objects that may be incomplete or partly unusable.
 * The grid comes first, since both later steps ask it for the area of a cell; then empty areas are
 * filled from the defaults, and what cannot stand is dropped. The remaining records and the grid
 * go into a new Board.
 */
#include "features/travel/friend_level_tools.h"

#include <set>
#include <string>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/grid/game_grid.h"
#include "board/objects/board_object_factory.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/runtime/service.h"

namespace quoffles::FriendLevelProviderTools {
namespace {

// Area 0 stands for no land, so a cell off the grid and one whose area id is 0 are treated alike.
int AreaOf(const GameGrid& grid, Cell cell) {
    return grid.IsInGrid(cell) ? grid.GetAreaID(cell) : 0;
}

/// A state is a JSON object in a text; none, or "null", is no state at all.
bool IsUsableParam(const std::optional<std::string>& param) {
    if (!param || *param == "null") return true;
    try {
        return Json::Parse(*param).IsObject();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void AddObjectsFromLockedExpansions(std::vector<LevelObject>& target, std::span<const LevelObject> defaults,
                                    const GameGrid& grid) {
    std::set<int> touched;
    for (const LevelObject& object : target) touched.insert(AreaOf(grid, object.pos));
    // The set is complete before the first append. With an object in area 2 and defaults in areas
    // 2, 3 and 3, both defaults of area 3 are added.
    for (const LevelObject& object : defaults) {
        if (!touched.contains(AreaOf(grid, object.pos))) target.push_back(object);
    }
}

void DropUnusableObjects(std::vector<LevelObject>& objects, const GameGrid& grid,
                         const KindTest& isKnownKind) {
    std::set<std::string, std::less<>> ids;
    std::erase_if(objects, [&](const LevelObject& object) {
        const std::string_view kind = object.kind;
        if (!isKnownKind(kind)) {
            Log::Warning("A visited valley's object {} is of an unknown kind {}, and is left out", object.id,
                         kind);
            return true;
        }
        if (AreaOf(grid, object.pos) == 0) {
            Log::Warning(
                "A visited valley's object {} stands outside the valley at ({}, {}), and is left out",
                object.id, object.pos.x, object.pos.y);
            return true;
        }
        // The first object of an id stays. One refused above for its kind or place has not claimed
        // its id, and objects without an id are never taken for duplicates.
        if (!object.id.empty() && !ids.insert(object.id).second) {
            Log::Warning("A visited valley holds a second object {}, which is left out", object.id);
            return true;
        }
        if (!IsUsableParam(object.param)) {
            Log::Warning("A visited valley's object {} has a state that cannot be read, and is left out",
                         object.id);
            return true;
        }
        return false;
    });
}

bool IsKnownKind(std::string_view kind) {
    const auto* kinds = FindService<BoardObjectKinds>();
    const auto* art = FindService<ImportLevelData>();
    return kinds && art && kinds->Knows(kind) && (art->GetAnimations(kind) || art->ShouldSkipObject(kind));
}

std::shared_ptr<Level> BuildLevel(LevelOwner owner, std::vector<LevelObject> objects,
                                  std::span<const LevelObject> defaults, std::span<const Areas> areas,
                                  const KindTest& isKnownKind) {
    auto grid = std::make_unique<GameGrid>(areas);
    // Filling comes before dropping, so that defaults pass the same checks and stand after the
    // owner's objects. If the owner moved "a" to another area and left its old one empty, the
    // default "a" is appended too, and then dropped as the second of its id.
    AddObjectsFromLockedExpansions(objects, defaults, *grid);
    DropUnusableObjects(objects, *grid, isKnownKind);
    std::vector<LevelObjectPtr> records;
    records.reserve(objects.size());
    for (LevelObject& object : objects) records.push_back(std::make_shared<LevelObject>(std::move(object)));
    return std::make_shared<Level>(std::make_shared<const LevelOwner>(std::move(owner)),
                                   std::make_unique<Board>(std::move(grid), std::move(records)));
}

}  // namespace quoffles::FriendLevelProviderTools
