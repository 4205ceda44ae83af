/*
 * Gives out daily gifts along chains of a table and remembers the place between sessions. OnAwake
 * loads the record or starts afresh, so the chain pointers are set before Start announces whether
 * a gift waits. ReceiveDailyGift pays m_CurrentGift, steps the chain index and stamps the time;
 * ChangeDailyGiftAvailable then tells the HUD and the listeners, and starts WaitForGift, which
 * looks at the clock until the next gift is due. Taking or doubling a gift raises evGiftChanged,
 * and the record goes out through GetSerializationData and Save.
 */
#include "features/daily_gifts/daily_gifts_service.h"

#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "core/clock/game_clock.h"
#include "core/storage/save_path.h"
#include "core/values/weighted_choice.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "features/hud/daily_gift.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"

namespace quoffles {
namespace {

std::string Path() {
    return Utils::ToSavePath(SF_DAILY_GIFTS);
}

double Now() {
    return Utils::ServerTime(true);
}

const NKind& GiftAt(const Data::DailyGift& chain, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= chain.giftsList.size()) {
        throw std::out_of_range(fmt::format("The chain {} has no gift {}", chain.kind, index));
    }
    return chain.giftsList[static_cast<std::size_t>(index)];
}

}  // namespace

void DailyGiftsService::SerializationData::Members(JsonMembers& m) {
    m("chainKind", chainKind);
    m("nextChainKind", nextChainKind);
    m("chainGiftIndex", chainGiftIndex);
    m("timestamp", timestamp);
    m("receivedGift", receivedGift);
    m("currentGift", currentGift);
}

// ---- Life

void DailyGiftsService::OnAwake() {
    Load();
}

void DailyGiftsService::Start() {
    ChangeDailyGiftAvailable();
}

void DailyGiftsService::OnDestroy() {
    // Without the service no gift can be taken, so the HUD of another scene shows none.
    if (IsInstance()) Service<DailyGiftAvailability>().SetAvailable(false);
    Singleton::OnDestroy();
}

// ---- Questions

bool DailyGiftsService::canTakeGift() const {
    // The comparison is strict: after a gift at 100000, the clock at 164800 is still too early and
    // 164801 is enough.
    return Now() - m_GiftTimestamp > GIFT_COOLDOWN;
}

bool DailyGiftsService::currentChainCompleted() const {
    // In a chain of three, index 2 completes it, since 2 + 1 reaches 3. The -1 that FreshStart
    // sets for a moment wraps to 0 in the unsigned sum, so a chain with gifts does not count as
    // complete.
    return static_cast<std::size_t>(m_ChainGiftIndex) + 1 >= m_CurrentChain->giftsList.size();
}

const NKind& DailyGiftsService::previousGift() const {
    if (!m_ReceivedGift) throw std::logic_error("No daily gift has been received yet");
    return *m_ReceivedGift;
}

const NKind& DailyGiftsService::CalculatedPreviousGift() const {
    return GiftAt(*m_CurrentChain, m_ChainGiftIndex);
}

const NKind& DailyGiftsService::CalculatedCurrentGift() const {
    if (currentChainCompleted()) return GiftAt(*m_NextChain, 0);
    return GiftAt(*m_CurrentChain, m_ChainGiftIndex + 1);
}

const NKind& DailyGiftsService::nextGift() const {
    // With three gifts in the chain, index 0 gives its gift 2, index 1 gives the next chain's gift
    // 0, and index 2, where that one is already on offer, gives the next chain's gift 1. The last
    // case needs a next chain of two gifts or more, or GiftAt throws.
    if (currentChainCompleted()) return GiftAt(*m_NextChain, 1);
    if (static_cast<std::size_t>(m_ChainGiftIndex) + 2 < m_CurrentChain->giftsList.size())
        return GiftAt(*m_CurrentChain, m_ChainGiftIndex + 2);
    return GiftAt(*m_NextChain, 0);
}

// ---- Gifts

void DailyGiftsService::ReceiveDailyGift() {
    const double now = Now();
    if (!canTakeGift()) {
        throw std::runtime_error(
            fmt::format("Too early to receive daily gift! t={0}", now - (m_GiftTimestamp + GIFT_COOLDOWN)));
    }
    // The chain's next step is worked out first and kept only once the gift is paid, so that a failure of
    // either changes nothing: the gift is neither lost nor given twice.
    const NKind gift = m_CurrentGift;
    const Data::DailyGift* current = m_CurrentChain;
    const Data::DailyGift* next = m_NextChain;
    int index = m_ChainGiftIndex + 1;
    if (currentChainCompleted()) {
        index = 0;
        current = m_NextChain;
        next = &GetNextChain(m_CurrentChain->kind, false);
    }
    // The same choice as CalculatedCurrentGift makes, but on the local values: in a chain of
    // three, a new index 2 puts the next chain's first gift on offer.
    const NKind offered = index + 1 >= static_cast<int>(current->giftsList.size())
                              ? GiftAt(*next, 0)
                              : GiftAt(*current, index + 1);
    const Handle<Player>& player = Player::Instance();
    if (!player) throw std::logic_error("The daily gift has nobody to go to");
    static const Player::GoldLoggerContext context{.Action = "daily_gift"};
    player->AddResources(gift, Visualize::Yes, context);

    m_CurrentChain = current;
    m_NextChain = next;
    m_ChainGiftIndex = index;
    m_ReceivedGift = gift;
    m_CurrentGift = offered;
    m_GiftTimestamp = now;
    // Raised after the fields are set, so a handler that saves reads the new state whole.
    evGiftChanged.RaiseGuarded();
    ChangeDailyGiftAvailable();
}

