#pragma once

#include <optional>
#include <string>

#include "core/level/level_object.h"
#include "engine/animation/tween.h"
#include "objects/tasks/instant_task.h"
#include "objects/tasks/own_valley_task.h"

namespace quoffles {

class Building;

namespace Data {
struct CraftItem;
}

/// The repair of a building, one step a tap. The last step finishes it, and then takes it off the board
/// or puts its replacement in its place when its data say so.
class RepairBuildingTask final : public OwnValleyAOT {
public:
    RepairBuildingTask(Building& building, bool remove, std::optional<LevelObject> replacement, int steps,
                       int done);

    /// The building's tool: the hammer unless its row says otherwise.
    std::string Animation() const override;

protected:
    bool ImplExecute() override;

private:
    Handle<Building> m_Building;
    bool m_Remove;
    std::optional<LevelObject> m_Replacement;
};

/// The repair of a building that takes no steps: it is finished as soon as it is paid for.
class RepairBuildingInstantTask final : public InstantTask {
public:
    RepairBuildingInstantTask(Building& building, bool remove) : m_Building(building), m_Remove(remove) {}

protected:
    void ImplExecute() override;

private:
    Handle<Building> m_Building;
    bool m_Remove;
};

/// Crafting at a building: `cycles` times the item's steps, its ingredients taken at the first step of each
/// cycle and the item made at the last. The building plays its work while the steps run.
class CraftTask final : public OwnValleyAOT {
public:
    CraftTask(Building& building, const Data::CraftItem& item, int cycles, int done);

    std::string Animation() const override { return "assemble"; }
    const Data::CraftItem& Item() const { return *m_Item; }

protected:
    bool ImplExecute() override;

private:
    Handle<Building> m_Building;
    const Data::CraftItem* m_Item;
    bool m_Working = false;
};

/// Opens the area that a finished building grants.
namespace ExpansionUnlockTool {
void TryUnlockArea(Building& building);
}

}  // namespace quoffles
