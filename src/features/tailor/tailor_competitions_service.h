#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/data/items/goods.h"
#include "core/data/progression/promotions.h"
#include "core/data/rewards/gifts.h"
#include "core/identity/auth_info.h"
#include "core/values/nkind.h"
#include "core/values/requirement_ports.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "features/tailor/tailor_order.h"
#include "features/tailor/tailor_tables.h"
#include "save/remote/tailor_competition.h"

namespace quoffles {

class Board;
class IStorage;
struct SaveParticipant;

namespace TailorCompetitions {

using RemotingAPI::TailorCompetition;
using RemotingAPI::TailorCompetitor;

/// One entry of the chest's list of clothes.
struct TailorCompetition_ChestElementData {
    std::string kind;
    bool isNew = false;  ///< The level shown adds it.

    bool operator==(const TailorCompetition_ChestElementData&) const = default;
};

/// The knitting competition of the tailor's building. The game server groups the players, keeps the times of
/// each competition and the scores, and rates them all; here the player fills the tailor's orders, which pay
/// yarn, the score. The service follows the server's times in a small state machine, joins and reports,
/// keeps the ratings for the dialog, pays the places once a competition is rated, turns yarn left over into
/// the change currency, and runs the tailor's chest.
///
/// Its times are the server's, without the administrator's fast-forward; a fast-forward moves the next order
/// closer instead. Without the server it goes on from the saved times. It keeps "tailor_comp.sv" and the
/// member "tailor_comp" of the whole-valley record through the save participants, and provides TailorFacts.
class TailorCompetitionsService final : public Singleton<TailorCompetitionsService>, public TailorFacts {
public:
    static constexpr std::string_view kBuildingKind = "bl_hat_maker";
    /// Between two requests of one kind, and before a reward that the server has not rated is tried again.
    static constexpr double SERVER_REQUEST_DELAY = 60;
    /// The client ends a competition this much earlier, and starts the next this much later, than the server.
    static constexpr double CLIENT_SYNC_DELAY = 10;
    /// A join that the server refuses as a second one is tried again after this long.
    static constexpr double kAlreadyExistsRetry = 20;

    // Counters of the chest in the player's storage, which travel with the valley.
    static constexpr char kTailorChestOpenCount_Gold[] = "kTailorChestOpenCount_Gold";
    static constexpr char kTailorChestOpenCount_Rag[] = "kTailorChestOpenCount_Rag";
    static constexpr char kTailorChestOpenCount_Win[] = "kTailorChestOpenCount_Win";
    /// Gold chests since the last rewards; 0 offers the first price.
    static constexpr char kTailorChestOpenGoldCost[] = "kTailorChestOpenGoldCost";
    /// Rag chests since the last rewards: the step of the rag prices.
    static constexpr char kTailorChestOpenRagCost[] = "kTailorChestOpenRagCost";

    // The server's texts that the client answers.
    static constexpr std::string_view kNotFoundInUser = "Competition not found in user";
    static constexpr std::string_view kAlreadyExists = "Competition already exists";

    enum class TailorCompetitionState { Undefined = 0, Active = 1, Cooldown = 2 };
    enum class TailorChestOpenMode { BuyForRag = 0, BuyForGold = 1, WinInContest = 2 };

    /// The record of "tailor_comp.sv" and of the member "tailor_comp".
    struct SerializationData {
        std::vector<TailorOrder> orders;
        int chest_progress = 0;
        double new_order_stamp = 0;
        int order_coin_speedup_count = 0;
        std::optional<std::string> serverCompId;
        double serverCompEndTs = 0;   ///< Already shifted by CLIENT_SYNC_DELAY.
        double serverCompNextTs = 0;  ///< Likewise.
        std::optional<std::vector<NKind>> pendingRewards;
        std::optional<std::vector<NKind>> pendingChest;
        bool pendingYarn = false;
        bool rewardsReceived = false;

        void Members(JsonMembers& m);
    };

    struct Tables {
        const Data::Promotions* promotions = nullptr;
        const Data::TailorCompetitions* competitions = nullptr;
        const Data::TailorChests* chests = nullptr;
        const Data::LootBoxes* lootBoxes = nullptr;
        /// The goods of the orders: the rare items, then the fruits.
        const Data::RareItems* rareItems = nullptr;
        const Data::Fruits* fruits = nullptr;
    };
    /// The tables of the DataRegistry.
    static Tables RegistryTables();

    /// Throws std::invalid_argument when a table is missing.
    explicit TailorCompetitionsService(const Tables& tables);

