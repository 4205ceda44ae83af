/*
 * Rebuilds the guest houses from the save and the level table when the service awakes, then
 * answers searches and applies changes to that one list. Levels, guests, visit times and offer
 * locks change in memory, and a shared notification then tells listeners and marks the scene
 * dirty. The list is turned into save records on request, and writing those records to the file is
 * a separate step that does not touch the houses in memory. Pointers handed out by the searches
 * point into the list, so they must not be kept across a reload.
 */
#include "features/guest_houses/guest_houses_service.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

#include "board/level/level.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/session/session_service.h"
#include "core/storage/save_path.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "objects/scene/game_scene_port.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"

namespace quoffles::Guests {
namespace {

// Loading walks this list and not the save, so it decides which houses exist and in what order. A
// saved house whose kind is not listed here is dropped at the next load.
constexpr const char* kHouseOrder[] = {GuestHouse::VioleteGuestHouse, GuestHouse::GreenGuestHouse,
                                       GuestHouse::YellowGuestHouse};

std::string Path() {
    return Utils::ToSavePath(SF_GUEST_HOUSES);
}

double Now() {
    return Utils::ServerTime(true);
}

// Missing, empty and whitespace-only text all count as blank. The cast matters because
// std::isspace is undefined for negative values, which a plain char can hold for non-ASCII text.
bool IsBlank(const std::optional<std::string>& text) {
    return !text ||
           std::ranges::all_of(*text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

// The quoted names are the keys inside the save, so renaming one would cut existing saves off from
// that value.
void GuestHousesService::GuestRecord::Members(JsonMembers& m) {
    m("ID", ID);
    m("Nickname", Nickname);
    m("Hat", Hat);
    m("Vest", Vest);
    m("Boots", Boots);
    m("Level", Level);
    m("Comfort", Comfort);
}

void GuestHousesService::GuestHouseSerializationData::Slot::Members(JsonMembers& m) {
    m("guestId", guestId);
    m("guest", guest);
    m("points", points);
    m("nextVisit", nextVisit);
    m("locked", locked);
    m("offerLocked", offerLocked);
}

void GuestHousesService::GuestHouseSerializationData::Members(JsonMembers& m) {
    m("kind", kind);
    m("level", level);
    m("slots", slots);
}

// ---- Life

void GuestHousesService::OnAwake() {
    // The houses are loaded before the ports are provided, so whoever reaches them through a port
    // finds the list filled.
    Load();
    Port<GuestHouses>::Provide(*this);
    Port<GuestHouseFacts>::Provide(*this);
    Port<GuestHouseVisits>::Provide(*this);
    Port<GuestOfferLock>::Provide(*this);
}

// The session service starts its first session in its own Start, so the sessions are watched from here on;
// one that is already running is handled at once.
void GuestHousesService::Start() {
    if (const auto& sessions = SessionService::Instance())
        sessions->WatchSessions(*this, [this](const Session& session) { OnSessionStarted(session); });
}

void GuestHousesService::OnSessionStarted(const Session& session) {
    // Only the offer locks are reset here. Points and visit times run on across days.
    if (!session.IsNextDaySession()) return;
    for (GuestHouse& house : m_GuestHouses) {
        for (Slot& slot : house.MutableSlots()) slot.OfferLocked = false;
    }
    Changed();
}

// Call this after the last change of an operation, since listeners may read the houses at once.
// Without a scene the signal is still raised and only the dirty mark is skipped.
void GuestHousesService::Changed() {
    evGuestHousesChanged.RaiseGuarded();
    if (const auto& scene = Port<IGameScene>::Get()) scene->SetDirty();
}

// ---- Finding

GuestHouse* GuestHousesService::FindGuestHouse(std::string_view kind) {
    const auto found = std::ranges::find(m_GuestHouses, kind, &GuestHouse::Name);
    // The pointer leads into m_GuestHouses and dangles once Load rebuilds the list, as Clear does.
    return found == m_GuestHouses.end() ? nullptr : &*found;
}

GuestHouse* GuestHousesService::FindHouseWithGuest(const UserId& userId) {
    const auto found = std::ranges::find_if(
        m_GuestHouses, [&](const GuestHouse& house) { return house.FindOccupiedSlot(userId); });
    return found == m_GuestHouses.end() ? nullptr : &*found;
}

GuestHouse::Slot* GuestHousesService::FindSlotWithGuest(const UserId& userId) {
    GuestHouse* house = FindHouseWithGuest(userId);
    return house ? house->FindOccupiedSlot(userId) : nullptr;
}

GuestHouse::Slot* GuestHousesService::FindSlotWithAvailableActionPoints(const GuestHouse* house,
                                                                        std::span<const UserId> exclude) {
    // The time is read once, so that all slots are measured against the same moment.
    const double now = Now();
    for (GuestHouse& candidate : m_GuestHouses) {
        // Houses are compared by address, so a copy of a house would match nothing. Null searches
        // them all.
        if (house && &candidate != house) continue;
        for (Slot& slot : candidate.MutableSlots()) {
            // A visit is open from the very second it falls due: with now at 1000, a slot due at
            // 1000 passes and one due at 1001 is skipped.
            if (slot.IsLocked || !slot.Guest || slot.NextVisitTime > now) continue;
            if (std::ranges::find(exclude, slot.Guest->id) != exclude.end()) continue;
            return &slot;
        }
    }
    return nullptr;
}

std::vector<GuestHouse*> GuestHousesService::RepairedHouses() {
    std::vector<GuestHouse*> houses;
    for (GuestHouse& house : m_GuestHouses) {
        // Level 0 is a house not yet restored.
        if (house.Level() > 0) houses.push_back(&house);
    }
    return houses;
}

// ---- Upgrades

bool GuestHousesService::UpgradeGuestHouse(GuestHouse& house) {
    // No price means that no level is left, which differs from a next level whose price list is
    // empty and can still be reached.
    const std::optional<std::vector<NKind>> price = house.GetUpgradePrice();
    if (!price) throw std::logic_error("Can't upgrade. Max level reached");
    Player* player = Player::Instance().Get();
    if (!player) throw std::logic_error("The guest house has nobody to pay for it");
    // Payment comes before the level rises, so a refusal leaves the house, the quests and the save
    // untouched.
    if (!player->TakeOrShowMissing(*price, Visualize::Yes)) return false;
    house.Upgrade();
    ActionBus::ReportToQuests(QuestAction::AC_UPGRADE_GUEST_HOUSE, house.Name(), 1);
    Changed();
    return true;
}

Cost GuestHousesService::UpgradePriceGuestHouse(std::string_view kind) const {
    const auto found = std::ranges::find(m_GuestHouses, kind, &GuestHouse::Name);
    if (found == m_GuestHouses.end()) return Cost::Empty();
    // The greatest level has no price, which becomes an empty list here, where UpgradeGuestHouse
    // throws instead.
    return Cost(found->GetUpgradePrice().value_or(std::vector<NKind>{}));
}

// ---- Saving

GuestHousesService::SerializationData GuestHousesService::GetSerializationData() const {
    SerializationData data;
    for (const GuestHouse& house : m_GuestHouses) {
        GuestHouseSerializationData& record = data.emplace_back();
        record.kind = house.Name();
        record.level = house.Level();
        for (const Slot& slot : house.Slots()) {
            GuestHouseSerializationData::Slot& saved = record.slots.emplace_back();
            // An occupied slot gets both the id text and the full record, built-in friends
            // included. An empty slot leaves both unset, which LoadSlot reads back as free.
            if (slot.Guest) {
                const quoffles::Guest& guest = *slot.Guest;
                saved.guestId = guest.id.userId();
                saved.guest = GuestRecord{guest.id,    guest.nickname, guest.hat,    guest.vest,
                                          guest.boots, guest.level,    guest.comfort};
            }
            saved.points = slot.ActionPoints;
            saved.nextVisit = slot.NextVisitTime;
            saved.locked = slot.IsLocked;
            saved.offerLocked = slot.OfferLocked;
        }
    }
    return data;
}

void GuestHousesService::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

SaveParticipant GuestHousesService::Participant() {
    SaveParticipant participant = SaveParticipant::Of<GuestHousesService>();
    participant.replace = [](const Json& member) {
        // The member is parsed before anything is written, so one that fails to parse leaves the
        // file as it was. The houses in memory stay the same until Load runs.
        if (!member.IsNull()) Save(FromJson<SerializationData>(member));
    };
    return participant;
}

void GuestHousesService::Clear() {
    // The file must go first, or Load would bring the old houses straight back.
    FileCrypt::DeleteIfExists(Path());
    Load();
    Changed();
}

// ---- Loading

void GuestHousesService::Load() {
    m_GuestHouses.clear();
    // Room for all houses up front keeps them from being moved while the list grows.
    m_GuestHouses.reserve(std::size(kHouseOrder));
    SerializationData saved;
    try {
        if (FileCrypt::Exists(Path()))
            saved = FromJsonText<SerializationData>(FileCrypt::ReadAllText(Path()));
    } catch (const std::exception& error) {
        // An unreadable save leaves the houses as on a new farm.
        Log::Warning("The guest houses start afresh, since their save could not be read: {}", error.what());
        saved.clear();
    }
    for (const char* kind : kHouseOrder) {
        // The first record of a kind wins if the save holds several. A house without a record
        // starts at level 0 with no saved slots.
        const auto record =
            std::ranges::find(saved, std::string_view(kind), &GuestHouseSerializationData::kind);
        AddHouse(kind, record == saved.end() ? nullptr : &*record);
    }
}

void GuestHousesService::AddHouse(std::string_view kind, const GuestHouseSerializationData* record) {
    std::vector<Data::GuestHouseLevel> levels;
    for (const Data::GuestHouseLevel* row : m_GuestHouseLevelsData->RowsOf(kind)) levels.push_back(*row);
    // This is thrown outside the try block of Load, so missing table rows stop the loading and are
    // not mistaken for an unreadable save.
    if (levels.empty())
        throw std::runtime_error(fmt::format("The guest house levels have no row of {}", kind));
    int slotCount = 0;
    int maxLevel = 0;
    for (const Data::GuestHouseLevel& row : levels) {
        // The slots are counted for the greatest level, not the current one: capacities 1, 2 and 4
        // over levels 1 to 3 give a slotCount of 4 and a maxLevel of 3.
        slotCount = std::max(slotCount, row.capacity);
        maxLevel = std::max(maxLevel, row.level);
    }
    std::vector<Slot> slots;
    int level = 0;
    if (record) {
        // Saved slots beyond the table's greatest capacity are dropped: with 5 saved and a
        // slotCount of 4, slots 0 to 3 are read.
        for (std::size_t j = 0; j < record->slots.size() && j < static_cast<std::size_t>(slotCount); ++j) {
            try {
                slots.push_back(LoadSlot(record->slots[j]));
            } catch (const std::exception& error) {
                // One guest that cannot be found again is let go, so that the house keeps its level and
                // its other guests.
                Log::Error("The guest of slot {} of {} is let go: {}", j, kind, error.what());
                const GuestHouseSerializationData::Slot& saved = record->slots[j];
                // The slot stays open but empty, with its points, visit time and offer lock kept.
                // A locked slot does not get here, as LoadSlot returns it before anything that can
                // fail.
                slots.push_back({.ActionPoints = saved.points,
                                 .NextVisitTime = saved.nextVisit,
                                 .OfferLocked = saved.offerLocked});
            }
        }
        // A level that the table no longer has keeps the greatest that it has.
        level = std::clamp(record->level, 0, maxLevel);
        // With a greatest level of 5, a saved 7 becomes 5 and a saved -1 becomes 0, and both are
        // logged.
        if (level != record->level)
            Log::Warning("The guest house {} was saved at level {}, and is at {}", kind, record->level,
                         level);
    }
    m_GuestHouses.emplace_back(std::string(kind), level, std::move(levels), std::move(slots));
}

GuestHouse::Slot GuestHousesService::LoadSlot(const GuestHouseSerializationData::Slot& saved) const {
    // A locked slot ignores whatever else its record holds.
    if (saved.locked) return Slot::Locked();
    Slot slot{
        .ActionPoints = saved.points, .NextVisitTime = saved.nextVisit, .OfferLocked = saved.offerLocked};
    // The id decides whether the slot is occupied: with a blank one, a guest record beside it is
    // ignored.
    if (IsBlank(saved.guestId)) return slot;
    if (saved.guest) {
        const GuestRecord& guest = *saved.guest;
        slot.Guest = quoffles::Guest{guest.ID,    guest.Nickname, guest.Hat,    guest.Vest,
                                     guest.Boots, guest.Level,    guest.Comfort};
    } else {
        // With an id alone, the guest has to be rebuilt from the table of built-in friends. Other
        // networks' guests are not in it, so they are refused, and AddHouse then empties the slot.
        const UserId id = UserId::FromText(*saved.guestId);
        if (id.network != UserId::kInternalNetwork)
            throw std::runtime_error("Only internal guests can be null in slots");
        slot.Guest = InternalGuest(id);
    }
    // A pause longer than the longest there is came from a clock that ran ahead.
    const double now = Now();
    // With now at 1,000,000 the latest believable time is 1,086,400. A saved 1,100,000 is set to
    // 1,000,000, which opens the visit at once, while 1,050,000 is kept.
    if (slot.NextVisitTime > now + kVisitPause) slot.NextVisitTime = now;
    return slot;
}

quoffles::Guest GuestHousesService::InternalGuest(const UserId& id) const {
    for (const Data::FriendValley& row : m_InternalFriendValleys->Items()) {
        // Only the id part is compared, so the caller must have checked the network first, as
        // LoadSlot does.
        if (row.id == id.id) {
            return {UserId(row.id, UserId::kInternalNetwork),
                    row.nickname,
                    row.hat,
                    row.vest,
                    "",
                    row.level,
                    row.comfort};
        }
    }
    throw std::runtime_error(fmt::format("No built-in friend valley has the id {}", id.id));
}

// ---- The ports

std::vector<GuestHouseState> GuestHousesService::Houses() const {
    std::vector<GuestHouseState> states;
    states.reserve(m_GuestHouses.size());
    for (const GuestHouse& house : m_GuestHouses)
        states.push_back({.name = house.Name(), .level = house.Level(), .maxLevel = house.MaxLevel()});
    return states;
}

std::optional<int> GuestHousesService::HouseLevel(std::string_view buildingKind) const {
    const auto found = std::ranges::find(m_GuestHouses, buildingKind, &GuestHouse::Name);
    // No value means that there is no such house, while 0 means one that is not restored yet.
    if (found == m_GuestHouses.end()) return std::nullopt;
    return found->Level();
}

void GuestHousesService::Upgrade(std::string_view buildingKind) {
    GuestHouse* house = FindGuestHouse(buildingKind);
    if (!house) throw std::invalid_argument(fmt::format("There is no guest house {}", buildingKind));
    // This raises the level without taking a price or reporting to quests, unlike
    // UpgradeGuestHouse.
    house->Upgrade();
    Changed();
}

int GuestHousesService::GuestCount(std::string_view houseKind) const {
    const auto found = std::ranges::find(m_GuestHouses, houseKind, &GuestHouse::Name);
    return found == m_GuestHouses.end() ? 0 : static_cast<int>(found->Guests().size());
}

bool GuestHousesService::HasRepairedHouses() const {
    return std::ranges::any_of(m_GuestHouses, [](const GuestHouse& house) { return house.Level() > 0; });
}

std::optional<std::string> GuestHousesService::HouseOfGuest(const UserId& user) const {
    // The search is not const because it hands out a changeable house. The cast is sound as long
    // as the result is only read here.
    const GuestHouse* house = const_cast<GuestHousesService*>(this)->FindHouseWithGuest(user);
    if (!house) return std::nullopt;
    return house->Name();
}

std::optional<int> GuestHousesService::SlotActionPoints(const UserId& user) const {
    const Slot* slot = const_cast<GuestHousesService*>(this)->FindSlotWithGuest(user);
    if (!slot) return std::nullopt;
    return slot->ActionPoints;
}

void GuestHousesService::SetSlotActionPoints(const UserId& user, int points,
                                             std::optional<double> nextVisitTime) {
    Slot* slot = FindSlotWithGuest(user);
    if (!slot) return;
    slot->ActionPoints = points;
    // Without a new time the slot keeps the one it has, so points can change without moving the
    // next visit.
    if (nextVisitTime) slot->NextVisitTime = *nextVisitTime;
    Changed();
}

std::optional<quoffles::Guest> GuestHousesService::FindGuestWithAvailableActionPoints(
    const UserId& exclude) const {
    // The search takes a span, which only refers to this array, so the array has to outlive the
    // call.
    const UserId excluded[] = {exclude};
    const Slot* slot =
        const_cast<GuestHousesService*>(this)->FindSlotWithAvailableActionPoints(nullptr, excluded);
    if (!slot) return std::nullopt;
    // The search passes over empty slots, so a slot it finds holds a guest.
    return slot->Guest;
}

void GuestHousesService::UpdateGuest(const quoffles::Guest& guest) {
    GuestHouse* house = FindHouseWithGuest(guest.id);
    if (!house) return;
    house->UpdateGuest(guest);
    Changed();
}

bool GuestHousesService::MoveIn(const LevelOwner& owner) {
    // Someone who already lives in a house counts as moved in, which prevents a second slot for
    // the same guest. Nothing changes, so nothing is announced.
    if (FindHouseWithGuest(owner.ID())) return true;
    for (GuestHouse* house : RepairedHouses()) {
        // The first restored house with room takes the guest: if violet is full and green has a
        // free slot, green does.
        if (!house->HasFreeSlots()) continue;
        house->MoveIn(owner);
        Changed();
        return true;
    }
    return false;
}

void GuestHousesService::MoveOut(const UserId& user) {
    GuestHouse* house = FindHouseWithGuest(user);
    if (!house) return;
    house->MoveOut(user);
    Changed();
}

bool GuestHousesService::LockOffer(const UserId& guest) {
    Slot* slot = FindSlotWithGuest(guest);
    // Only the first call for a guest succeeds. Later ones return false until the lock is cleared,
    // and so does a call for someone who lives in no house.
    if (!slot || slot->OfferLocked) return false;
    slot->OfferLocked = true;
    Changed();
    return true;
}

}  // namespace quoffles::Guests
