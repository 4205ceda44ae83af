#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/identity/user_id.h"
#include "core/values/nkind.h"
#include "engine/data/json_members.h"

namespace quoffles {

namespace Data {
struct MailboxRequestedGiftItem;
struct MailboxRequestedGifts;
}  // namespace Data

namespace Mailbox {

/// The gifts of one sender: one entry for each kind, with the total amount of it and how many gifts made it
/// up. `contents` and `counts` always have the same length.
class ReceivedGiftsRecord {
public:
    ReceivedGiftsRecord() = default;
    explicit ReceivedGiftsRecord(UserId ofSender) : sender(std::move(ofSender)) {}
    /// Counts that do not match the contents one for one are taken as one gift each.
    ReceivedGiftsRecord(UserId ofSender, std::vector<NKind> ofContents, std::vector<int> ofCounts);

    /// Adds to the entry of the gift's kind, as one more gift, or appends one.
    void AddGift(const NKind& gift);
    /// Takes the amount off the entry of the gift's kind, and the entry itself when nothing is left. Returns
    /// what it took: no more than the entry held, and none without an entry.
    int RemoveGift(const NKind& gift);
    /// The amount held of that kind; 0 without an entry.
    int AmountOf(std::string_view kind) const;
    bool IsEmpty() const { return contents.empty(); }

    UserId sender;
    std::vector<NKind> contents;
    std::vector<int> counts;

    void Members(JsonMembers& m);
};

/// One entry of the wishlist: a row of the requested-gifts table, the friends asked since it was last free
/// (once a request, so one friend may come several times), and the answers counted since.
class RequestingGift {
public:
    RequestingGift() = default;
    explicit RequestingGift(const Data::MailboxRequestedGiftItem& row);
    RequestingGift(const Data::MailboxRequestedGiftItem& row, std::vector<UserId> friends,
                   double firstRequestTime, int receivedGiftsCount);

    /// The JSON form holds the row's kind; this finds the row in `table`. Returns false, and leaves the entry
    /// without a row, when the table has none of that kind.
    bool BindRow(const Data::MailboxRequestedGifts& table);

    /// Null for a row that the table does not have.
    const Data::MailboxRequestedGiftItem* item() const { return m_GiftItem; }
    /// The row's kind; as it was read while there is no row.
    const std::string& kind() const { return m_Kind; }
    /// What one answer brings. Throws std::logic_error without a row.
    const NKind& contents() const;
    bool isRequested() const { return m_Friends && !m_Friends->empty(); }
    double firstRequestTime() const { return m_FirstRequestTime; }
    int sentRequestsCount() const { return m_Friends ? static_cast<int>(m_Friends->size()) : 0; }
    int receivedGiftsCount() const { return m_ReceivedGiftsCount; }

    /// Records the friend; the first since the entry was free sets the time of the first request.
    void RequestFromFriend(const UserId& friendId);
    /// Counts an answer, up to the number of requests: only from a friend who was asked, with this entry's
    /// kind of gift.
    bool TryAcceptGift(const UserId& friendId, const NKind& gift);
    std::vector<UserId> GetFriendIds() const;
    /// A first request that lies beyond the game clock was timed by the device's clock: moves it onto it.
    void ApplyServerTimeFix();

    void Members(JsonMembers& m);

private:
    std::string m_Kind;
    const Data::MailboxRequestedGiftItem* m_GiftItem = nullptr;
    std::optional<std::vector<UserId>> m_Friends;
    double m_FirstRequestTime = 0;
    int m_ReceivedGiftsCount = 0;
};

}  // namespace Mailbox
}  // namespace quoffles