    /// Something that the dialog shows has changed by itself: an order came, a competition ended or began,
    /// the server answered.
    Signal<> evChanged;

    const Data::TailorCompetitionInfo& info() const { return *m_Info; }
    TailorCompetitionState currentState() const { return m_CurrentState; }
    /// Server seconds, without the fast-forward.
    static double Now();

    // ---- The competition and the server

    /// Fetches the competition, or joins one. Without `force` nothing is asked within a minute of the last.
    Task<> InitCompetitions(bool force);
    /// The player's group, asked again at most once a minute while the competition runs; none on a failure.
    Task<std::optional<std::vector<TailorCompetitor>>> GetGroupRating();
    /// The global rating, asked again at most once a minute unless `force`; none on a failure.
    Task<std::optional<std::vector<TailorCompetitor>>> GetGlobalRating(bool force);
    const std::vector<TailorCompetitor>& GroupRating() const { return m_GroupRating; }
    /// None until a request has succeeded.
    const std::optional<std::vector<TailorCompetitor>>& GlobalRating() const { return m_GlobalRating; }
    bool CanUpdateGroup() const;
    bool CanUpdateRating() const;
    bool NeedNetworkingInit() const { return m_NeedNetworkingInit; }
    bool WaitNetworkingInit() const { return m_WaitNetworkingInit; }
    double NextInitDelay() const { return m_NextInitDelay; }
    bool HaveCompetitionData() const { return !m_ServerCurrentCompetitionId.empty(); }
    const std::string& ServerCurrentCompetitionId() const { return m_ServerCurrentCompetitionId; }
    double ServerCompetitionFinishTime() const { return m_ServerCompetitionFinishTime; }
    double ServerNextCompetitionTime() const { return m_ServerNextCompetitionTime; }
    double CurrentCompetitionTimeLeft() const { return m_ServerCompetitionFinishTime - Now(); }
    double NextCompetitionTimeLeft() const { return m_ServerNextCompetitionTime - Now(); }
    double ForceUpdateTime() const { return m_ForceUpdateTime; }
    double ForceUpdateTimeLeft() const { return m_ForceUpdateTime - Now(); }
    bool RewardsReceived() const { return m_RewardsReceived; }
    /// Whose competition this is: the player's farm, or the one an administrator has logged into.
    static AuthInfo GetAuthInfo();
    /// Tells the server the yarn and the outfit; not awaited.
    void RequestChangeYarn();
    /// The players' yarn as the server has it: the current amount of the currency.
    int YarnCount() const;

    // ---- What waits to be shown

    /// The contents of a won chest, taken out of the service; none when no chest waits.
    std::optional<std::vector<NKind>> GetPendingChest();
    const std::vector<NKind>& PendingRewards() const { return m_PendingRewards; }
    bool PendingYarnExchange() const { return m_PendingYarnExchange; }
    bool HasPendingChest() const { return !m_PendingChest.empty(); }
    /// Shows the next prize that waits; the next one follows when its popup is closed with true.
    void CheckPendingRewards();
    /// Turns all the yarn into the change currency and shows it. Throws std::runtime_error when the yarn
    /// cannot be taken.
    void CheckPendingYarn();
    /// The HUD's button asks the service again.
    void UpdateHudElements();
    /// The loaded own valley has a finished tailor's cottage.
    bool HasBuilding() const;
    /// The dialog is on screen: the loop refreshes it instead of fetching in the background.
    void SetDialogVisible(bool visible) { m_DialogVisible = visible; }

    // ---- Orders

    const std::vector<TailorOrder>& orders() const { return m_Orders; }
    int tailorChestProgress() const { return m_TailorChestProgress; }
    double newOrderStamp() const { return m_NewOrderStamp; }
    int orderCoinSpeedupCount() const { return m_OrderCoinSpeedupCount; }
    /// Adds an order for each cooldown that has passed, up to a full board; true when the timer was due.
    bool CheckNextOrderCooldown();
    /// Appends `count` orders for the player's level.
    void GenerateOrders(int count);
    /// Hands the goods in and pays the order; the tailor's gift when it completes one. Throws
    /// std::runtime_error, with nothing changed, when goods are short or the order is not open.
    std::optional<std::vector<NKind>> SendOrder(const TailorOrder& order);
    /// Buys one more order at once. False when it was not paid.
    bool SpeedupOrder(bool isGold);
    NKind speedupOrderCoinsCost() const;
    double nextOrderTimeLeft() const { return m_NewOrderStamp - Now(); }
    /// One item of each loot box of the gift.
    std::vector<NKind> GenerateTailorGift() const;

