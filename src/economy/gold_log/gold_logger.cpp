/*
 * Matches each change of the player's gold with a logged reason, and delivers the reasons to the
 * server. A change seen through Follow is pushed on m_Deltas; Log takes it off, adds an entry,
 * saves the file and tells analytics; LateUpdate reports what is left. The Upload routine moves
 * the entries to m_InFlight, sends them, and either drops them or puts them back. Save writes both
 * lists, so the file keeps a batch until its upload succeeds.
 */
#include "economy/gold_log/gold_logger.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "core/analytics/halvorn_analytics.h"
#include "core/identity/auth_info.h"
#include "core/storage/save_path.h"
#include "economy/player/player.h"
#include "engine/base/log.h"
#include "engine/base/stack_trace.h"
#include "engine/base/text.h"
#include "engine/data/random.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "save/container/transaction.h"
#include "save/remote/remoting_api.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

struct LogSerializationData {
    std::vector<GoldLogger::LogEntry> entries;
    int last_id = 0;  // Always 0; kept for the readers of older files.

    void Members(JsonMembers& m) {
        m("entries", entries);
        m("last_id", last_id);
    }
};

std::string SavePath() {
    return Utils::ToSavePath(GoldLogger::SAVE_FILE);
}

/// The calls that led to the change, innermost first.
std::string Callers() {
    std::string trace = CurrentStackTrace();
    // Dropped before the replacement, or the text would end in a comma: two lines "a" and "b"
    // become "a,b".
    if (trace.ends_with('\n')) trace.pop_back();
    std::replace(trace.begin(), trace.end(), '\n', ',');
    return trace;
}

/// Runs `write` in the open transaction, or in one of its own that it commits.
void InTransaction(const std::function<void()>& write) {
    // End is called only for a transaction begun here, so one opened by a caller stays open for
    // that caller to finish. When none is open and none can be begun, `write` does not run.
    const bool opened = !FS::Transaction::IsOpen() && FS::Transaction::Begin();
    if (FS::Transaction::IsOpen()) write();
    if (opened) FS::Transaction::End();
}

}  // namespace

void GoldLogger::LogReason::Members(JsonMembers& m) {
    m("action", action);
    m("kind", kind);
    m("count", count);
}

void GoldLogger::LogEntry::Members(JsonMembers& m) {
    m("id", id);
    m("date", date);
    m("gold", gold);
    m("reason", reason);
}

// ---- Logging

void GoldLogger::Log(int gold, std::string_view action, std::string_view kind, int count) {
    // Gold must change before it is logged: going from 100 to 70 pushes -30, and Log(-30) takes it
    // off. Only the newest change is compared, so two changes in a row would have to be logged in
    // reverse order. On a mismatch the change stays for LateUpdate to report, and the entry is
    // still recorded.
    if (!m_Deltas.empty() && m_Deltas.back().amount == gold) {
        m_Deltas.pop_back();
    } else {
        // Plain Log would name the method in this class, so the logging facility needs its
        // namespace.
        quoffles::Log::Error("Deltas top is not equal to the logged value");
    }

    // The id is drawn at random, not counted up, so it says nothing about order; the position in
    // the list does.
    m_Entries.push_back({.id = Service<Random>().Range(0, std::numeric_limits<int>::max()),
                         .date = Service<Device>().LocalNow().ToIso8601(),
                         .gold = gold,
                         .reason = {std::string(action), std::string(kind), count}});
    // Runs before the analytics calls, so a failure in those cannot keep the entry out of the
    // file.
    Save();

    if (const auto& analytics = HalvornAnalytics::Instance()) {
        analytics->SendCommonAction(action, kind, gold, std::to_string(count));
    }
    if (gold <= 0) {
        Corvane::SendEventWithMMP(
            CorvaneEvents::Event::SpentCredit,
            {{"af_price", std::to_string(gold)}, {std::string(action), std::string(kind)}});
    }
}

void GoldLogger::LogSell(int gold, const NKind& item) {
    Log(gold, "sell", item.kind, item.count);
}

// Takes the price as a positive number and negates it, since a purchase for 30 has to match a
// change of -30. LogSpeedup, LogBeePass and LogNewsOfferCost do the same.
void GoldLogger::LogBuy(int gold, const NKind& item) {
    Log(-gold, "buy", item.kind, item.count);
}

void GoldLogger::LogLevelup(int gold, int level) {
    Log(gold, "levelup", "level", level);
}

void GoldLogger::LogInappPurchase(int gold, std::string_view productId) {
    Log(gold, "inapp-purchase", productId, 1);
}

void GoldLogger::LogSpeedup(int gold, std::string_view subject) {
    Log(-gold, "speedup", subject, 1);
}

void GoldLogger::LogFishingReward(int gold, std::string_view fish) {
    Log(gold, "fish_reward", fish, 1);
}

void GoldLogger::LogBeePass(int gold, int season) {
    Log(-gold, "bee_pass", fmt::format("season{0}", season), 1);
}

void GoldLogger::LogOpenPuzzleSlot(int gold, std::string_view puzzleKind, int slotIndex) {
    Log(gold, "open_puzzle_slot", fmt::format("{0}_{1}", puzzleKind, slotIndex), 1);
}

void GoldLogger::LogNewbiesBonus(int gold, int packNumber, int bonusLevel) {
    Log(gold, "newbies_bonus", fmt::format("pack{0}_bonlvl{1}", packNumber, bonusLevel), 1);
}

