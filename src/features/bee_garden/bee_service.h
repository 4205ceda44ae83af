#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/data/items/goods.h"
#include "core/data/progression/promotions.h"
#include "core/values/nkind.h"
#include "economy/drops/drop_ports.h"
#include "engine/base/signal.h"
#include "engine/data/json_members.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "features/bee_garden/bee_list.h"
#include "features/bee_garden/bee_tables.h"
#include "objects/buildings/building_ports.h"
#include "ui/floating/fade_away.h"

namespace quoffles {

class Board;
class Building;
struct Session;

/// The bee garden: the week's orders of goods, the three travels of the day, the season with its track of
/// rewards and its pass, the bee queen's gifts, and the day's list of targets whose actions drop extra bee
/// coins. It belongs to the building "bl_bee_garden", and the season begins once that is repaired.
///
/// It keeps "bee.sv" and the member "bee" of the whole-valley record through the save participants, and
/// provides BeeGardenSite and ExtraDrops. The scene "shared" holds it, with its tables and the list, so that
/// the day's list also counts what the player does in friends' valleys. Its work waits for the own valley:
/// until it is loaded a new day is only noted, and done once the player is home.
class BeeService final : public Singleton<BeeService>, public BeeGardenSite, public ExtraDrops {
public:
    static constexpr std::string_view kBuildingKind = "bl_bee_garden";
    static constexpr std::string_view kHoney = "ra_honey";
    static constexpr std::string_view kLinden = "fr_linden";
    /// The store product of the season's pass, the same for every season.
    static constexpr std::string_view kPassProduct = "bee_season1";
    /// An order week.
    static constexpr int kWeek = 604800;

    enum class OrdersMembershipStatus { Unset = 0, Entered = 1, LateToEnter = 2 };
    enum class TravelVariant { First = 0, Second = 1, Third = 2 };

    /// An order of the week: the goods to hand in, the honey and bee coins it pays, and its bonus.
    struct BeeOrderSD {
        std::vector<NKind> required;
        std::vector<NKind> rewards;
        std::vector<NKind> bonuses;  ///< None or one.
        bool is_completed = false;

        void Members(JsonMembers& m);
    };

    /// The order week that a time lies in.
    struct BeeOrdersTime {
        int curStartPoint = 0;
        int curEndPoint = 0;  ///< Where the panel's timer ends.
        bool canEnter = false;
    };

    /// The player's own first season, from the repair of the garden to the end of the season then running.
    struct BeeZeroSeasonSD {
        int id = 0;
        double date_start = 0;
        double date_finish = 0;
        /// Decided once, when the zero season has ended: -1 skips nothing, else the season sat out.
        std::optional<int> skip_next_season_id;

        void Members(JsonMembers& m);
    };

    /// The record of "bee.sv" and of the member "bee".
    struct SerializationData {
        std::vector<NKind> order;  ///< The single order of an older save.
        std::vector<NKind> order_reward;
        double order_cd_ts = 0;
        int orders_start_point = 0;
        int orders_membership_status = 0;
        std::optional<std::vector<BeeOrderSD>> orders;
        std::vector<int> travel_stages;
        bool is_traveling = false;
        double travel_ts = 0;
        int season_id = -1;
        std::vector<int> taken_rewards;
        std::vector<int> taken_rewards_pass;
        int list_bee_coins = 0;
        std::optional<std::string> list_day_variant;
        std::optional<std::vector<std::string>> list_day_objects;
        bool is_pass_purchased = false;
        std::optional<BeeZeroSeasonSD> zero_season;
        int admin_skip_season_count = 0;

        void Members(JsonMembers& m);
    };

    /// The tables it is given; the list's text is content/bee_list.json.
    struct Tables {
        const Data::Promotions* promotions = nullptr;
        const Data::BeeLevels* levels = nullptr;
        const Data::BeeReferences* references = nullptr;
        const Data::BeeTravels* travels = nullptr;
        const Data::BeeBoxes* boxes = nullptr;
        const Data::BeeSeasons* seasons = nullptr;
        const Data::BeeSpecialSeasons* specialSeasons = nullptr;
        const Data::BeeGifts* gifts = nullptr;
    };

