#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/player/player_ports.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/scene/singleton.h"

namespace quoffles {

class PersistentIntProperty;

/// The audit of the paid currency. Each change of the player's gold must be explained by a Log in the same
/// frame; the explained changes are kept in "glog.json" and go up to the game server, and whatever stays
/// unexplained at the end of the frame is reported as an error.
///
/// It lives as long as the shared scene and follows whichever Player is loaded: the one that is there when it
/// starts, and each that wakes later.
class GoldLogger final : public Singleton<GoldLogger>, public GoldAudit {
public:
    static constexpr std::string_view SAVE_FILE = "glog.json";
    /// Seconds of real time before a failed upload is tried again.
    static constexpr double kRetrySeconds = 60;

    struct LogReason {
        std::string action;
        std::string kind;
        int count = 0;

        void Members(JsonMembers& m);
        bool operator==(const LogReason&) const = default;
    };

    struct LogEntry {
        int id = 0;
        std::string date;  ///< Local, as in "2024-03-03T14:05:09.250+03:00".
        int gold = 0;      ///< Gained when positive, spent when negative.
        LogReason reason;

        void Members(JsonMembers& m);
        bool operator==(const LogEntry&) const = default;
    };

    struct GoldChange {
        int amount = 0;
        std::string callers;  ///< The call path, innermost first, joined with ",".
    };

    void Log(int gold, std::string_view action, std::string_view kind, int count) override;

    void LogSell(int gold, const NKind& item) override;
    void LogBuy(int gold, const NKind& item) override;
    void LogLevelup(int gold, int level) override;
    void LogInitial(int gold) override;
    void Follow(PersistentIntProperty& gold) override;
    void LogInappPurchase(int gold, std::string_view productId);
    void LogSpeedup(int gold, std::string_view subject);
    void LogFishingReward(int gold, std::string_view fish);
    void LogBeePass(int gold, int season);
    void LogOpenPuzzleSlot(int gold, std::string_view puzzleKind, int slotIndex);
    void LogNewbiesBonus(int gold, int packNumber, int bonusLevel);
    void LogOpenSaleGroupSlot(int gold, std::string_view groupKind, int variantId);
    void LogNewsOfferCost(int gold, int offerId);
    void LogQuestReward(int gold, std::string_view questName);
    void LogAdminChange(int gold);

    /// Forgets the log, as the admin's reset of the player does.
    static void Clear();

    /// Not yet confirmed by the server, oldest first: those of a batch in flight, then the rest.
    std::vector<LogEntry> Entries() const;

private:
    void OnAwake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Load();
    void Save() const;
    void OnGoldChanged(int old, int now);
    Routine Upload();
    /// A failed batch goes back in front of what came while it was away.
    void Restore();

    std::vector<LogEntry> m_Entries;
    /// Sent, and kept in the file until the server has confirmed it.
    std::vector<LogEntry> m_InFlight;
    std::vector<GoldChange> m_Deltas;
    Handle<PersistentIntProperty> m_WatchedGold;
    Connection m_GoldConnection;
};

}  // namespace quoffles
