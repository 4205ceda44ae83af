#pragma once

#include <optional>
#include <string>

#include "core/identity/user_id.h"
#include "engine/base/port.h"

namespace quoffles {

class LevelOwner;

/// A friend who lives in one of the player's guest houses, as the house keeps them.
struct Guest {
    UserId id;
    std::string nickname;
    std::string hat;
    std::string vest;
    std::string boots;
    int level = 0;
    int comfort = 0;

    /// The guest as their valley shows them now.
    static Guest FromLevelOwner(const LevelOwner& owner);
};

/// The guest houses, as far as visits go. A Port, provided by the guest houses; without it no house is
/// built and nobody lives in one, so there are no guests to visit.
///
/// A guest has a slot in a house, with the action points left for the next visit and the time from which
/// a visit is open again.
class GuestHouseVisits {
public:
    /// A guest house has been built.
    virtual bool HasRepairedHouses() const = 0;
    /// The building kind of the house where that user lives; none when they live in none.
    virtual std::optional<std::string> HouseOfGuest(const UserId& user) const = 0;
    /// The action points of that user's slot; none when they have no slot.
    virtual std::optional<int> SlotActionPoints(const UserId& user) const = 0;
    /// Sets the action points of that user's slot and, when given, the game-clock time from which the next
    /// visit is open. Nothing when they have no slot.
    virtual void SetSlotActionPoints(const UserId& user, int points, std::optional<double> nextVisitTime) = 0;
    /// The first guest, other than `exclude`, whose slot is open for a visit now.
    virtual std::optional<Guest> FindGuestWithAvailableActionPoints(const UserId& exclude) const = 0;
    /// Replaces the record of the guest of that id in their slot.
    virtual void UpdateGuest(const Guest& guest) = 0;
    /// Moves the owner into the first repaired house with a free slot; false when there is none.
    virtual bool MoveIn(const LevelOwner& owner) = 0;
    /// Empties that user's slot.
    virtual void MoveOut(const UserId& user) = 0;

protected:
    ~GuestHouseVisits() = default;
};

}  // namespace quoffles