    /// The shipped text of the day's list.
    static constexpr std::string_view kBeeListFile = "content/bee_list.json";
    /// The bee tables of the DataRegistry.
    static Tables RegistryTables();

    /// Throws std::invalid_argument when a table is missing, and FormatError for a bad list.
    BeeService(const Tables& tables, std::string beeListText);

    /// Something that the dialog shows has changed: a travel came home, a season ended or began, a new day.
    Signal<> evChanged;

    // ---- State

    const Data::BeeReferencesInfo& References() const { return *m_References; }
    const Tables& GetTables() const { return m_Tables; }
    bool IsInited() const { return m_IsInited; }
    bool HaveBeeBuilding() const { return m_HaveBeeBuilding; }
    /// Now, with fast-forward.
    int CurTime() const;

    // ---- Orders

    const std::vector<BeeOrderSD>& Orders() const { return m_Orders; }
    OrdersMembershipStatus MembershipStatus() const { return m_OrdersMembershipStatus; }
    /// Seconds to the end of the week last computed.
    double RemainingTime() const;
    BeeOrdersTime CalcOrdersTime(int curTime) const;
    /// Joins the running week, once: in time its orders are drawn, too late it has none.
    void TryEnterToOrders();
    /// The goods of a new order.
    std::vector<NKind> GenerateOrder() const;
    /// The honey and bee coins that the goods pay.
    std::vector<NKind> CalcOrderReward(const std::vector<NKind>& order) const;
    static bool TestOrderItemRequirements(const Data::GoodsItem& item, const Data::PromotionItem& promotion);
    /// Hands in the goods and pays the order. Throws std::runtime_error when goods are short; a missing
    /// or completed order is only logged. What it pays rises from `from`.
    void SendOrder(BeeOrderSD* order, const FloatFrom& from = {});
    bool IsOrdersUnlocked() const;
    bool CheckBeeOrdersCooldown() const { return false; }

    // ---- Travels

    bool IsTraveling() const { return m_IsTraveling; }
    /// Seconds until the long travel is home; 0 or less when it is due.
    double TravelTime() const;
    int GetTravelStage(TravelVariant travel) const;
    /// Throws std::out_of_range for a value that is no variant.
    NKind GetTravelCost(TravelVariant travel) const;
    /// Throws std::logic_error while travelling. Nothing changes when the price cannot be paid.
    void StartLongTravel();
    /// Ends the long travel and credits what it brought.
    std::vector<NKind> FinishLongTravel();
    /// A fast travel, paid and credited at once; none when the price could not be paid.
    std::optional<std::vector<NKind>> RunFastTravel(TravelVariant travel);
    std::vector<NKind> CreateTravelReward(TravelVariant travel) const;
    bool CheckBeeTravelTime();
    void ResetTravels();

    // ---- Seasons, rewards and the pass

    /// Null while no season runs.
    const Data::BeeSeasonsInfo* CurrentSeason() const {
        return m_CurrentSeason ? &*m_CurrentSeason : nullptr;
    }
    int SeasonId() const { return m_SeasonId; }
    int NextSeasonStartTime() const { return m_NextSeasonStartTime; }
    const std::optional<BeeZeroSeasonSD>& ZeroSeason() const { return m_ZeroSeason; }
    /// Seconds to the end of the current season.
    double SeasonTimeLeft() const;
    void InitSeason();
    /// Whether the player's zero season runs, its row, and the day of it from 0.
    std::tuple<bool, const Data::BeeSpecialSeasonsInfo*, int> GetCurrentSpecialSeason() const;
    /// No finished bee garden on the board; `building` gets the one there is.
    bool IsBadBuilding(Building*& building) const;
    /// Sends the reached rewards not taken to the mailbox, zeroes the bee coins and starts afresh.
    void FinishSeason();
    bool CheckBeeSeasonEnd();
    bool CheckBeeSeasonStart();
    bool IsRewardTaken(bool isPass, int level) const;
    /// Throws std::runtime_error when taken, without the pass for a pass reward, or short of bee coins.
    void ClaimReward(bool isPass, int level);
    bool IsPassPurchased() const { return m_IsPassPurchased; }
    /// Throws std::logic_error when owned; false when the gold could not be paid.
    bool PurchasePassForGold();
    /// Starts the store's purchase of the pass.
    void PurchasePassForCurrency();
    /// The store has sold the pass.
    void MarkPassPurchased();
    void TryAddMailboxGift();

