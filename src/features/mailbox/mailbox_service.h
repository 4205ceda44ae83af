#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "features/mailbox/mailbox_records.h"
#include "features/social/user_info.h"
#include "quests/engine/quest_ports.h"
#include "ui/floating/fade_away.h"

namespace quoffles {

class ISocialNetwork;

namespace Quests {
class Quest;
}

/// The gifts that reach the player, kept by sender until they are accepted, and the wishlist, from which the
/// player asks the non-player friends for gifts. Gifts come from the friends' answers, quests' mail prizes,
/// the bee garden and the event station; while the mailbox dialog is open they wait in a queue, which joins
/// the mailbox when the dialog closes.
///
/// It keeps "mailbox.sv" and the member "mailbox" of the whole-valley record through the save participants,
/// and serves QuestMailbox. The scene "shared" holds it, after the SocialNetworkManager.
class MailboxService final : public Singleton<MailboxService>, public QuestMailbox {
public:
    /// Wishlist entries that may be requested at the same time.
    static constexpr int C_MAX_REQUESTED_GIFTS = 3;
    /// Answers that one ask of a non-player friend brings; the most requests for other networks.
    static constexpr int C_MAX_REQUESTS_PER_GIFT = 5;
    /// Seconds after its first request at which an entry is free again.
    static constexpr double C_REQUEST_TIMEOUT = 28800;
    /// Seconds of real time between two looks for requests that have run out.
    static constexpr double kExpiryPeriod = 1;

    enum class ChangeType { GiftReceived = 1, GiftRemoved = 2 };
    enum class GiftDestination { Mailbox = 1, Queue = 2 };

    using ReceivedGiftsRecord = Mailbox::ReceivedGiftsRecord;
    using RequestingGift = Mailbox::RequestingGift;

    /// The record of "mailbox.sv" and of the member "mailbox". A missing list reads as an empty one.
    struct SerializationData {
        std::optional<std::vector<ReceivedGiftsRecord>> gifts;
        std::optional<std::vector<RequestingGift>> requests;
        std::optional<std::vector<ReceivedGiftsRecord>> queue;

        void Members(JsonMembers& m);
    };

    explicit MailboxService(const Data::MailboxRequestedGifts& table) : m_Data(&table) {}

    /// After every change of the mailbox; never for the queue.
    Signal<ChangeType> evMailboxChanged;
    /// A friend has been asked for a gift, so there is something to save.
    Signal<> evWishlistChanged;
    /// Entries whose first request ran out are free again. Nothing needs saving for it: a loaded entry that
    /// has run out is freed at the next look.
    Signal<> evRequestsExpired;

    /// The network "npc", once the service has started; null before and without one.
    ISocialNetwork* network() const { return m_SocialNetwork.Get(); }
    /// The mailbox: at most one record a sender, in order of the first gift.
    const std::vector<ReceivedGiftsRecord>& receivedGifts() const { return m_ReceivedGiftsRecords; }
    const std::vector<ReceivedGiftsRecord>& giftsQueue() const { return m_GiftsQueue; }
    /// Exactly one entry for each row of the table, in its order.
    const std::vector<RequestingGift>& GetRequestingGifts() const { return m_RequestingGifts; }

    // ---- Posting

    void AddGift(const UserId& sender, const NKind& gift, GiftDestination destination);
    void AddGift(const UserInfo& sender, const NKind& gift) {
        AddGift(sender.userId, gift, GiftDestination::Mailbox);
    }
    /// As a gift of the non-player friend `senderId`.
    void AddMailPrize(std::string_view senderId, const NKind& prize, GiftDestination destination);
    /// As a gift of NPCSocialNetwork::BeeQueenNPC.
    void AddBeePrize(const NKind& gift, GiftDestination destination);
    /// The queue while the mailbox dialog is open, else the mailbox.
    static GiftDestination CurrentDestination();

    // ---- Counting. The queue is not counted.

    /// The amount of that kind from `sender`.
    int GetGiftCount(const UserId& sender, std::string_view kind) const;
    /// How many gifts from `sender` wait.
    int GetTotalGiftCount(const UserId& sender) const;
    /// The amounts of all gifts that wait, for the mailbox's badge.
    int GetUnacceptedGiftsCount() const;

    // ---- Taking

    /// Credits to the player what the sender's record still holds of each gift, at most the gift's amount,
    /// removes it from the record and reports it to the quests. A gift that the record no longer holds, or a
    /// sender without a record, is passed over. Each credit floats up from `from`. Returns what was credited.
    std::vector<NKind> AcceptGifts(const UserId& sender, std::span<const NKind> gifts,
                                   const FloatFrom& from = {});
    /// Moves the queue into the mailbox, each queued entry as one more gift of its kind.
    void MergeGiftsQueue();

    // ---- Asking

    /// Asks `friendInfo` for the gift of the wishlist entry of `rowKind`. Throws std::invalid_argument for a
    /// kind that the wishlist lacks, and std::logic_error before the service has a network.
    void SendGiftRequest(const UserInfo& friendInfo, std::string_view rowKind);
    /// The friends of the network who may be asked and have not been asked for this entry.
    std::vector<UserInfo> GetAvailableFriends(const RequestingGift& entry) const;

    // ---- Saving

    SerializationData GetSerializationData() const;
    void Save() const { Save(GetSerializationData()); }
    static void Save(const SerializationData& data);
    /// Deletes the save, and empties the mailbox and the wishlist. The queue stays.
    void Clear();

    // ---- QuestMailbox

    int GetGiftCount(std::string_view networkName, std::string_view sender,
                     std::string_view kind) const override;
    void AddMailPrize(std::string_view sender, const NKind& prize) override;

private:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

    void Load();
    void RebuildWishlist(std::vector<RequestingGift> loaded);
    void OnGiftReceived(const std::string& friendId, const std::string& rowKind);
    void OnQuestStarted(Quests::Quest& quest);
    void OnQuestCompleted(Quests::Quest& quest);
    /// Frees the entries whose first request is C_REQUEST_TIMEOUT old.
    void ResetExpiredRequests();
    Routine RunExpiry();
    RequestingGift* FindEntry(std::string_view rowKind);
    const ReceivedGiftsRecord* FindRecord(const UserId& sender) const;

    const Data::MailboxRequestedGifts* m_Data;
    Handle<ISocialNetwork> m_SocialNetwork;
    std::vector<RequestingGift> m_RequestingGifts;
    std::vector<ReceivedGiftsRecord> m_ReceivedGiftsRecords;
    std::vector<ReceivedGiftsRecord> m_GiftsQueue;
};

}  // namespace quoffles
