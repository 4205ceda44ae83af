/*
 * Holds the gifts waiting for the player and the wishlist of gifts that friends can be asked for.
 * Quest prizes and friends' answers come in through AddGift, which files them by sender either in
 * the mailbox or in a queue that MergeGiftsQueue later empties into it; AcceptGifts moves them on
 * to the player. Requests run from SendGiftRequest to OnGiftReceived, and a periodic task frees
 * the entries that have timed out. Loading comes first in the life of the service, since it builds
 * the wishlist from the data table and lays the saved requests over it. Changes are announced by
 * events once the lists are updated.
 */
#include "features/mailbox/mailbox_service.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/actions/quest_action.h"
#include "core/clock/game_clock.h"
#include "core/data/social/requested_gifts.h"
#include "core/storage/save_path.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "features/social/npc_social_network.h"
#include "features/social/social_network_manager.h"
#include "objects/buildings/building_requests.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"

namespace quoffles {
namespace {

using namespace QuestAction;

std::string Path() {
    return Utils::ToSavePath(SF_MAILBOX);
}

/// The quest's deed for a gift of that kind, besides "ac_receive_any_gift".
const char* SpecialReceiveAction(std::string_view kind) {
    // The first match wins, so a kind that is both rare and a tile or decor is reported as rare.
    // Null means that the gift counts only as any gift.
    if (Kinds::IsRare(kind)) return AC_RECEIVE_RARE_GIFT;
    if (Kinds::IsTile(kind)) return AC_RECEIVE_TILE_GIFT;
    if (Kinds::IsDecor(kind)) return AC_RECEIVE_DECOR_GIFT;
    return nullptr;
}

}  // namespace

// A missing list stays null on reading, and Load takes it as empty.
void MailboxService::SerializationData::Members(JsonMembers& m) {
    m.OmitIfNull("gifts", gifts);
    m.OmitIfNull("requests", requests);
    m.OmitIfNull("queue", queue);
}

// ---- Life

void MailboxService::OnAwake() {
    m_RequestingGifts.clear();
    m_GiftsQueue.clear();
    // Loads before the service is offered through the port, so whoever reaches it there finds the
    // gifts and the wishlist in place.
    Load();
    Port<QuestMailbox>::Provide(*this);
}

void MailboxService::Start() {
    if (const auto& manager = SocialNetworkManager::Instance()) {
        // Only the non-player network is looked up. Without it the service still runs, but
        // SendGiftRequest throws, GetAvailableFriends returns nothing and no answers come in.
        if (const Handle<ISocialNetwork> npc = manager->TryFindNetwork(NPCSocialNetwork::NAME)) {
            m_SocialNetwork = npc;
            npc->evGiftReceived.Connect(*this, [this](const std::string& friendId, const std::string& kind) {
                OnGiftReceived(friendId, kind);
            });
        }
    }
    if (!m_SocialNetwork) Log::Error("null {0}, this={1}", "SocialNetwork", ToString());
    if (const auto& quests = QuestEngine::Instance()) {
        quests->evQuestStarted.Connect(*this, [this](Quests::Quest& quest) { OnQuestStarted(quest); });
        quests->evQuestCompleted.Connect(*this, [this](Quests::Quest& quest) { OnQuestCompleted(quest); });
    }
    StartTask(RunExpiry());
}

void MailboxService::OnDestroy() {
    // The connections die with the service.
    Singleton::OnDestroy();
}

// ---- Posting

void MailboxService::AddGift(const UserId& sender, const NKind& gift, GiftDestination destination) {
    // One record is kept for each sender in each list, so a sender may have one in the mailbox and
    // another in the queue at the same time. A queued gift raises no event; MergeGiftsQueue raises
    // it when the gift reaches the mailbox.
    Log::Info("Adding gift content from {} - {}", sender.id, gift.kind);
    std::vector<ReceivedGiftsRecord>& target =
        destination == GiftDestination::Queue ? m_GiftsQueue : m_ReceivedGiftsRecords;
    auto record = std::ranges::find(target, sender, &ReceivedGiftsRecord::sender);
    if (record == target.end()) record = target.insert(target.end(), ReceivedGiftsRecord(sender));
    record->AddGift(gift);
    if (destination == GiftDestination::Mailbox) evMailboxChanged.RaiseGuarded(ChangeType::GiftReceived);
}

void MailboxService::AddMailPrize(std::string_view senderId, const NKind& prize,
                                  GiftDestination destination) {
    AddGift(UserId(std::string(senderId), UserId::kNpcNetwork), prize, destination);
}

void MailboxService::AddBeePrize(const NKind& gift, GiftDestination destination) {
    AddGift(NPCSocialNetwork::BeeQueenNPC, gift, destination);
}

MailboxService::GiftDestination MailboxService::CurrentDestination() {
    // While the mailbox dialog is open, prizes wait in the queue, so the lists it shows do not
    // change under the player. Friends' answers do not pass through here: OnGiftReceived posts
    // them straight to the mailbox.
    return DialogManager::IsDialogOpen<ShowMailbox>() ? GiftDestination::Queue : GiftDestination::Mailbox;
}

void MailboxService::AddMailPrize(std::string_view sender, const NKind& prize) {
    AddMailPrize(sender, prize, CurrentDestination());
}

void MailboxService::OnQuestStarted(Quests::Quest& quest) {
    if (const auto& prize = quest.StartMailPrize()) AddMailPrize(prize->SenderId, prize->Prize);
}

void MailboxService::OnQuestCompleted(Quests::Quest& quest) {
    if (const auto& prize = quest.GetMailPrize()) AddMailPrize(prize->SenderId, prize->Prize);
}

void MailboxService::MergeGiftsQueue() {
    // An empty queue raises no event, so calling this with nothing queued costs listeners no
    // refresh.
    if (m_GiftsQueue.empty()) return;
    for (const ReceivedGiftsRecord& queued : m_GiftsQueue) {
        auto record = std::ranges::find(m_ReceivedGiftsRecords, queued.sender, &ReceivedGiftsRecord::sender);
        if (record == m_ReceivedGiftsRecords.end()) {
            record = m_ReceivedGiftsRecords.insert(m_ReceivedGiftsRecords.end(),
                                                   ReceivedGiftsRecord(queued.sender));
        }
        // Each queued entry counts as one more gift of its kind.
        for (const NKind& entry : queued.contents) record->AddGift(entry);
    }
    // Emptied before the event, so a listener that merges again finds nothing to add twice.
    m_GiftsQueue.clear();
    evMailboxChanged.RaiseGuarded(ChangeType::GiftReceived);
}

// ---- Counting

const MailboxService::ReceivedGiftsRecord* MailboxService::FindRecord(const UserId& sender) const {
    const auto record = std::ranges::find(m_ReceivedGiftsRecords, sender, &ReceivedGiftsRecord::sender);
    // Points into the vector, so it holds only until a record is added or removed.
    return record == m_ReceivedGiftsRecords.end() ? nullptr : &*record;
}

int MailboxService::GetGiftCount(const UserId& sender, std::string_view kind) const {
    const ReceivedGiftsRecord* record = FindRecord(sender);
    return record ? record->AmountOf(kind) : 0;
}

int MailboxService::GetGiftCount(std::string_view networkName, std::string_view sender,
                                 std::string_view kind) const {
    return GetGiftCount(UserId(std::string(sender), std::string(networkName)), kind);
}

// Counts gifts, not amounts: two gifts of 3 of one kind make 2 here, while GetUnacceptedGiftsCount
// adds 6 for them. Neither looks at the queue.
int MailboxService::GetTotalGiftCount(const UserId& sender) const {
    const ReceivedGiftsRecord* record = FindRecord(sender);
    if (!record) return 0;
    int total = 0;
    for (const int count : record->counts) total += count;
    return total;
}

int MailboxService::GetUnacceptedGiftsCount() const {
    int total = 0;
    for (const ReceivedGiftsRecord& record : m_ReceivedGiftsRecords) {
        for (const NKind& entry : record.contents) total += entry.count;
    }
    return total;
}

// ---- Taking

std::vector<NKind> MailboxService::AcceptGifts(const UserId& sender, std::span<const NKind> gifts,
                                               const FloatFrom& from) {
    // Takes each gift in turn from the sender's record and gives it to the player, then tells the
    // listeners and the quests once the record is settled. `gifts` must not view the record's own
    // contents, because RemoveGift changes and erases them during the loop. Returns what was
    // really credited, which may be less than was asked for.
    auto record = std::ranges::find(m_ReceivedGiftsRecords, sender, &ReceivedGiftsRecord::sender);
    if (record == m_ReceivedGiftsRecords.end()) {
        Log::Warning("No gifts from {} to accept", sender.userId());
        return {};
    }
    const auto& player = Player::Instance();
    // Checked before anything is taken, so without a player the record keeps its gifts.
    if (!player) throw std::logic_error("The mailbox's gifts have nobody to go to");

    // Only what the record still holds is credited, so a second tap on a folding element gives nothing.
    std::vector<NKind> credited;
    for (const NKind& gift : gifts) {
        // Asked for 5 with 3 left, this credits 3. A kind that is already gone gives 0 and is
        // skipped.
        const int amount = std::min(gift.count, record->AmountOf(gift.kind));
        if (amount <= 0) continue;
        const NKind taken = gift.WithCount(amount);
        // The floating gift is shown here from the place the caller names, and the resources are
        // then added without a visualization of their own.
        if (const auto& fade = FadeAway::Instance()) fade->Resource(taken, false, from);
        player->AddResources(taken, Visualize::No);
        record->RemoveGift(taken);
        Corvane::SendEvent("mailbox_get_gift",
                           {{"kind", taken.kind}, {"count", std::to_string(taken.count)}});
        credited.push_back(taken);
        // Erasing invalidates `record`, so the loop must stop here. Nothing is lost, as an empty
        // record could not credit the remaining gifts.
        if (record->IsEmpty()) {
            m_ReceivedGiftsRecords.erase(record);
            break;
        }
    }
    // No event and no quest progress when nothing was credited.
    if (credited.empty()) return credited;
    evMailboxChanged.RaiseGuarded(ChangeType::GiftRemoved);
    if (const auto& quests = QuestEngine::Instance()) {
        for (const NKind& gift : credited) {
            // A gift of a special kind moves two deeds, its own and the one for any gift; other
            // kinds move only the latter.
            if (const char* special = SpecialReceiveAction(gift.kind)) quests->Receive(special, gift);
            quests->Receive(AC_RECEIVE_ANY_GIFT, gift);
        }
    }
    return credited;
}

// ---- Asking

Mailbox::RequestingGift* MailboxService::FindEntry(std::string_view rowKind) {
    const auto entry = std::ranges::find_if(m_RequestingGifts, [rowKind](const RequestingGift& gift) {
        // Looks up by the row's kind, not by the kind of gift it brings. The pointer holds until
        // the wishlist is rebuilt.
        return gift.item() && gift.kind() == rowKind;
    });
    return entry == m_RequestingGifts.end() ? nullptr : &*entry;
}

// Records the ask in the entry and passes it to the network. Both checks throw before the entry or
// any quest has changed.
void MailboxService::SendGiftRequest(const UserInfo& friendInfo, std::string_view rowKind) {
    RequestingGift* entry = FindEntry(rowKind);
    if (!entry) throw std::invalid_argument("The wishlist has no gift '" + std::string(rowKind) + "'");
    if (!m_SocialNetwork) throw std::logic_error("The mailbox has no social network to ask");
    ISocialNetwork& network = *m_SocialNetwork;
    const Data::MailboxRequestedGiftItem& row = *entry->item();

    if (const auto& quests = QuestEngine::Instance()) {
        quests->Apply(AC_ASK_ANY_GIFT, rowKind, 1);
        if (row.gift.kind == Kinds::kEnergy) quests->Apply(AC_ASK_EN_GIFT, "", 5);
    }
    if (network.networkName() == NPCSocialNetwork::NAME) {
        // One ask of a non-player friend brings five answers, one interval apart.
        for (int i = 0; i < C_MAX_REQUESTS_PER_GIFT; ++i) {
            // Recorded before it is sent, because TryAcceptGift counts an answer only from a
            // friend already in the entry. The repeated id lets all five answers count, since the
            // cap is the number of recorded asks.
            entry->RequestFromFriend(friendInfo.userId);
            network.SendGiftRequest(friendInfo, row);
        }
        Corvane::SendEvent("mailbox_ask_gift", {{"kind", std::string(rowKind)},
                                                {"count", std::to_string(C_MAX_REQUESTS_PER_GIFT)}});
    } else {
        entry->RequestFromFriend(friendInfo.userId);
        // The ask just recorded is included in the count: the fifth still goes out (5 <= 5), while
        // a sixth is only recorded.
        if (entry->sentRequestsCount() <= C_MAX_REQUESTS_PER_GIFT) network.SendGiftRequest(friendInfo, row);
    }
    evWishlistChanged.RaiseGuarded();
}

std::vector<UserInfo> MailboxService::GetAvailableFriends(const RequestingGift& entry) const {
    std::vector<UserInfo> available;
    if (!m_SocialNetwork) return available;
    // A friend drops out after one ask of this entry and is available again when the entry is
    // reset. Asks for other entries do not matter.
    const std::vector<UserId> asked = entry.GetFriendIds();
    for (UserInfo& user : m_SocialNetwork->GetFriends()) {
        if (user.canRequest && std::ranges::find(asked, user.userId) == asked.end())
            available.push_back(std::move(user));
    }
    return available;
}

void MailboxService::OnGiftReceived(const std::string& friendId, const std::string& rowKind) {
    // The entry is looked up only to learn what the answer brings. Which entry counts it is
    // decided below, by friend and kind of gift.
    const RequestingGift* entry = FindEntry(rowKind);
    if (!entry) {
        // A row that left the table while its answers were on their way.
        Log::Warning("An answer for '{}', which the wishlist does not have, is dropped", rowKind);
        return;
    }
    const NKind gift = entry->contents();
    const std::optional<UserInfo> sender =
        m_SocialNetwork ? m_SocialNetwork->GetUserInfo(friendId) : std::nullopt;
    // A sender whom the network cannot describe is filed under the non-player network, so the gift
    // still reaches the mailbox.
    const UserId senderId = sender ? sender->userId : UserId(friendId, NPCSocialNetwork::NAME);
    for (RequestingGift& candidate : m_RequestingGifts) {
        // Stops at the first entry that accepts, so one answer is never counted twice.
        if (candidate.TryAcceptGift(senderId, gift)) break;
    }
    // The gift arrives also when no entry counts it, after the request was reset.
    AddGift(senderId, gift, GiftDestination::Mailbox);
}

void MailboxService::ResetExpiredRequests() {
    if (m_RequestingGifts.empty()) return;
    const double now = Utils::ServerTime();
    bool expired = false;
    for (RequestingGift& entry : m_RequestingGifts) {
        // The age runs from the first ask, so later asks do not prolong the wait, and an entry
        // exactly at the timeout already expires.
        if (entry.isRequested() && entry.item() && now - entry.firstRequestTime() >= C_REQUEST_TIMEOUT) {
            // Starts the entry afresh from its row, without friends, time or answers. It keeps its
            // place in the list, so the order of the wishlist stays the same.
            entry = RequestingGift(*entry.item());
            expired = true;
        }
    }
    // Raised once after the loop, however many entries ran out, when all of them can be asked for
    // again.
    if (expired) evRequestsExpired.RaiseGuarded();
}

Routine MailboxService::RunExpiry() {
    while (true) {
        // Waits first, so the first check comes one period after Start. The pause runs in real
        // seconds, while the age of a request is measured on the server clock.
        co_await RealSeconds(kExpiryPeriod);
        Guarded([this] { ResetExpiredRequests(); });
    }
}

// ---- Saving

MailboxService::SerializationData MailboxService::GetSerializationData() const {
    // Takes a copy for Save to write. All three lists are set, so they are written even when
    // empty.
    SerializationData data{.gifts = std::vector<ReceivedGiftsRecord>{},
                           .requests = std::vector<RequestingGift>{},
                           .queue = std::vector<ReceivedGiftsRecord>{}};
    for (const ReceivedGiftsRecord& record : m_ReceivedGiftsRecords) {
        if (!record.IsEmpty()) data.gifts->push_back(record);
    }
    for (const RequestingGift& request : m_RequestingGifts) {
        // Entries nobody was asked for are left out, since RebuildWishlist makes them again from
        // the table.
        if (request.isRequested()) data.requests->push_back(request);
    }
    for (const ReceivedGiftsRecord& record : m_GiftsQueue) {
        if (!record.IsEmpty()) data.queue->push_back(record);
    }
    return data;
}

void MailboxService::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

void MailboxService::Clear() {
    FileCrypt::DeleteIfExists(Path());
    m_ReceivedGiftsRecords.clear();
    RebuildWishlist({});
}

// Reads the save into local lists before it touches the members, then merges and rebuilds. A
// missing file is no error: the mailbox starts empty, with a fresh wishlist.
void MailboxService::Load() {
    std::vector<RequestingGift> loaded;
    m_ReceivedGiftsRecords.clear();
    try {
        if (FileCrypt::Exists(Path())) {
            auto data = FromJsonText<SerializationData>(FileCrypt::ReadAllText(Path()));
            std::vector<ReceivedGiftsRecord> gifts = data.gifts.value_or(std::vector<ReceivedGiftsRecord>{});
            std::vector<ReceivedGiftsRecord> queue = data.queue.value_or(std::vector<ReceivedGiftsRecord>{});
            loaded = data.requests.value_or(std::vector<RequestingGift>{});
            // Done before the entries are used, since a time ahead of the game clock would give a
            // negative age and put off the expiry.
            for (RequestingGift& request : loaded) request.ApplyServerTimeFix();
            m_ReceivedGiftsRecords = std::move(gifts);
            m_GiftsQueue = std::move(queue);
            // Gifts still queued when the save was made go to the mailbox now, so they do not wait
            // for another merge.
            MergeGiftsQueue();
        }
    } catch (const std::exception& error) {
        Log::Warning("The mailbox starts empty, since its save could not be read: {}", error.what());
        // Drops whatever was filled before the failure, so a half-read save leaves no mixture
        // behind.
        m_ReceivedGiftsRecords.clear();
        m_GiftsQueue.clear();
        loaded.clear();
    }
    // Outside the try block, so the wishlist is built after a failed read too.
    RebuildWishlist(std::move(loaded));
}

// The table decides which entries exist and in what order; the save only supplies their requests.
// With rows A and B and saved entries B and C, the result is a fresh A and the saved B, while C is
// dropped.
void MailboxService::RebuildWishlist(std::vector<RequestingGift> loaded) {
    m_RequestingGifts.clear();
    for (const Data::MailboxRequestedGiftItem& row : m_Data->Items()) {
        const auto saved = std::ranges::find(loaded, row.kind, &RequestingGift::kind);
        // Binding gives the entry its row, which the save does not hold. As an unbound entry is
        // never added, each entry in the wishlist has a row.
        if (saved != loaded.end() && saved->BindRow(*m_Data)) {
            m_RequestingGifts.push_back(std::move(*saved));
        } else {
            m_RequestingGifts.emplace_back(row);
        }
    }
}

}  // namespace quoffles