    // ---- The day's list

    const std::vector<const Bee::BeeListObject*>& TargetActions() const { return m_TargetActions; }
    const std::optional<std::string>& ListDayVariant() const { return m_ListDayVariant; }
    const std::optional<std::vector<std::string>>& ListDayObjects() const { return m_ListDayObjects; }
    int ListBeeCoins() const { return m_ListBeeCoins; }
    int ListBeeCoinsLimit() const { return m_References->beeListPointsMax; }
    float ListBeeCoinsLimitPercent() const;
    void ResetBeeList();
    std::optional<Data::Drop> CheckActionDrop(std::string_view action,
                                              std::string_view source) const override;
    int ApplyActionDrop(int count) override;

    // ---- The day, the building, saving and the admin

    void ResetDaySession();
    void UpdateBuilding() override;
    std::optional<BeeGardenLevel> FindLevel(int level) const override;
    /// The garden's building level, or none without a garden on the board.
    std::optional<int> BuildingLevel() const;

    SerializationData GetSerializationData() const;
    /// Writes the record to "bee.sv".
    static void Save(const SerializationData& data);
    /// Deletes "bee.sv" and starts from the defaults.
    void Clear();
    /// Admin only: forgets the claimed rewards and the pass. Throws std::logic_error without admin rights.
    void ResetRewards();
    /// Admin only: one more season skipped, or none, and the season and the day anew.
    void ChangeAdminSkip(bool isSkip);
    int AdminSkipSeasonCount() const { return m_AdminSkipSeasonCount; }

private:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

    void InitMembers();
    void Load();
    void OnSessionStart(const Session& session);
    void OnBuildingStateChanged(Building& building);
    /// The board of the own valley, or null while none is loaded.
    static Board* LoadedBoard();
    bool LevelReady() const;
    Routine Run();
    std::vector<const Data::GoodsItem*> GoodsItems() const;
    const Data::GoodsItem* FindGoodsItem(std::string_view kind) const;
    void SendBeePrize(const NKind& prize) const;
    void RequireAdmin() const;
    /// The game saves the bee state with its next save.
    static void MarkDirty();
    /// Marks it dirty and tells the dialog.
    void Changed();

    Tables m_Tables;
    Bee::BeeList m_BeeList;
    const Data::BeeReferencesInfo* m_References = nullptr;

    std::vector<NKind> m_Order;
    std::vector<NKind> m_OrderReward;
    double m_OrderCooldownTime = 0;
    int m_OrdersStartPoint = 0;
    OrdersMembershipStatus m_OrdersMembershipStatus = OrdersMembershipStatus::Unset;
    std::vector<BeeOrderSD> m_Orders;
    BeeOrdersTime m_OrdersTime;

    std::array<int, 3> m_TravelStages{1, 1, 1};
    bool m_IsTraveling = false;
    double m_TravelTime = 0;

    int m_SeasonId = -1;
    std::optional<Data::BeeSeasonsInfo> m_CurrentSeason;
    std::vector<int> m_RewardsTaken;
    std::vector<int> m_RewardsTakenPass;
    bool m_IsPassPurchased = false;
    int m_NextSeasonStartTime = 0;
    std::optional<BeeZeroSeasonSD> m_ZeroSeason;

    std::optional<std::string> m_ListDayVariant;
    std::optional<std::vector<std::string>> m_ListDayObjects;
    int m_ListBeeCoins = 0;
    std::vector<const Bee::BeeListObject*> m_TargetActions;

    bool m_IsInited = false;
    bool m_IsRequiresReset = false;
    bool m_HaveBeeBuilding = false;
    int m_AdminSkipSeasonCount = 0;
    Task<> m_Loop;
};

}  // namespace quoffles
