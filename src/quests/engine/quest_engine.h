#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/values/requirement_ports.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/scene/singleton.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_ports.h"

namespace quoffles {

struct Deed;
class Player;

namespace Quests {

/// Orders the names of the active quests as people sort words: letters by their alphabet whatever their
/// case, a lower-case letter before its capital only when all else is equal.
struct QuestNameOrder {
    bool operator()(const std::string& a, const std::string& b) const;
};

}  // namespace Quests

/// The player's quests: which are active, which have started, which are complete and which wait for their
/// reward. Gameplay reports deeds through the ActionBus; the engine also watches the player's storage,
/// coins, comfort and level and the current timed event. From these it opens, starts, advances and
/// completes quests, and tells of each step by its five signals. It lives in the shared scene, is given
/// the quest table there, and keeps its state in "quests.sv".
///
/// Quest states:  inactive → active → started → waiting for the reward → complete.
/// The quest manager sets EnableStartQuests while no dialog is open; only then do quests open.
class QuestEngine final : public Singleton<QuestEngine>, public QuestFacts {
public:
    static constexpr char kRateApplication[] = "rateApplication";
    /// The chance, in percent, that "rateApplication" opens again at a resume while it is disabled.
    static constexpr int kRateApplicationChance = 15;

    /// A quest's entry in "quests.sv" and in the member "quests" of the whole-valley record.
    struct QuestSerializationData {
        static constexpr char kCompleted[] = "completed";
        static constexpr char kPendingReward[] = "pending_reward";
        static constexpr char kStarted[] = "started";
        static constexpr char kActive[] = "active";

        std::string state;
        /// Target name → progress, in target order; left out when empty.
        std::optional<std::vector<std::pair<std::string, int>>> targets;

        void Members(JsonMembers& m);
        bool operator==(const QuestSerializationData&) const = default;
    };
    /// Quest name → entry, in the order written.
    using SerializationData = std::vector<std::pair<std::string, QuestSerializationData>>;

    /// Keeps `quests`, which must outlive it.
    explicit QuestEngine(const Data::Quests& quests);

    // ---- What the quest interface reads

    /// Every quest's name, in the table's order.
    const std::vector<std::string>& QuestKinds() const { return m_QuestKinds; }
    const std::set<std::string, Quests::QuestNameOrder>& ActiveQuests() const { return m_ActiveQuests; }
    /// With those that wait for their reward, in the order they were added.
    const std::vector<std::string>& CompletedQuests() const { return m_CompletedOrder; }
    /// In the order they completed.
    const std::vector<std::string>& RewardAwaitingQuests() const { return m_RewardAwaitingQuests; }

    /// Null for a name without a quest, and for a disabled quest unless `enabledOnly` is false.
    Quests::Quest* GetQuest(std::string_view name, bool enabledOnly = true);
    const Quests::Quest* GetQuest(std::string_view name, bool enabledOnly = true) const;
    bool IsQuestActive(std::string_view name) const;
    /// Also while its reward waits.
    bool IsQuestComplete(std::string_view name) const override;
    bool IsRewardAwaiting(std::string_view name) const;
    bool IsStarted(std::string_view name) const;

    /// A quest became active, and waits for the player to start it. Auto-start and on-progress quests start
    /// at once instead.
    Signal<Quests::Quest&> evQuestActivated;
    /// A quest started. The mailbox posts its start mail prize.
    Signal<Quests::Quest&> evQuestStarted;
    /// A quest left the active set without completing: its timed event is over.
    Signal<Quests::Quest&> evQuestDeactivated;
    /// A target of an active quest advanced, or a have target was read again.
    Signal<Quests::Quest&, Quests::QuestTarget&> evQuestProgress;
    /// A quest completed, and its reward waits. The mailbox posts its mail prize.
    Signal<Quests::Quest&> evQuestCompleted;

    /// Quests open only while this is set. Setting it refreshes all quests.
    bool EnableStartQuests() const { return m_EnableStartQuests; }
    void SetEnableStartQuests(bool enable);

    // ---- Reports and requests

    /// A deed of the player. One that no started quest counts may open an on-progress quest.
    void Apply(std::string_view action, std::string_view kind, float amount);
    /// A gift accepted from the mailbox. It advances started quests and opens none.
    void Receive(std::string_view action, const NKind& gift);
    /// A tap on an object of the own valley.
    void HandleObjectClick(std::string_view objectName);
    /// Completes, closes and opens quests as their conditions now say.
    void RefreshQuests();
    /// The player starts an active quest. Nothing for a name without an enabled quest.
    void StartQuest(std::string_view name);
    /// Fills its targets from what the player has already done, and completes it when that is all. Nothing
    /// for a quest that has started already.
    void StartQuest(Quests::Quest& quest);
    /// The quest manager has paid the reward.
    void RemoveRewardAwaitingQuest(std::string_view name);

