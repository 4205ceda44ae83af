#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/identity/user_id.h"
#include "core/values/nkind.h"
#include "features/guest_houses/guest_house_tables.h"
#include "features/travel/guest_visits.h"

namespace quoffles {

class LevelOwner;

namespace Guests {

/// One of the player's guest houses: a level (0 until its building is restored) and a fixed row of slots, of
/// which the level opens the first `Capacity()`. Every open slot may hold one guest, a friend whose valley
/// the player can visit from it.
class GuestHouse {
public:
    static constexpr const char* VioleteGuestHouse = "bl_violet_guest_house";
    static constexpr const char* GreenGuestHouse = "bl_green_guest_house";
    static constexpr const char* YellowGuestHouse = "bl_yellow_guest_house";

    /// The points of a slot as it opens, and after the points of a visit run out.
    static constexpr int kSlotActionPoints = 5;

    /// One place in a house.
    struct Slot {
        int ActionPoints = 0;
        /// Game-clock seconds from which the guest's valley can be visited; 0 for at once.
        double NextVisitTime = 0;
        std::optional<quoffles::Guest> Guest;
        /// Beyond the current level's capacity.
        bool IsLocked = false;
        /// The trader's trade of this guest's valley has come up; cleared on the next day.
        bool OfferLocked = false;

        /// No guest, no points, visitable at once.
        static Slot Locked() { return {.IsLocked = true}; }

        /// The next visit lies in the future of the game clock, fast-forward included.
        bool IsCooldown() const;
        /// Negative once the visit is open.
        double TimeUntilNextVisit() const;
    };

    /// `levels` are the table's rows of `name` in table order; a row of level 0 with no room is added after
    /// them. The slot count is their greatest capacity: missing slots are added locked, extra ones dropped.
    /// Throws std::invalid_argument when `level` has no row.
    GuestHouse(std::string name, int level, std::vector<Data::GuestHouseLevel> levels,
               std::vector<Slot> slots);

    const std::string& Name() const { return m_Name; }
    int Level() const { return m_Level; }
    int Capacity() const { return m_Levels[m_Current].capacity; }
    int MaxCapacity() const { return m_MaxCapacity; }
    int MaxLevel() const { return m_MaxLevel; }
    const std::vector<Slot>& Slots() const { return m_Slots; }
    /// Their number never changes; what they hold does.
    std::span<Slot> MutableSlots() { return m_Slots; }
    /// The guests of the open slots, in slot order.
    std::vector<quoffles::Guest> Guests() const;

    /// The price of the next level; none at the greatest.
    std::optional<std::vector<NKind>> GetUpgradePrice() const;
    /// Raises the level by one and opens the slots that it covers. Throws std::logic_error at the greatest.
    void Upgrade();

    /// Some open slot has nobody in it.
    bool HasFreeSlots() const;
    /// The slot of that guest; null when they do not live here.
    Slot* FindOccupiedSlot(const UserId& guestId);
    const Slot* FindOccupiedSlot(const UserId& guestId) const;

    /// Puts the owner into the first free slot, which keeps its points and times. Nothing when they already
    /// live here; throws std::logic_error when no slot is free.
    void MoveIn(const LevelOwner& owner);
    void MoveIn(const quoffles::Guest& guest);
    /// Empties that guest's slot, if they have one.
    void MoveOut(const UserId& guestId);
    /// The slot of a guest with the same id takes the fresh record.
    void UpdateGuest(const quoffles::Guest& guest);

private:
    void SyncLevel();

    std::string m_Name;
    int m_Level;
    std::vector<Data::GuestHouseLevel> m_Levels;
    std::size_t m_Current = 0;  ///< The row of the current level.
    int m_MaxCapacity = 0;
    int m_MaxLevel = 0;
    std::vector<Slot> m_Slots;
};

}  // namespace Guests
}  // namespace quoffles
