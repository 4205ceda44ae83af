#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/cost.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/scene/singleton.h"
#include "features/guest_houses/guest_house.h"
#include "features/travel/friend_valleys.h"
#include "features/travel/guest_visits.h"
#include "features/travel/travel_offers.h"
#include "objects/buildings/building_ports.h"
#include "quests/engine/quest_ports.h"
#include "save/game_state/save_participant.h"

namespace quoffles {

struct Session;

namespace Guests {

/// The player's three guest houses, always in the order violet, green, yellow, which every search follows.
///
/// It keeps them in "guest_houses.sv" through the save participants, clears the trader's offer locks at the
/// first session of each day, and serves the ports through which buildings, quests, journeys and the
/// trader reach the houses. Both valleys' scenes hold it: the player invites friends in their valleys and
/// spends the slots' points there.
class GuestHousesService final : public Singleton<GuestHousesService>,
                                 public GuestHouses,
                                 public GuestHouseFacts,
                                 public GuestHouseVisits,
                                 public GuestOfferLock {
public:
    using Slot = GuestHouse::Slot;

    /// Seconds from a visit whose points ran out to the next one.
    static constexpr double kVisitPause = 86400;

    /// A saved guest, with the member names of "guest_houses.sv".
    struct GuestRecord {
        UserId ID;
        std::string Nickname;
        std::string Hat;
        std::string Vest;
        std::string Boots;
        int Level = 0;
        int Comfort = 0;

        void Members(JsonMembers& m);
    };

    /// The record of one house in "guest_houses.sv" and in the member "guest_houses" of the whole valley.
    struct GuestHouseSerializationData {
        struct Slot {
            std::optional<std::string> guestId;  ///< The UserId's text form; null for an empty slot.
            std::optional<GuestRecord> guest;    ///< Null for a built-in friend, who is found by guestId.
            int points = 0;
            double nextVisit = 0;
            bool locked = false;
            bool offerLocked = false;

            void Members(JsonMembers& m);
        };

        std::string kind;
        int level = 0;
        std::vector<Slot> slots;

        void Members(JsonMembers& m);
    };
    using SerializationData = std::vector<GuestHouseSerializationData>;

    GuestHousesService(const Data::GuestHouseLevels& levels, const Data::FriendValleys& friendValleys)
        : m_GuestHouseLevelsData(&levels), m_InternalFriendValleys(&friendValleys) {}

    std::span<GuestHouse> GetGuestHouses() { return m_GuestHouses; }
    std::span<const GuestHouse> GetGuestHouses() const { return m_GuestHouses; }

    GuestHouse* FindGuestHouse(std::string_view kind);
    GuestHouse* FindHouseWithGuest(const UserId& userId);
    Slot* FindSlotWithGuest(const UserId& userId);
    /// The first open slot, in `house` only when one is given, that holds a guest who is not in `exclude` and
    /// whose visit is open now. Points are not asked: a slot whose points run out pauses at once.
    Slot* FindSlotWithAvailableActionPoints(const GuestHouse* house, std::span<const UserId> exclude);
    /// The houses whose buildings are restored, in order.
    std::vector<GuestHouse*> RepairedHouses();

    /// Pays the next level's price, or opens the dialog of what is missing and changes nothing. True when the
    /// house went up a level. Throws std::logic_error at the greatest level.
    bool UpgradeGuestHouse(GuestHouse& house);
    /// The next level's price of that house; empty at the greatest level and for no house.
    Cost UpgradePriceGuestHouse(std::string_view kind) const;

    SerializationData GetSerializationData() const;
    static void Save(const SerializationData& data);
    /// How the houses take part in saving. A whole-valley record without them leaves the save as it is.
    static SaveParticipant Participant();
    /// Forgets the houses: deletes the save and loads afresh.
    void Clear();

    /// A house, a slot or a guest changed, so there is something to save and to show.
    Signal<> evGuestHousesChanged;

    // ---- GuestHouses
    std::vector<GuestHouseState> Houses() const override;
    std::optional<int> HouseLevel(std::string_view buildingKind) const override;
    void Upgrade(std::string_view buildingKind) override;

    // ---- GuestHouseFacts
    int GuestCount(std::string_view houseKind) const override;

    // ---- GuestHouseVisits
    bool HasRepairedHouses() const override;
    std::optional<std::string> HouseOfGuest(const UserId& user) const override;
    std::optional<int> SlotActionPoints(const UserId& user) const override;
    void SetSlotActionPoints(const UserId& user, int points, std::optional<double> nextVisitTime) override;
    std::optional<quoffles::Guest> FindGuestWithAvailableActionPoints(const UserId& exclude) const override;
    void UpdateGuest(const quoffles::Guest& guest) override;
    bool MoveIn(const LevelOwner& owner) override;
    void MoveOut(const UserId& user) override;

    // ---- GuestOfferLock
    bool LockOffer(const UserId& guest) override;

private:
    void OnAwake() override;
    void Start() override;

    void Load();
    void AddHouse(std::string_view kind, const GuestHouseSerializationData* record);
    Slot LoadSlot(const GuestHouseSerializationData::Slot& saved) const;
    quoffles::Guest InternalGuest(const UserId& id) const;
    void OnSessionStarted(const Session& session);
    void Changed();

    const Data::GuestHouseLevels* m_GuestHouseLevelsData;
    const Data::FriendValleys* m_InternalFriendValleys;
    std::vector<GuestHouse> m_GuestHouses;
};

}  // namespace Guests
}  // namespace quoffles