    // ---- Steps, which the repairs, the mailbox and the tests also use

    /// Completes the quest whatever its state: takes its send items (a failed take leaves everything as it
    /// was and returns false), marks it started, queues its reward, raises evQuestCompleted, and opens the
    /// quests that it activates.
    bool CompleteQuest(std::string_view name);
    /// Puts the quest into the active set without testing anything; auto-start and on-progress ones start.
    void ActivateQuest(Quests::Quest& quest);
    void DeactivateQuest(Quests::Quest& quest);
    struct Activation {
        bool allowed = false;
        /// All its activators are complete.
        bool forced = false;
    };
    Activation CanActivateQuest(const Quests::Quest& quest, bool clicked) const;
    bool TryActivateQuest(Quests::Quest& quest, bool clicked);

    /// What the player holds of a watched kind has changed.
    void OnStorageValueChange(std::string_view kind, int oldValue, int newValue);
    void OnComfortValueChange(int oldValue, int newValue);
    /// The application came back from a pause: a disabled "rateApplication" may open again.
    void OnResume();

    // ---- Saving and repairs

    SerializationData GetSerializationData() const;
    /// Writes "quests.sv".
    static void Save(const SerializationData& data);
    /// Forgets all progress: deletes "quests.sv" and loads again.
    void Clear();

    /// At a restore, for a started quest: researches and once-only crafts that are done count as done.
    void FixCompletedTargets(Quests::Quest& quest);
    // The repairs of saves written by earlier versions. The first two need the mailbox, the rest the board.
    void FixMonkeyBusiness15();
    void FixSchoolCraftsBeaver18();
    void FixFestGateBuyQuests();
    void FixBeeGardenFromOldToVersion2();
    void FixGiftboxQuests();
    void FixPhosohorStonesQuest();

    // ---- Admin tools. Both throw std::runtime_error without the admin's rights.

    /// Throws when the quest is active already.
    void AdminActivateQuest(std::string_view name);
    /// Completes an active quest without marking its targets or taking anything.
    void AdminCloseQuestTargets(std::string_view name);

private:
    void OnAwake() override;
    void Update() override;
    void OnPause(bool paused) override;

    void Load();
    void Restore();
    void PrepareClickActivatedQuestsTable();
    void ApplyRateApplicationRule();
    /// Listens to each new player, as the valleys come and go.
    void FollowPlayer();
    /// The repairs whose services have come: each runs once.
    void RunPendingRepairs();
    /// FixCompletedTargets on the started quests of the save, once the researches are there.
    void FixRestoredTargets();

    void OnDeed(const Deed& deed);
    void HandleDeed(std::string_view action, std::string_view kind, float amount, bool mayOpen);
    void Have(std::string_view kind, int newValue);
    void CompleteFinished(const std::vector<std::string>& finished);
    void StartOnProgressQuests(std::string_view action, std::string_view kind);
    void ActivateQuests(std::string_view completedName);
    bool QuestIsAvailableForEvent(const Quests::Quest& quest) const;
    void AddCompleted(const std::string& name);
    void RemoveCompleted(std::string_view name);
    void RequireAdmin() const;
    /// The own valley saves after this frame.
    static void MarkDirty();

    const Data::Quests* m_QuestsData;
    std::vector<std::string> m_QuestKinds;
    std::map<std::string, Quests::Quest, std::less<>> m_Quests;
    std::set<std::string, std::less<>> m_CompletedQuests;
    std::vector<std::string> m_CompletedOrder;
    std::set<std::string, Quests::QuestNameOrder> m_ActiveQuests;
    std::vector<std::string> m_RewardAwaitingQuests;
    std::map<std::string, std::vector<std::string>, std::less<>> m_ClickActivatedQuests;
    /// The started quests restored from the save whose researches and crafts wait to be looked at.
    std::vector<std::string> m_TargetsToFix;
    bool m_EnableStartQuests = false;
    Handle<Player> m_ConnectedPlayer;
    bool m_MailboxRepairsDone = false;
    bool m_BoardRepairsDone = false;
};

}  // namespace quoffles
