/*
 * Keeps the books behind the mailbox: what each sender has sent, and which friends were asked for
 * which gift. A received record holds two parallel vectors, so a step that adds or drops a kind
 * changes both. A wishlist entry saves its row's kind rather than the row, so after reading it
 * must be bound to a table row before its contents can be read or an answer counted.
 */
#include "features/mailbox/mailbox_records.h"

#include <algorithm>
#include <stdexcept>

#include "core/clock/game_clock.h"
#include "core/data/social/requested_gifts.h"

namespace quoffles::Mailbox {

// ---- ReceivedGiftsRecord

ReceivedGiftsRecord::ReceivedGiftsRecord(UserId ofSender, std::vector<NKind> ofContents,
                                         std::vector<int> ofCounts)
    : sender(std::move(ofSender)), contents(std::move(ofContents)), counts(std::move(ofCounts)) {
    if (counts.size() != contents.size()) counts.assign(contents.size(), 1);
}

void ReceivedGiftsRecord::AddGift(const NKind& gift) {
    const auto entry = std::ranges::find(contents, gift.kind, &NKind::kind);
    if (entry == contents.end()) {
        contents.push_back(gift);
        counts.push_back(1);
        return;
    }
    const auto index = static_cast<std::size_t>(entry - contents.begin());
    entry->count += gift.count;
    ++counts[index];
}

int ReceivedGiftsRecord::RemoveGift(const NKind& gift) {
    const auto entry = std::ranges::find(contents, gift.kind, &NKind::kind);
    if (entry == contents.end() || gift.count <= 0) return 0;
    const int taken = std::min(gift.count, entry->count);
    if (entry->count - gift.count <= 0) {
        // The count goes first, because its index is worked out from `entry`, which erasing from
        // `contents` invalidates.
        counts.erase(counts.begin() + (entry - contents.begin()));
        contents.erase(entry);
    } else {
        entry->count -= gift.count;
    }
    return taken;
}

int ReceivedGiftsRecord::AmountOf(std::string_view kind) const {
    const auto entry = std::ranges::find(contents, kind, &NKind::kind);
    return entry == contents.end() ? 0 : entry->count;
}

void ReceivedGiftsRecord::Members(JsonMembers& m) {
    m("sender", sender);
    m("contents", contents);
    m("counts", counts);
    // Repairs a save whose counts do not pair up, since AddGift indexes `counts` by a position in
    // `contents`.
    if (m.IsReading() && counts.size() != contents.size()) counts.assign(contents.size(), 1);
}

// ---- RequestingGift

RequestingGift::RequestingGift(const Data::MailboxRequestedGiftItem& row)
    : m_Kind(row.kind), m_GiftItem(&row) {}

RequestingGift::RequestingGift(const Data::MailboxRequestedGiftItem& row, std::vector<UserId> friends,
                               double firstRequestTime, int receivedGiftsCount)
    : m_Kind(row.kind),
      m_GiftItem(&row),
      m_Friends(std::move(friends)),
      m_FirstRequestTime(firstRequestTime),
      m_ReceivedGiftsCount(receivedGiftsCount) {}

bool RequestingGift::BindRow(const Data::MailboxRequestedGifts& table) {
    m_GiftItem = table.FindItem(m_Kind);
    return m_GiftItem != nullptr;
}

const NKind& RequestingGift::contents() const {
    if (!m_GiftItem) throw std::logic_error("The wishlist entry '" + m_Kind + "' has no row");
    return m_GiftItem->gift;
}

void RequestingGift::RequestFromFriend(const UserId& friendId) {
    if (!m_Friends) m_Friends.emplace();
    if (m_Friends->empty()) m_FirstRequestTime = Utils::ServerTime();
    m_Friends->push_back(friendId);
}

bool RequestingGift::TryAcceptGift(const UserId& friendId, const NKind& gift) {
    if (!isRequested() || std::ranges::find(*m_Friends, friendId) == m_Friends->end()) return false;
    // Compares with the kind of gift that the row brings, a separate field from the row's own kind
    // in `m_Kind`.
    if (!m_GiftItem || gift.kind != m_GiftItem->gift.kind) return false;
    // At the cap the answer still matches: with 5 asks and 5 answers, one more leaves the count at
    // 5 and returns true.
    m_ReceivedGiftsCount = std::min(m_ReceivedGiftsCount + 1, sentRequestsCount());
    return true;
}

std::vector<UserId> RequestingGift::GetFriendIds() const {
    return m_Friends ? *m_Friends : std::vector<UserId>{};
}

void RequestingGift::ApplyServerTimeFix() {
    const double now = Utils::ServerTime();
    // Shifts by the gap between the two clocks, so the age of the request survives. With the
    // device at 1000, the game clock at 400 and a saved 900, the result is 900 + (400 - 1000) =
    // 300, still 100 seconds ago.
    if (m_FirstRequestTime > now) m_FirstRequestTime += now - Utils::CurrentTime();
}

void RequestingGift::Members(JsonMembers& m) {
    m("m_GiftItem", m_Kind);
    m.OmitIfNull("m_Friends", m_Friends);
    m("m_FirstRequestTime", m_FirstRequestTime);
    m("m_ReceivedGiftsCount", m_ReceivedGiftsCount);
}

}  // namespace quoffles::Mailbox
