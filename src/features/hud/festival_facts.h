#pragma once

#include <optional>
#include <string_view>

#include "engine/base/port.h"

namespace quoffles {

/// The festivals as the bottom menu's festival button sees them. A Port, provided by the festivals; without
/// a provider there is no festival, and the button stays unusable.
class FestivalFacts {
public:
    /// A festival's phases, from the lowest priority for the festival button to the highest.
    enum class State { CELEBRATION = 0, IDLE = 1, PREPARATION = 2, REWARDING = 3 };

    /// The state of the festival of that building kind, when it exists and the player meets its
    /// requirements; none otherwise.
    virtual std::optional<State> AvailableFestivalState(std::string_view buildingKind) const = 0;

protected:
    ~FestivalFacts() = default;
};

}  // namespace quoffles
