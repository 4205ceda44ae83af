#pragma once

#include <optional>
#include <vector>

#include "core/clock/timed_service.h"
#include "core/values/nkind.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/tasks/task.h"

namespace quoffles {

namespace Data {
struct TigerReferencesItem;
}
struct SaveParticipant;

/// The tiger's timed exchange: slots that each ask for some of one kind and pay tiger coins, and a chest of
/// loot once every slot is traded. An exchange lasts its set time and is then dropped, traded or not; the
/// next one is drawn only when the tiger's dialog asks for one while none runs.
///
/// It keeps its state in "tiger_house.sv" through the save participants and writes nothing by itself. Its
/// clock is the game clock without the admin fast-forward, which moves the end times instead. The own
/// valley's scene holds it.
class TigerHouseService final : public TimedService<TigerHouseService> {
public:
    TigerHouseService()
        : TimedService("The tiger's exchange starts afresh, since its save could not be read") {}

    static constexpr char bl_tiger[] = "bl_tiger";

    enum class CompleteSlotErrorType { Unset = 0, NotEnoughResources = 1, Other = 2 };

    struct ExchangeSlotSD {
        bool isCompleted = false;
        /// What the player hands over.
        NKind price;
        /// Always tiger coins.
        NKind reward;

        void Members(JsonMembers& m);
    };

    struct ExchangeSD {
        /// In the order drawn; a slot's index is its place.
        std::optional<std::vector<ExchangeSlotSD>> slots;
        /// In the service's clock.
        int endTime = 0;

        /// Logs and answers false for an exchange without slots.
        bool IsAllSlotsCompleted() const;
        bool IsTimeOver(int currentTime) const { return currentTime >= endTime; }
        int CompletedSlotsCount() const;
        /// Marks the slot traded when it is open, the time runs and `isEnoughResources` says yes for it.
        std::optional<CompleteSlotErrorType> CompleteSlot(
            int index, int currentTime, const std::function<bool(const NKind&)>& isEnoughResources);

        void Members(JsonMembers& m);
    };

    /// The record of "tiger_house.sv" and the member "tiger_house" of the whole-valley record. The service
    /// keeps at most one exchange, the first.
    struct SerializationData {
        std::optional<std::vector<ExchangeSD>> activeExchanges;

        /// Logs and answers false for none.
        bool Add(const ExchangeSD* exchange);
        /// Removes this very record, never an equal one. Logs and answers false when it is not there.
        bool Remove(const ExchangeSD* exchange);

        void Members(JsonMembers& m);
    };

    /// The game clock without the admin fast-forward, in whole seconds.
    static int CurrentTime();

    const std::vector<ExchangeSD>& ActiveExchanges() const;
    /// The first exchange, or null.
    const ExchangeSD* ActiveExchange() const;
    /// The chest of the exchange whose last slot was just traded, until the player takes it; lost on a
    /// restart, when it has long been credited.
    const std::optional<std::vector<NKind>>& CurChestRewards() const { return m_CurChestRewards; }
    void ResetCurChestRewards() { m_CurChestRewards.reset(); }
    /// Seconds left of the running exchange.
    std::optional<int> GetActiveExchangeRemainingTime() const;

    /// Draws an exchange when none runs, and answers whether it did; `exchange` gets the running one.
    bool TryGenerateExchange(const ExchangeSD*& exchange);
    /// Trades a slot of the running exchange: takes its price, pays its coins and, for the last slot, the
    /// chest. Answers the refusal, if any, and changes nothing then.
    std::optional<CompleteSlotErrorType> CompleteSlot(int slotIndex, bool fireEvent,
                                                      bool visualizeFinishReward);

    /// The live record.
    SerializationData& GetSerializationData() { return m_Data; }
    const SerializationData& GetSerializationData() const { return m_Data; }
    void Save() const { Save(m_Data); }
    static void Save(const SerializationData& data);
    /// Throws what reading threw, after taking an empty record in place of the bad one.
    void Load() override;
    /// Deletes the save text and loads again: an empty record.
    void Clear();
    /// How the tiger's house is saved. A whole-valley record without it gives an empty one.
    static SaveParticipant Participant();

    /// One check of the running exchange, as the loop makes it each second: an exchange whose time is over
    /// goes.
    void CheckActiveExchanges();

    /// Raised with the exchange that was added, removed or traded, and with null after a fast-forward. The
    /// pointer lasts for the raise alone.
    Signal<const ExchangeSD*> evActiveExchangesChanged;

private:
    /// Draws an exchange from the rows whose goods the player may be asked for now. Data that leaves too few
    /// rows, or weights of 0, gives fewer slots, and a loot box missing from its table gives no chest reward.
    ExchangeSD GenerateNewExchange(int currentTime) const;
    void AddActiveExchange(const ExchangeSD& exchange);
    void RemoveActiveExchange(const ExchangeSD* exchange);
    void BeforeLoad() override;
    void OnTimeFastForwarded(int seconds) override;
    void CheckOnce() override { CheckActiveExchanges(); }
    const Data::TigerReferencesItem* References() const;

    SerializationData m_Data;
    bool m_Loaded = false;
    std::optional<std::vector<NKind>> m_CurChestRewards;
};

}  // namespace quoffles
