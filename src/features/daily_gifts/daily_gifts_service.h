#pragma once

#include <optional>
#include <string>

#include "core/data/rewards/gifts.h"
#include "core/values/nkind.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// The free gift that the player may take every 18 hours. Gifts come in chains of the table DailyGifts,
/// given one at a time: the first chain is "ch_first_sheep", and each later one is drawn by weight, never
/// the chain just finished. A rewarded video doubles the gift on offer once, before it is taken.
///
/// It keeps the chain, the gift on offer and the time of the last gift in "daily_gifts.sv", through the save
/// participants, and tells DailyGiftAvailability whether a gift waits, for the HUD's button. The bank shows
/// the gifts and takes them. The own valley's scene holds it, with the table.
class DailyGiftsService final : public Singleton<DailyGiftsService> {
public:
    /// Seconds after a gift during which no other can be taken, this one included.
    static constexpr int GIFT_COOLDOWN = 64800;
    /// Seconds between two looks at the clock while the next gift is not yet due.
    static constexpr double kAvailabilityCheckPeriod = 60;
    static constexpr const char* kFirstChain = "ch_first_sheep";

    /// The record of "daily_gifts.sv" and the member "daily_gifts" of the whole-valley record.
    struct SerializationData {
        std::string chainKind;
        std::string nextChainKind;
        int chainGiftIndex = 0;
        double timestamp = 0;
        std::optional<NKind> receivedGift;
        std::optional<NKind> currentGift;

        void Members(JsonMembers& m);
    };

    explicit DailyGiftsService(const Data::DailyGifts& gifts) : m_DailyGifts(&gifts) {}

    /// More than GIFT_COOLDOWN seconds of the game clock, fast-forward included, since the last gift.
    bool canTakeGift() const;
    /// The gift on offer, doubled once a video has doubled it.
    const NKind& currentGift() const { return m_CurrentGift; }
    /// The gift last taken, with the count it was given with. Throws std::logic_error before the first.
    const NKind& previousGift() const;
    /// The gift on offer as its chain has it, undoubled.
    const NKind& CalculatedCurrentGift() const;
    /// The gift last taken as its chain has it.
    const NKind& CalculatedPreviousGift() const;
    /// The gift after the one on offer.
    const NKind& nextGift() const;

    /// Gives the gift on offer and moves the chain on. Throws std::runtime_error, and changes nothing, while
    /// no gift can be taken.
    void ReceiveDailyGift();
    /// The gift on offer keeps its kind and is given `amount` times: twice its chain's count after a video.
    void UpdateCurrentGiftAmount(int amount);

    /// `handler` hears at once whether a gift can be taken, and then at each change; the connection dies
    /// with `owner`.
    Connection SubscribeAvailability(const Object& owner, std::function<void(bool)> handler);

    SerializationData GetSerializationData() const;
    /// Writes the record; the previous text stays while there is none.
    static void Save(const SerializationData& data);
    /// Deletes the save and starts afresh: the first chain's first gift, at once.
    void Clear();

    // What the chains are at.
    const Data::DailyGift& CurrentChain() const { return *m_CurrentChain; }
    const Data::DailyGift& NextChain() const { return *m_NextChain; }
    int ChainGiftIndex() const { return m_ChainGiftIndex; }
    double GiftTimestamp() const { return m_GiftTimestamp; }

    /// Raised with canTakeGift whenever it is announced: after a gift is taken, and when the next is due.
    Signal<bool> evChangeDailyGiftAvailable;
    /// A gift was taken or the one on offer was doubled, so there is something to save.
    Signal<> evGiftChanged;

private:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

    bool currentChainCompleted() const;
    /// The row "ch_first_sheep" when `first`; else a row drawn by weight, `excludeChain` never.
    const Data::DailyGift& GetNextChain(std::string_view excludeChain, bool first) const;
    void Load();
    void LoadSaved();
    void FreshStart();
    void ChangeDailyGiftAvailable();
    Routine WaitForGift();

    const Data::DailyGifts* m_DailyGifts;
    const Data::DailyGift* m_CurrentChain = nullptr;
    const Data::DailyGift* m_NextChain = nullptr;
    int m_ChainGiftIndex = 0;
    double m_GiftTimestamp = 0;
    std::optional<NKind> m_ReceivedGift;
    NKind m_CurrentGift;
    Task<> m_Waiting;
};

}  // namespace quoffles