    // ---- The tailor's chest

    int TailorChestOpenCount() const;
    int TailorChestLevel() const override;
    int TailorChestMaxLevel() const;
    float TailorChestLevelProgress() const;
    /// The rag price, the gold price, and the first gold price or 0.
    std::tuple<int, int, int> TailorChestPrices() const;
    const Data::TailorChestItem* GetTailorChest(int level) const;
    /// The contents, credited; none when the price was not paid.
    std::optional<std::vector<NKind>> BuyTailorChestForGold();
    std::optional<std::vector<NKind>> BuyTailorChestForRag();
    std::vector<NKind> WinTailorChest();
    /// Not credited. The counters are read as they are before the opening counts.
    std::vector<NKind> GenerateTailorChestContents(TailorChestOpenMode mode) const;
    /// The clothes that the player's achievements have earned, in their order.
    static std::vector<std::string> GetPlayerClothesList();
    std::vector<TailorCompetition_ChestElementData> ListTailorChestRewards(int level) const;

    // ---- Saving and the administrator

    SerializationData GetSerializationData() const;
    /// Writes the record to "tailor_comp.sv".
    static void Save(const SerializationData& data);
    /// How the service takes part in saving. A whole-valley record whose member is null writes nothing.
    static SaveParticipant Participant();
    /// Deletes "tailor_comp.sv" and starts from the defaults.
    void Clear();
    /// Brings the next order closer. Throws std::logic_error without admin features.
    void FastForward(int seconds);

private:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

    void Load();
    void ResetToDefaults();
    Routine WaitForLevel();

    Task<TailorCompetition> RequestTeamInfo();
    Task<TailorCompetition> RequestJoin();
    Task<std::vector<TailorCompetitor>> RequestGlobalRating();
    Task<> SendChangeYarn();
    static RemotingAPI::Outfit CurrentOutfit();
    /// Highest yarn first; equal yarn keeps the server's order.
    static std::vector<TailorCompetitor> SortedByYarn(std::vector<TailorCompetitor> users);

    void SetTimes(const TailorCompetition& competition);
    void InitOnlineCompetition(const TailorCompetition& competition);
    void InitNewCompetition();
    void ApplyCompetitionRating(const std::vector<TailorCompetitor>& users);
    void InitCompetitionLoop();
    Routine CompetitionLoop();
    bool CheckCompetitionEnd();
    bool CheckForceUpdate();
    bool CheckNewCompetition();
    void ResetDelays();
    void ProcessRewards(const TailorCompetition& competition);
    void RewardUserAndLogGolds(const NKind& prize, bool visualize);
    Routine HudWaitLoop();

    std::vector<const Data::GoodsItem*> Candidates() const;
    const Data::TailorChestItem& FindTailorChestItem(int count) const;
    IStorage& Storage() const;
    int StorageValue(std::string_view key) const;
    void AddStorageValue(std::string_view key, int value);
    /// The game saves with its next save.
    static void MarkDirty();
    /// Saved, and an open dialog hears of it.
    void Changed();

    Tables m_Tables;
    const Data::TailorCompetitionInfo* m_Info = nullptr;
    mutable std::optional<int> m_TailorChectLevel;

    bool m_NeedNetworkingInit = true;
    bool m_WaitNetworkingInit = false;
    double m_NextInitDelay = 0;
    double m_NextRatingDelay = 0;
    double m_NextGroupDelay = 0;
    std::string m_ServerCurrentCompetitionId;
    double m_ServerCompetitionFinishTime = 0;
    double m_ServerNextCompetitionTime = 0;
    bool m_RewardsReceived = false;
    std::vector<NKind> m_PendingChest;
    std::vector<NKind> m_PendingRewards;
    bool m_PendingYarnExchange = false;
    TailorCompetitionState m_CurrentState = TailorCompetitionState::Undefined;
    double m_ForceUpdateTime = 0;

    double m_NewOrderStamp = 0;
    std::vector<TailorOrder> m_Orders;
    int m_TailorChestProgress = 0;
    int m_OrderCoinSpeedupCount = 0;

    std::vector<TailorCompetitor> m_GroupRating;
    std::optional<std::vector<TailorCompetitor>> m_GlobalRating;

    bool m_DialogVisible = false;
    Task<> m_Loop;
    Task<> m_UpdateInterfaceLoop;
    Task<> m_Start;
};

}  // namespace TailorCompetitions
}  // namespace quoffles
