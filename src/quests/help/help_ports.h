#pragma once

#include <string>
#include <string_view>

#include "engine/base/port.h"

// What quest help asks of services that come in later: each a Port, and without a provider the help that
// leads there does nothing.

namespace quoffles {

/// What the travel map is asked to show first when help leads there.
struct TravelLearn {
    enum class Type { NONE = -1, TRAVEL = 0, PROVISION = 1, BACKPACK = 2, ENERGY = 3 };

    Type type = Type::NONE;
    std::string kind;  ///< The provision to make, for PROVISION; may be empty.

    static TravelLearn Travel() { return {Type::TRAVEL, {}}; }
    static TravelLearn Provision(std::string kind) { return {Type::PROVISION, std::move(kind)}; }
    static TravelLearn Backpack() { return {Type::BACKPACK, {}}; }
    static TravelLearn Energy() { return {Type::ENERGY, {}}; }
};

/// The way to the travel map. A Port, provided by travel; without it help leads nowhere there.
class TravelMap {
public:
    /// Saves the game, and switches to the travel map with the request.
    virtual void SwitchToTravelScene(const TravelLearn& learn) = 0;
    /// The kcal that the next journey costs.
    virtual int JourneyKcal() const = 0;

protected:
    ~TravelMap() = default;
};

/// The tiger's shop list. A Port, provided by the tiger's pavilion; without it the tiger sells nothing.
class TigerShopList {
public:
    virtual bool Sells(std::string_view kind) const = 0;

protected:
    ~TigerShopList() = default;
};

}  // namespace quoffles
