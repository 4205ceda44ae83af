/*
 * Keeps the state of one guest house: which slots its level has opened, who lives in them and when
 * each guest can next be visited. The constructor fixes the number of slots, then SyncLevel finds
 * the row of the current level and opens slots up to its capacity; Upgrade goes through the same
 * step. Moving a guest in or out changes only the slot's Guest, so points and visit time stay with
 * the place and not with the person.
 */
#include "features/guest_houses/guest_house.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "board/level/level.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"

namespace quoffles::Guests {

bool GuestHouse::Slot::IsCooldown() const {
    // The comparison is strict: with NextVisitTime 1000, a clock at 999 is still in the pause and
    // one at 1000 is not.
    return NextVisitTime > Utils::ServerTime(true);
}

double GuestHouse::Slot::TimeUntilNextVisit() const {
    return NextVisitTime - Utils::ServerTime(true);
}

GuestHouse::GuestHouse(std::string name, int level, std::vector<Data::GuestHouseLevel> levels,
                       std::vector<Slot> slots)
    : m_Name(std::move(name)), m_Level(level), m_Levels(std::move(levels)), m_Slots(std::move(slots)) {
    int slotCount = 0;
    // Capacities 2, 3 and 5 give five slots, so a list of three gains two locked ones below.
    for (const Data::GuestHouseLevel& row : m_Levels) slotCount = std::max(slotCount, row.capacity);
    // SyncLevel could not find level 0 without this row. It takes m_Name because the parameter has
    // been moved from.
    m_Levels.push_back({.kind = m_Name, .level = 0, .capacity = 0, .price = {}});
    for (const Data::GuestHouseLevel& row : m_Levels) {
        m_MaxCapacity = std::max(m_MaxCapacity, row.capacity);
        m_MaxLevel = std::max(m_MaxLevel, row.level);
    }
    m_Slots.resize(static_cast<std::size_t>(slotCount), Slot::Locked());
    SyncLevel();
}

std::vector<quoffles::Guest> GuestHouse::Guests() const {
    std::vector<quoffles::Guest> guests;
    for (const Slot& slot : m_Slots) {
        if (!slot.IsLocked && slot.Guest) guests.push_back(*slot.Guest);
    }
    return guests;
}

std::optional<std::vector<NKind>> GuestHouse::GetUpgradePrice() const {
    // The search goes by level number, since the level 0 row sits last and positions do not follow
    // levels.
    const auto next = std::ranges::find(m_Levels, m_Level + 1, &Data::GuestHouseLevel::level);
    if (next == m_Levels.end()) return std::nullopt;
    return next->price;
}

void GuestHouse::Upgrade() {
    if (m_Level >= m_MaxLevel) throw std::logic_error("Can't upgrade. Max level reached");
    ++m_Level;
    SyncLevel();
}

void GuestHouse::SyncLevel() {
    const auto current = std::ranges::find(m_Levels, m_Level, &Data::GuestHouseLevel::level);
    if (current == m_Levels.end())
        throw std::invalid_argument(fmt::format("The guest house {} has no level {}", m_Name, m_Level));
    // Capacity() reads through m_Current, so the index is set before any slot is opened.
    m_Current = static_cast<std::size_t>(current - m_Levels.begin());
    // A slot that opens starts with a visit's points, and is never locked again.
    const std::size_t open = std::min(m_Slots.size(), static_cast<std::size_t>(std::max(0, Capacity())));
    for (std::size_t i = 0; i < open; ++i) {
        Slot& slot = m_Slots[i];
        if (!slot.IsLocked) continue;
        slot.IsLocked = false;
        slot.ActionPoints = kSlotActionPoints;
        slot.NextVisitTime = 0;
    }
}

bool GuestHouse::HasFreeSlots() const {
    return std::ranges::any_of(m_Slots, [](const Slot& slot) { return !slot.IsLocked && !slot.Guest; });
}

// The pointer leads into m_Slots, which is not resized after construction, so it outlasts guests
// moving in and out.
GuestHouse::Slot* GuestHouse::FindOccupiedSlot(const UserId& guestId) {
    const auto found = std::ranges::find_if(
        m_Slots, [&](const Slot& slot) { return slot.Guest && slot.Guest->id == guestId; });
    return found == m_Slots.end() ? nullptr : &*found;
}

const GuestHouse::Slot* GuestHouse::FindOccupiedSlot(const UserId& guestId) const {
    return const_cast<GuestHouse*>(this)->FindOccupiedSlot(guestId);
}

void GuestHouse::MoveIn(const LevelOwner& owner) {
    MoveIn(quoffles::Guest::FromLevelOwner(owner));
}

void GuestHouse::MoveIn(const quoffles::Guest& guest) {
    // Checked before the search for room, so inviting a resident again to a full house does not
    // throw.
    if (FindOccupiedSlot(guest.id)) return;
    const auto free =
        std::ranges::find_if(m_Slots, [](const Slot& slot) { return !slot.IsLocked && !slot.Guest; });
    if (free == m_Slots.end()) throw std::logic_error("Can't movein guest. No free space");
    // Reached only with a free slot in hand, so a refused guest is not reported to the quests.
    ActionBus::ReportToQuests(QuestAction::AC_INVITE_GUEST, m_Name, 1);
    // The newcomer takes over the slot's points and its pause between visits.
    free->Guest = guest;
}

void GuestHouse::MoveOut(const UserId& guestId) {
    if (Slot* slot = FindOccupiedSlot(guestId)) slot->Guest.reset();
}

void GuestHouse::UpdateGuest(const quoffles::Guest& guest) {
    if (Slot* slot = FindOccupiedSlot(guest.id)) slot->Guest = guest;
}

}  // namespace quoffles::Guests
