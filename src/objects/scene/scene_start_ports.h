#pragma once

#include <string_view>

#include "engine/base/port.h"

// What the game scene hands on as a valley opens, to services that come in later layers.

namespace quoffles {

class Level;
struct UserId;

/// Trips between valleys and the travel backpack. A Port, provided by travel; without a provider there is
/// no friend's valley to show and nothing in the backpack.
class ValleyTravel {
public:
    /// The valley fetched for the friend-valley scene; null when there is none.
    virtual Level* FriendLevel() = 0;
    /// The friend's valley stands: its action points, its backpack and the guest-house control show.
    virtual void OnFriendValleyLoaded() = 0;
    /// In the own valley: empties the backpack, its drops flying from the hedgehog.
    virtual void PurgeBackpack() = 0;
    /// In the own valley, back from a guest's: shows that guest's house and empties the backpack there.
    virtual void ReturnFromGuest(const UserId& guest) = 0;

protected:
    ~ValleyTravel() = default;
};

/// The offers that wait for the player as the own valley opens: news, sales, puzzles, newcomer bonuses.
/// A Port; without a provider none waits.
class StartupOffers {
public:
    /// Shows them one after another, and returns at once.
    virtual void StartPendingOffers() = 0;

protected:
    ~StartupOffers() = default;
};

/// Which achievements the player has reached. A Port, provided by the achievements; without it none is.
class AchievementFacts {
public:
    virtual bool IsAchieved(std::string_view achievement) const = 0;

protected:
    ~AchievementFacts() = default;
};

}  // namespace quoffles
