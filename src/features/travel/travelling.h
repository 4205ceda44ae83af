#pragma once

#include <array>
#include <memory>
#include <optional>

#include "board/level/level.h"
#include "core/properties/persistent_int_property.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "features/travel/guest_visits.h"

namespace quoffles {

class Backpack;
class IFriendLevelProvider;
class IStorage;
struct Session;
class TravelOffers;
struct TravelOffer;
namespace Data {
struct TravelOffersData;
}

/// Every trip to another valley: a journey from the travel map for kcal, the next random valley for free,
/// or a visit to a guest of the guest houses. It keeps the valley being visited for the scene
/// "friend_farm", and the travelling trader's day. A service of the scene "shared".
///
/// A journey is read, fetched and only then paid and counted, so a failed one costs nothing. Each of the
/// three leaves `FriendLevel` and `Guest` as they were when it fails.
class Travelling final : public Singleton<Travelling> {
public:
    /// The kcal of a journey by the number made today; from the 25th on, each costs the last.
    static constexpr std::array<int, 25> kRequiredProvision = {
        1, 2, 3, 5, 8, 10, 12, 15, 18, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 125, 150, 175, 200};
    /// The friend-farm action points of a journey's valley.
    static constexpr int kFriendFarmActionPoints = 5;
    /// The key of `Travels` in the player's storage.
    static constexpr char kTravelsKey[] = "TRAVELS";

    /// The storage, the provider, the backpack and the table must outlive it. The trader's offers are made
    /// over the backpack and the table.
    Travelling(IStorage& storage, IFriendLevelProvider& provider, Backpack& backpack,
               const Data::TravelOffersData& offers);
    ~Travelling() override;

    /// The kcal that the next journey costs.
    int KCalsRequiredForTraveling() const;

    /// Pays and travels to a random valley. Fails with NotEnoughResourcesException, naming "kcal" and the
    /// cost, when the player has too little; with std::runtime_error when no valley could be found.
    Task<> BeginJourney();
    /// Travels to the next random valley without paying. Fails as BeginJourney does.
    Task<> ContinueJourney();
    /// Travels to the valley of that guest, with the action points of the guest's slot.
    Task<> VisitGuest(Guest guest);
    /// Switches to that valley, which counts as a visit of a random one.
    void TravelFarm(std::shared_ptr<Level> level);

    /// The trader's offer for the valley being visited; none when the trader brings nothing.
    std::optional<TravelOffer> GetOffer();

    /// Journeys started since the last daily reset.
    PersistentIntProperty& Travels() { return *m_Travels; }
    /// The valley being visited or about to be shown; null when there is none.
    Level* FriendLevel() const { return m_FriendLevel.get(); }
    /// The guest being visited; none on a journey.
    const std::optional<quoffles::Guest>& Guest() const { return m_Guest; }
    TravelOffers& Offers() { return *m_Offers; }

private:
    void Start() override;
    void OnSessionStarted(const Session& session);
    Task<std::shared_ptr<Level>> FetchRandomLevel();

    IStorage* m_Storage;
    IFriendLevelProvider* m_FriendLevelProvider;
    std::unique_ptr<TravelOffers> m_Offers;
    std::optional<PersistentIntProperty> m_Travels;
    std::shared_ptr<Level> m_FriendLevel;
    /// The valley that is still on the screen while the next one comes, kept until that one is replaced.
    std::shared_ptr<Level> m_LeavingLevel;
    std::optional<quoffles::Guest> m_Guest;
};

}  // namespace quoffles
