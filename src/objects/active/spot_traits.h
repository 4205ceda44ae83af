#pragma once

#include <string_view>

// What the spots of the water are, as far as others look for them: a board object that is one derives from
// the trait, and is found by it.

namespace quoffles {

/// A spot where the hedgehog fishes for a fishing building.
class FishSpotTrait {
public:
    enum class State { IDLE = 0, BITING = 1, CATCHING = 2, COOLDOWN = 3 };

    virtual State FishSpotState() const = 0;
    /// The kind of the fishing building that the spot belongs to.
    virtual std::string_view FishingBuilding() const = 0;

protected:
    ~FishSpotTrait() = default;
};

/// A spot where a crab trap is set.
class CrabSpotTrait {
public:
    enum class State { IDLE = 0, AWAITING = 1, BITING = 2 };

    virtual State CrabSpotState() const = 0;

protected:
    ~CrabSpotTrait() = default;
};

}  // namespace quoffles
