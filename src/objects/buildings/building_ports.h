#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/nkind.h"
#include "core/values/requirement.h"
#include "engine/base/port.h"

namespace quoffles {

class BoardObject;

/// The quest help, as far as buildings ask it to point the player at something. A Port, provided by the
/// quest help; without it nothing is pointed at.
class BuildingHelp {
public:
    /// Points at the object, as after an upgrade.
    virtual void ToHelpObject(BoardObject& object) = 0;
    /// Shows where the fishing of a building of that kind starts.
    virtual void FishingHelp(std::string_view buildingKind) = 0;

protected:
    ~BuildingHelp() = default;
};

/// What it takes to raise the bee garden to a level.
struct BeeGardenLevel {
    Requirements requirements;
    std::vector<NKind> price;
};

/// The bee garden's service, as far as buildings go. A Port; without a provider there is no bee garden,
/// and the garden has no levels to rise to.
class BeeGardenSite {
public:
    /// The board holds a finished bee garden.
    virtual void UpdateBuilding() = 0;
    /// The first row of the bee levels for `level`; none when there is no such level.
    virtual std::optional<BeeGardenLevel> FindLevel(int level) const = 0;

protected:
    ~BeeGardenSite() = default;
};

/// A guest house as others see it: `name` is the kind of its building.
struct GuestHouseState {
    std::string name;
    int level = 0;
    int maxLevel = 0;
};

/// The guest houses that guest buildings open. A Port, provided by the guest houses; without it a finished
/// guest building opens no house.
class GuestHouses {
public:
    /// Every house, in the service's order.
    virtual std::vector<GuestHouseState> Houses() const = 0;
    /// The level of the house of that building kind; none when there is no such house.
    virtual std::optional<int> HouseLevel(std::string_view buildingKind) const = 0;
    virtual void Upgrade(std::string_view buildingKind) = 0;

protected:
    ~GuestHouses() = default;
};

/// The interaction mode that adds a new building, as the workshop asks for it. A Port, provided by the
/// modes; without a provider no building can be added.
class BuildingModes {
public:
    virtual void EnterAddBuildingMode(std::string_view kind) = 0;

protected:
    ~BuildingModes() = default;
};

}  // namespace quoffles
