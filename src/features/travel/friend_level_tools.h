#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "board/level/level.h"
#include "core/level/areas.h"
#include "core/level/level_object.h"

namespace quoffles {

class GameGrid;

/// How the providers build another player's valley.
namespace FriendLevelProviderTools {

/// Whether an object of that kind can stand in a valley: the board knows its family and the art has it.
using KindTest = std::function<bool(std::string_view kind)>;

/// Appends to `target` every object of `defaults` in an area of which `target` holds no object at all, so
/// that the areas that the owner never touched show what a new valley holds there.
void AddObjectsFromLockedExpansions(std::vector<LevelObject>& target, std::span<const LevelObject> defaults,
                                    const GameGrid& grid);

/// Drops, each with a warning, what a valley from outside cannot hold: an object of an unknown kind, one
/// outside the valley's land, a second one of an id, and one whose state is no JSON object. The rest keep
/// their order.
void DropUnusableObjects(std::vector<LevelObject>& objects, const GameGrid& grid,
                         const KindTest& isKnownKind);

/// The kinds that the running game can put on a board.
bool IsKnownKind(std::string_view kind);

/// A level of `owner` on a new grid of `areas`: `objects` completed with the new valley's objects of the
/// areas they leave empty, then rid of whatever cannot stand.
std::shared_ptr<Level> BuildLevel(LevelOwner owner, std::vector<LevelObject> objects,
                                  std::span<const LevelObject> defaults, std::span<const Areas> areas,
                                  const KindTest& isKnownKind);

}  // namespace FriendLevelProviderTools
}  // namespace quoffles