void GoldLogger::LogOpenSaleGroupSlot(int gold, std::string_view groupKind, int variantId) {
    Log(gold, "open_sale_group_slot", fmt::format("{0}_v{1}", groupKind, variantId), 1);
}

void GoldLogger::LogNewsOfferCost(int gold, int offerId) {
    Log(-gold, "news_offer_cost", fmt::format("offer_{0}", offerId), 1);
}

void GoldLogger::LogQuestReward(int gold, std::string_view questName) {
    Log(gold, "quest_reward", questName, 1);
}

void GoldLogger::LogInitial(int gold) {
    Log(gold, "initial", "", 1);
}

void GoldLogger::LogAdminChange(int gold) {
    Log(gold, "admin_change", "", 1);
}

void GoldLogger::Clear() {
    FileCrypt::DeleteIfExists(SavePath());
}

std::vector<GoldLogger::LogEntry> GoldLogger::Entries() const {
    std::vector<LogEntry> entries = m_InFlight;
    entries.insert(entries.end(), m_Entries.begin(), m_Entries.end());
    return entries;
}

// ---- Life

void GoldLogger::OnAwake() {
    m_Deltas.reserve(10);
    // Load clears m_Entries first, so it has to run before the port lets other code log through
    // this object.
    Load();
    Port<GoldAudit>::Provide(*this);
}

void GoldLogger::Start() {
    if (Player::HasInstance()) Follow(Player::Instance()->Gold());
    StartRoutine(Upload());
}

void GoldLogger::LateUpdate() {
    // Top of the stack first.
    for (auto change = m_Deltas.rbegin(); change != m_Deltas.rend(); ++change) {
        Corvane::ReportError("UNLOGGED_GOLD",
                             fmt::format("Unlogged change in golds. Amount {0}, Callers: {1}", change->amount,
                                         change->callers));
    }
    // Each change is reported once. A Log in a later frame no longer finds it and counts as a
    // mismatch.
    m_Deltas.clear();
}

void GoldLogger::OnDestroy() {
    m_GoldConnection.Disconnect();
    Singleton::OnDestroy();
}

void GoldLogger::Follow(PersistentIntProperty& gold) {
    // Following the same property again keeps the existing connection. For another one the old
    // connection is cut first, so that the former player's gold adds no more changes.
    if (&gold == m_WatchedGold.Get()) return;
    m_GoldConnection.Disconnect();
    m_WatchedGold = &gold;
    m_GoldConnection =
        gold.evValueChanged.Connect(*this, [this](int old, int now) { OnGoldChanged(old, now); });
}

void GoldLogger::OnGoldChanged(int old, int now) {
    // Without this test, a signal with equal values would leave a change of 0 for LateUpdate to
    // report.
    if (old == now) return;
    // The call path has to be taken now: by LateUpdate the calls that led here have returned.
    m_Deltas.push_back({.amount = now - old, .callers = Callers()});
}

// ---- The file

void GoldLogger::Load() {
    m_Entries.clear();
    const std::string path = SavePath();
    try {
        if (!FileCrypt::Exists(path)) return;
        const std::string text = FileCrypt::ReadAllText(path);
        if (IsBlank(text)) return;
        // A batch that was in flight when the game quit is in the file too, so it comes back as
        // ordinary entries and is sent again. A JSON null gives no record and leaves the list
        // empty.
        if (auto record = FromJsonText<std::optional<LogSerializationData>>(text)) {
            m_Entries = std::move(record->entries);
        }
    } catch (const std::exception& error) {
        quoffles::Log::Warning("The gold log could not be read, and starts empty: {0}", error.what());
    }
}

void GoldLogger::Save() const {
    // What is in flight stays in the file until the server has it, so that a quit cannot lose it.
    const LogSerializationData record{.entries = Entries()};
    InTransaction([&] { FileCrypt::WriteAllText(SavePath(), ToJsonText(record)); });
}

// ---- The upload

Routine GoldLogger::Upload() {
    for (;;) {
        co_await Until([this] { return !m_Entries.empty(); });

        quoffles::Log::Info("Gold log synching....");
        // The exchange empties m_Entries, so anything logged during the request gathers there for
        // the next round and is untouched when the batch is cleared.
        m_InFlight = std::exchange(m_Entries, {});
        // C++ does not allow co_await inside a catch block, so the failure text is carried out of
        // it and the wait happens below.
        std::string error;
        try {
            const RemotingAPI::ServerResponseData reply =
                co_await RemotingAPI::RequestGoldLog(AuthInfo::Load(), ToJson(m_InFlight).DumpIndented());
            quoffles::Log::Info("Gold log synced: {0}", ToJsonText(reply));
        } catch (const std::exception& failure) {
            // No reply, a refusal, an unreadable or unsigned reply: all leave the batch unconfirmed.
            error = failure.what();
        }

        if (error.empty()) {
            m_InFlight.clear();
            // Rewrites the file with only what was logged during the request, so the confirmed
            // batch is not loaded and sent again.
            Save();
        } else {
            quoffles::Log::Info("Gold log sync failed: {0}", error);
            Restore();
            co_await RealSeconds(kRetrySeconds);
        }
    }
}

void GoldLogger::Restore() {
    // With A and B in flight and C logged meanwhile, the list becomes A, B, C. Entries() gives the
    // same result before and after, so the file needs no new save.
    m_Entries.insert(m_Entries.begin(), std::make_move_iterator(m_InFlight.begin()),
                     std::make_move_iterator(m_InFlight.end()));
    m_InFlight.clear();
}

}  // namespace quoffles
