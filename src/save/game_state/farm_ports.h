#pragma once

#include <optional>

namespace quoffles {

/// Whether the player is at home with the valley standing, the only time the whole valley is sent to the
/// game server. Provided by the game scene; without it nothing is sent on the clock.
class HomeValley {
public:
    virtual bool IsHomeValleyLoaded() const = 0;

protected:
    ~HomeValley() = default;
};

/// The store's number of the double-gold pack, which travels with the valley. Provided by the store's
/// purchases; without them a valley's number is passed over.
class DoubleGoldPack {
public:
    virtual std::optional<int> GetDoubleGoldPackNumber() const = 0;
    /// None, or 1 to 6.
    virtual void SetDoubleGoldPackNumber(std::optional<int> number) = 0;

protected:
    ~DoubleGoldPack() = default;
};

}  // namespace quoffles