void DailyGiftsService::UpdateCurrentGiftAmount(int amount) {
    m_CurrentGift = m_CurrentGift.WithCount(amount);
    evGiftChanged.RaiseGuarded();
}

const Data::DailyGift& DailyGiftsService::GetNextChain(std::string_view excludeChain, bool first) const {
    if (first) {
        const Data::DailyGift* chain = m_DailyGifts->FindItem(kFirstChain);
        if (!chain) throw std::runtime_error(fmt::format("The daily gifts have no chain {}", kFirstChain));
        return *chain;
    }
    // The weights stand in the order of Items, so the drawn index leads back to its row; weights
    // 5, 3 and 2 with the second chain excluded become 5, 0 and 2.
    std::vector<int> weights;
    for (const Data::DailyGift& chain : m_DailyGifts->Items())
        weights.push_back(chain.kind == excludeChain ? 0 : chain.prob);
    const int index = Utils::RandomIndex(weights);
    if (index < 0) throw std::runtime_error("The daily gifts have no chains");
    return m_DailyGifts->Items()[static_cast<std::size_t>(index)];
}

// ---- Availability

Connection DailyGiftsService::SubscribeAvailability(const Object& owner, std::function<void(bool)> handler) {
    handler(canTakeGift());
    return evChangeDailyGiftAvailable.Connect(owner, std::move(handler));
}

void DailyGiftsService::ChangeDailyGiftAvailable() {
    const bool available = canTakeGift();
    Service<DailyGiftAvailability>().SetAvailable(available);
    evChangeDailyGiftAvailable.RaiseGuarded(available);
    // The old wait is dropped first, so at most one runs however often this is called.
    m_Waiting.Cancel();
    if (!available) m_Waiting = StartRoutine(WaitForGift());
}

// With one look a minute, a gift may be announced up to about a minute late. The routine announces
// it by itself, since ChangeDailyGiftAvailable would cancel m_Waiting, the very routine that is
// running.
Routine DailyGiftsService::WaitForGift() {
    while (!canTakeGift()) co_await Seconds(kAvailabilityCheckPeriod);
    Service<DailyGiftAvailability>().SetAvailable(true);
    evChangeDailyGiftAvailable.RaiseGuarded(true);
}

// ---- Saving

DailyGiftsService::SerializationData DailyGiftsService::GetSerializationData() const {
    return {.chainKind = m_CurrentChain->kind,
            .nextChainKind = m_NextChain->kind,
            .chainGiftIndex = m_ChainGiftIndex,
            .timestamp = m_GiftTimestamp,
            .receivedGift = m_ReceivedGift,
            .currentGift = m_CurrentGift};
}

void DailyGiftsService::Save(const SerializationData& data) {
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

void DailyGiftsService::Clear() {
    FileCrypt::DeleteIfExists(Path());
    FreshStart();
    ChangeDailyGiftAvailable();
}

void DailyGiftsService::Load() {
    // A standard exception from reading or checking the save ends in FreshStart, which stands
    // outside the try, so a table without the first chain still throws.
    try {
        if (FileCrypt::Exists(Path())) {
            LoadSaved();
            return;
        }
    } catch (const std::exception& error) {
        Log::Warning("The daily gifts start afresh, since their save could not be read: {}", error.what());
    }
    FreshStart();
}

void DailyGiftsService::LoadSaved() {
    const std::string text = FileCrypt::ReadAllText(Path());
    if (text.empty()) throw std::runtime_error("the save is empty");
    const auto data = FromJsonText<SerializationData>(text);
    const Data::DailyGift* current = m_DailyGifts->FindItem(data.chainKind);
    if (!current) current = &GetNextChain("", false);
    const Data::DailyGift* next = m_DailyGifts->FindItem(data.nextChainKind);
    if (!next) next = &GetNextChain(current->kind, false);
    // With the game clock at 1000 and the device's at 1500, a saved 1400 becomes 900: 100 seconds
    // before now, as it was by the device.
    double timestamp = data.timestamp;
    // A time beyond the game clock was taken from the device's: it keeps its distance to that clock.
    if (timestamp > Now()) timestamp += Now() - Utils::CurrentTime();
    // Checked before anything is kept, so that a bad record leaves a fresh start whole.
    const NKind received = data.receivedGift ? *data.receivedGift : GiftAt(*current, data.chainGiftIndex);
    // The result is dropped; the call is there to throw on an index outside the chain, also when
    // the received gift was saved.
    GiftAt(*current, data.chainGiftIndex);
    m_CurrentChain = current;
    m_NextChain = next;
    m_ChainGiftIndex = data.chainGiftIndex;
    m_GiftTimestamp = timestamp;
    m_ReceivedGift = received;
    // Comes last, because CalculatedCurrentGift reads the chain and index set above; a saved gift
    // keeps its doubled count.
    m_CurrentGift = data.currentGift ? *data.currentGift : CalculatedCurrentGift();
}

void DailyGiftsService::FreshStart() {
    // The first chain must be set before the next is drawn, since that draw leaves its kind out.
    m_CurrentChain = &GetNextChain("", true);
    m_NextChain = &GetNextChain(m_CurrentChain->kind, false);
    m_ChainGiftIndex = -1;
    m_GiftTimestamp = 0;
    m_ReceivedGift.reset();
    m_CurrentGift = CalculatedCurrentGift();
    m_ChainGiftIndex = 0;
}

}  // namespace quoffles
