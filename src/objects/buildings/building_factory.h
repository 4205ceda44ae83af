#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "board/objects/board_object_factory.h"
#include "objects/buildings/building_parts.h"

namespace quoffles {

class Building;
enum class BuildingGroup : std::int32_t;

namespace Data {
struct BuildingItem;
struct CraftItem;
}  // namespace Data

/// The classes and default actions that the features give to building kinds. A feature that owns a dialog
/// which a finished building opens, or a class of building, joins here at launch. A Service.
class BuildingKinds {
public:
    using ClassMaker = std::function<Building&(BoardObjectFactory& factory, LevelObjectPtr record,
                                               Cell offset, std::optional<Vec2i> size, bool realUseOffset)>;
    /// What a tap on the finished building does; it may keep the building.
    using ActionMaker = std::function<std::function<void()>(Building& building)>;
    /// What a tap on a part that is an object of its own does (the house's chest, the fishing chairs).
    using PartAction = std::function<void(Building& building)>;

    /// `evenWhenSoon` keeps the class for a building whose first requirement says that it comes soon, which
    /// is otherwise a plain Building.
    void RegisterClass(std::string kind, ClassMaker maker, bool evenWhenSoon = false);
    template <std::derived_from<Building> T>
    void RegisterClass(std::string kind, bool evenWhenSoon = false) {
        RegisterClass(
            std::move(kind),
            [](BoardObjectFactory& factory, LevelObjectPtr record, Cell offset, std::optional<Vec2i> size,
               bool realUseOffset) -> Building& {
                return factory.Create<T>(std::move(record), offset, size, realUseOffset);
            },
            evenWhenSoon);
    }
    /// The class of every kind of a group that has no class of its own; plain when the kind comes soon.
    void RegisterGroupClass(BuildingGroup group, ClassMaker maker);
    /// Takes the place of an earlier one for the kind.
    void RegisterDefaultAction(std::string kind, ActionMaker maker);
    void RegisterPartAction(std::string buildingKind, std::string part, PartAction action);

    struct Class {
        ClassMaker make;
        bool evenWhenSoon = false;
    };
    const Class* FindClass(std::string_view kind) const;
    const Class* FindGroupClass(BuildingGroup group) const;
    const ActionMaker* FindDefaultAction(std::string_view kind) const;
    const PartAction* FindPartAction(std::string_view buildingKind, std::string_view part) const;

private:
    std::map<std::string, Class, std::less<>> m_Classes;
    std::map<BuildingGroup, Class> m_GroupClasses;
    std::map<std::string, ActionMaker, std::less<>> m_Actions;
    std::map<std::pair<std::string, std::string>, PartAction, std::less<>> m_PartActions;
};

/// Makes the buildings of the level's records, each of its class, with its data row and its default action,
/// and the parts that the parts table lists for them.
class BuildingFactory {
public:
    /// The level's maker for the kinds of the "bl" prefix. Throws std::runtime_error "Building not exists:
    /// {kind}" for a kind that the building table lacks.
    static Building& Create(BoardObjectFactory& factory, LevelObjectPtr record, Cell offset = {0, 0},
                            std::optional<Vec2i> size = std::nullopt, bool realUseOffset = false);
    /// The action type and the default action of the finished building, by its kind.
    static void SetActionInfo(Building& building);

    /// A part is a picture, an object of its own, or nothing when the building's art lacks it.
    struct Part {
        Node* picture = nullptr;
        BoardObject* object = nullptr;
    };
    static Part CreatePart(Building& building, const BuildingPartDescriptor& descriptor);

    // ---- Handlers, each the callback that a tap runs

    /// The workshop's list, pointing at `helpKind` when it is not empty.
    static std::function<void()> ShowWorkshopHandler(std::string helpKind);
    /// What choosing `kind` in the workshop does: buys it when it is not on the board, pays for the repair
    /// of its ruins, or upgrades the finished one.
    static void OnWorkshopChoice(std::string_view kind);
    /// The craft dialog of the building's kind; a chosen order sets the building to work.
    static std::function<void()> ShowCraftHandler(Building& building);
    /// The same dialog, where the lures or crab traps of a chosen order are made at once.
    static std::function<void()> ShowCreateLuresOrCrabTrapsHandler(Building& building);
    /// The work of an order that the craft dialog gave back.
    static void OrderCraft(Building& building, const Data::CraftItem& item, int count);
};

/// Joins the buildings to the level's classes by the prefix "bl", with the default actions of this layer.
void RegisterBuildingKinds(BoardObjectKinds& kinds);

}  // namespace quoffles
